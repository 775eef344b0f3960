/*
 * Handles the popup's travel button, which gives click feedback, records the trip and then moves
 * the player to the home level.
 */
#include "home/level/home_planet_released_pop_up.h"

#include "engine/data/fields.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(HomePlanetReleasedPopUp, PopUp);

void HomePlanetReleasedPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields.Method("TravelButtonPressed", &HomePlanetReleasedPopUp::TravelButtonPressed);
}

void HomePlanetReleasedPopUp::TravelButtonPressed() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    // Tracked before the level change, while CurrentLevelId still names the level that the player
    // is leaving.
    Analytics::AnalyticsTracker::TrackTravel(LevelKey, LevelManager::CurrentLevelId());
    GameManager::I->ChangeLevel(LevelKey, SpawnPointIndex, 0);
}
