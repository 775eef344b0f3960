/*
 * Shows a planet's progress as a percentage on a label in the world. On start the tracker hands
 * itself to its UI, which asks it back for the text; the number itself comes from
 * Managers::ProgressTracker.
 */
#include "travel/maps/trackers/planet_progress_tracker.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "shell/levels/level_planet_data.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "travel/maps/trackers/progress_tracker.h"
#include "travel/world_labels.h"

namespace World {

REGISTER_COMPONENT(PlanetProgressTracker);

void PlanetProgressTracker::Describe(Fields& fields) {
    fields.Optional("planetPickupTrackerData", planetPickupTrackerData);
    fields.Optional("ui", ui);
}

void PlanetProgressTracker::OnStarted() {
    // Without data the label is not set up at all and keeps whatever text it has.
    if (!planetPickupTrackerData)
        return Log::Warning("Planet pickup tracker data not found. ({})", GetObject()->Path());
    if (ui) ui->Setup(this);
}

std::string PlanetProgressTracker::GetProgressPercentage() const {
    // The nullptr arm makes the conditional yield a temporary, whose life the const reference
    // extends to the end of the method.
    const auto& planet = planetPickupTrackerData ? planetPickupTrackerData->PlanetData() : nullptr;
    // Shows "0%" when the planet or the progress manager is absent, the same text that Setup uses
    // without a tracker.
    if (!planet || !Managers::ProgressTracker::I) return Managers::ProgressTracker::FormatPercentageFloat(0);
    return Managers::ProgressTracker::FormatPercentageFloat(
        Managers::ProgressTracker::I->GetProgressPercentageByLevelPlanetData(*planet, true));
}

}  // namespace World

namespace UI::World {

REGISTER_COMPONENT(PlanetPickupProgressTrackerUI);

void PlanetPickupProgressTrackerUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("percentageText", percentageText);
}

void PlanetPickupProgressTrackerUI::Setup(Ref<::World::PlanetProgressTracker> tracker) {
    WorldLabels::UseWorldCamera(*GetCanvas());
    // The text is read once per call, so later progress shows only after another Setup.
    percentageText->SetText(tracker ? tracker->GetProgressPercentage() : "0%");
}

}  // namespace UI::World
