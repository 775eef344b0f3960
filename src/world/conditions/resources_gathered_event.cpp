/*
 * Measures which share of a list of resource nodes is used up and raises events as it grows.
 * CheckAllGathered is the entry: it fires the steps that the share has reached and, at
 * gatherAmount, the final event, with a sound and, if wanted, a delayed event.
 */
#include "world/conditions/resources_gathered_event.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(ResourcesGatheredEvent);

void GatherEvent::Describe(Fields& fields) {
    fields("gatherPercent", gatherPercent);
    fields("onGatherChanged", onGatherChanged);
}

void ResourcesGatheredEvent::Describe(Fields& fields) {
    fields("gatherAmount", gatherAmount);
    fields("resourcesGatheredEvent", resourcesGatheredEvent);
    fields("delayedEvent", delayedEvent);
    fields("executionDelay", executionDelay);
    fields("resourcesGatheredEventDelayed", resourcesGatheredEventDelayed);
    fields("gatherEvents", gatherEvents);
    fields("resources", resources);
    fields.Inspect("executed", _executed);
    fields.Method("CheckAllGathered", &ResourcesGatheredEvent::CheckAllGathered);
}

void ResourcesGatheredEvent::CheckAllGathered() {
    if (_executed) return;
    const float share = GatheredShare();
    for (GatherEvent& step : gatherEvents) {
        // With 5 of 10 nodes used up the share is 0.5, so steps at 0.25 and 0.5 can both fire in
        // one call, in list order, while one at 0.75 waits.
        if (step.executed || step.gatherPercent > share) continue;
        step.executed = true;
        step.onGatherChanged.Raise();
    }
    if (share < gatherAmount) return;
    // Set before the events, so a listener that calls CheckAllGathered again raises nothing twice.
    _executed = true;
    ExecuteEvents();
}

float ResourcesGatheredEvent::GatheredShare() const {
    // Avoids a division by zero; an empty list counts as nothing gathered.
    if (resources.empty()) return 0;
    const auto usedUp = std::ranges::count_if(resources, [](const auto& node) { return node && node->UsedUp(); });
    return static_cast<float>(usedUp) / static_cast<float>(resources.size());
}

void ResourcesGatheredEvent::ExecuteEvents() {
    if (!ActiveInHierarchy() || !Enabled()) return;
    SoundManager::I->OnResourcesGathered();
    if (delayedEvent) StartRoutine(DelayedExecuteSequence());
    resourcesGatheredEvent.Raise();
}

Routine ResourcesGatheredEvent::DelayedExecuteSequence() {
    if (executionDelay > 0) co_yield Wait::Seconds(executionDelay);
    resourcesGatheredEventDelayed.Raise();
}
