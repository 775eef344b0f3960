/*
 * Shows a one-stage site in the look that matches how much of its cost has been sent. OnCreated
 * hides all looks and subscribes Refresh to the site's initialisation and stage checks. Refresh
 * turns progress into a stage index, enables that look and disables the one listed before it, so
 * the stages need to be listed by rising percentage.
 */
#include "world/construction/construction_progress_visualizer.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "world/construction/construction.h"

namespace World {

REGISTER_COMPONENT(ConstructionProgressVisualizer);

void ConstructionProgressVisualStage::Describe(Fields& fields) {
    fields("percentage", percentage);
    fields("stageObjects", stageObjects);
    fields("onEnable", onEnable);
    fields("onDisable", onDisable);
}

void ConstructionProgressVisualStage::Enable() {
    Toggle(true);
    onEnable.Raise();
}

void ConstructionProgressVisualStage::Disable() {
    Toggle(false);
    onDisable.Raise();
}

void ConstructionProgressVisualStage::Toggle(bool active) {
    _active = active;
    for (const Ref<SceneObject>& object : stageObjects) object->SetActive(active);
}

void ConstructionProgressVisualizer::Describe(Fields& fields) {
    fields("construction", construction);
    fields("stages", stages);
}

void ConstructionProgressVisualizer::OnCreated() {
    // Sites with more stages, or none, keep their objects as they are and are never refreshed from
    // here.
    if (!construction || construction->StageCount() != 1) return;
    DisableAll();
    construction->OnInitialized.Add(this, &ConstructionProgressVisualizer::Refresh);
    construction->OnStageCheck.Add(this, &ConstructionProgressVisualizer::Refresh);
    // On ground that was still to be built, the site is initialised long before this object first shows.
    if (construction->Initialized()) Refresh();
}

void ConstructionProgressVisualizer::DisableAll() {
    for (ConstructionProgressVisualStage& stage : stages) stage.Disable();
}

void ConstructionProgressVisualizer::Refresh() {
    ConstructionProgressVisualStage* current = GetCurrentStage();
    // Stage checks come with every delivery, so without the Active() test the onEnable event would
    // be raised again each time.
    if (!current || current->Active()) return;
    current->Enable();
    if (ConstructionProgressVisualStage* previous = GetPreviousStage()) previous->Disable();
}

ConstructionProgressVisualStage* ConstructionProgressVisualizer::StageAt(int index) {
    // Index -1 gives null, which covers both progress below every threshold and the look before
    // the first.
    return CollectionExt::HasIndex(stages, index) ? &stages[index] : nullptr;
}

int ConstructionProgressVisualizer::GetCurrentStageIndex() const {
    const float progress = GetConstructionProgressPercentage();
    int current = -1;
    for (int index = 0; index < CollectionExt::Count(stages); ++index) {
        const float threshold = stages[index].Percentage();
        // Picks the highest threshold reached; of equal ones the first wins. With 0, 30 and 70, a
        // progress of 50 gives index 1.
        if (threshold <= progress && (current < 0 || threshold > stages[current].Percentage())) current = index;
    }
    return current;
}

float ConstructionProgressVisualizer::GetConstructionProgressPercentage() const {
    if (construction->Completed()) return 100;
    const int total = CollectionExt::Sum(construction->StageRequirements().at(0).resources, &ResourceInfo::amount);
    // Avoids dividing by zero for a stage that costs nothing.
    if (total == 0) return 0;
    // Paid in full, the stage has no requirements left while its animation plays.
    if (construction->CurrentStage() > 0) return 100;
    int sent = 0;
    for (const auto& [kind, required] : construction->CurrentResources()) sent += required.currentAmount;
    // With 60 sent out of 200 the result is 30.
    return Math::Clamp01(static_cast<float>(sent) / static_cast<float>(total)) * 100;
}

}  // namespace World
