/*
 * Shows a planet's progress as a percentage on a label over the level map. Initialize loads the
 * label template, hangs the label on the billboard and fills in its text. After that the text
 * changes when UpdateProgressText is called; nothing here polls the progress.
 */
#include "travel/maps/level_map/map_planet_progress_tracker.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_planet_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "travel/maps/trackers/progress_tracker.h"

namespace World::LevelMap {

REGISTER_COMPONENT(MapPlanetProgressTracker);

void MapPlanetProgressTracker::Describe(Fields& fields) {
    fields.Optional("planetTrackerData", planetTrackerData);
    fields.Optional("billboard", billboard);
}

void MapPlanetProgressTracker::Initialize(Ref<LevelMap> map) {
    _map = map;
    // Makes repeated calls harmless: a label that exists or is on its way is not requested again.
    // Without a billboard or a template reference the planet simply has no label.
    if (!billboard || _trackerUI || _labelRequested || !map->MapPlanetTrackerUIReference()) return;
    _labelRequested = true;
    AssetManager::LoadTemplate<UI::World::MapPlanetTrackerUI>(map->MapPlanetTrackerUIReference(),
                                                              {this,
                                                               [this](Template<UI::World::MapPlanetTrackerUI> label) {
                                                                   // Reset before the null test, so that another
                                                                   // Initialize can retry after a failed load.
                                                                   _labelRequested = false;
                                                                   if (!label) return;
                                                                   _trackerUI = Instantiate(label, billboard);
                                                                   // Needs _trackerUI, so it comes after Instantiate.
                                                                   // Calls made before this point changed nothing, and
                                                                   // the label starts with the progress of this moment.
                                                                   UpdateProgressText();
                                                               }},
                                                              true);
}

void MapPlanetProgressTracker::UpdateProgressText() {
    if (_trackerUI) _trackerUI->UpdateProgress(GetFormattedPercentageString());
}

std::string MapPlanetProgressTracker::GetFormattedPercentageString() const {
    // Planet data and the progress tracker may each be absent, and the label then reads as no
    // progress instead of staying blank.
    if (!planetTrackerData || !planetTrackerData->PlanetData() || !Managers::ProgressTracker::I) return "0%";
    return Managers::ProgressTracker::FormatPercentageFloat(
        Managers::ProgressTracker::I->GetProgressPercentageByLevelPlanetData(*planetTrackerData->PlanetData(), true));
}

}  // namespace World::LevelMap

namespace UI::World {

REGISTER_COMPONENT(MapPlanetTrackerUI);

void MapPlanetTrackerUI::Show() {
    GetObject()->SetActive(true);
}

void MapPlanetTrackerUI::Hide() {
    GetObject()->SetActive(false);
}

void MapPlanetTrackerUI::Describe(Fields& fields) {
    fields("progressText", progressText);
}

void MapPlanetTrackerUI::UpdateProgress(const std::string& text) {
    progressText->SetText(text);
}

}  // namespace UI::World
