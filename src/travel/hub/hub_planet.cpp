/*
 * Rebuilds the hub's decorations when the prestige level changes. From Initialize to Teardown the
 * planet listens for that event, and each change starts a routine that despawns and respawns one
 * element after another with a short wait between them.
 */
#include "travel/hub/hub_planet.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "shell/events/event_manager.h"
#include "world/decorations/decoratable_level_element.h"
#include "world/level/level.h"

namespace {

constexpr float REDRAW_INTERVAL = 0.04f;

}  // namespace

REGISTER_COMPONENT(HubPlanet);

void HubPlanet::Describe(Fields& fields) {
    Planet::Describe(fields);
    fields("decoratableLevelElements", decoratableLevelElements);
}

void HubPlanet::Initialize(Ref<Level> level, Action<> onInitialized) {
    Planet::Initialize(level, onInitialized);
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &HubPlanet::OnPrestigeLevelChanged);
}

void HubPlanet::Teardown() {
    EventManager::Events.OnPrestigeLevelChanged.Remove(this, &HubPlanet::OnPrestigeLevelChanged);
    Planet::Teardown();
}

Routine HubPlanet::Redecorate() {
    // Sorting a copy leaves the described list in its own order. The distances are taken once,
    // before the first wait, so a player who walks during the wave doesn't change it.
    auto elements = decoratableLevelElements;
    std::ranges::stable_sort(elements, {}, [player = GetLevel()->PlayerPosition()](const auto& element) {
        return Distance(element->GetTransform()->Position(), player);
    });
    for (const Ref<DecoratableLevelElement>& element : elements) {
        element->DespawnCurrentDecoration();
        element->SpawnDecoration(element->GetDecorationData(), element->DecorationOrientation());
        // At 0.04 s an element, 25 elements take one second.
        co_yield Wait::Seconds(REDRAW_INTERVAL);
    }
}
