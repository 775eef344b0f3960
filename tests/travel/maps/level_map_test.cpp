/*
 * Boots the real game on small test levels and asks the level map, its button and the panels that
 * show map data. The `remote` settings choose the level and the kind of map, and `RunUntilStarted`
 * has to succeed before a test touches `LevelManager::CurrentLevel`, `GameUI::I` or
 * `SaveManager::I`. Where a screen or panel has to catch up, the test lets some game time pass
 * before it looks.
 */
#include <gtest/gtest.h>

#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/map_markers.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/maps/level_map/waypoint_labels.h"
#include "travel/maps/level_map_button.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/screens/main_menu/main_menu_screen.h"
#include "world/level/level.h"

namespace {

// The extra settings are pasted into the JSON object just before its closing brace, so they must
// start with a comma, as in `, "mapActivationLevelKey": "TestMaps"`.
LaunchOptions OnTestMaps(const std::string& moreRemote = {}) {
    return {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestMaps"]}, "simpleMapEnabled": 2)" +
                      moreRemote + "}"};
}

// Follows the current level's map without a check, so it may be called only once the game has
// started on a level that has one.
World::LevelMap::LevelMap& Map() {
    return *LevelManager::CurrentLevel->Map();
}

}  // namespace

TEST(LevelMap, TakesOverTheWaypointsThatInitialisedBeforeItInReverseCacheOrder) {
    TestGame game(OnTestMaps());
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(LevelManager::CurrentLevel->Map());
    const auto& waypoints = LevelManager::CurrentLevel->TravelWaypointCache();
    ASSERT_EQ(waypoints.size(), 2);
    const auto& markers = Map().MapWaypointsCache();
    ASSERT_EQ(markers.size(), 2);
    // The level lists its waypoints in one order and the map its markers in the other: with two of
    // them, marker 0 belongs to waypoint 1 and marker 1 to waypoint 0.
    EXPECT_EQ(markers[0]->Waypoint(), waypoints[1]);
    EXPECT_EQ(markers[1]->Waypoint(), waypoints[0]);
    // The link holds from both ends: the waypoint knows the marker that was made for it.
    EXPECT_EQ(waypoints[0]->GetMapWaypoint(), markers[1]);
    EXPECT_TRUE(Map().ContainsWaypoints());
}

TEST(LevelMap, SelectsWaypointsRoundTheListAndNoneWithoutOne) {
    TestGame game(OnTestMaps());
    ASSERT_TRUE(game.RunUntilStarted());
    const auto& markers = Map().MapWaypointsCache();
    ASSERT_EQ(markers.size(), 2);
    // Indexes wrap in both directions. With two markers 3 becomes 1, and -5 becomes 1 as well,
    // since -5 + 3 * 2 = 1; a bare `%` would leave -1 there.
    const struct {
        int index, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {-1, 1}, {-5, 1}};
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(Map().GetWaypointByIndex(index), markers[expected]) << index;
    }
    EXPECT_EQ(Map().GetWaypointIndex(markers[1]), 1);
    // Null is a valid question and gets -1, which is not to be fed back as an index: there it
    // would select the last marker.
    EXPECT_EQ(Map().GetWaypointIndex(nullptr), -1);
    EXPECT_EQ(Map().GetWaypointByBiomeKey("Beach")->Waypoint()->BiomeName(), "Beach");
    EXPECT_FALSE(Map().GetWaypointByBiomeKey("Nowhere"));
}

TEST(LevelMap, AnswersNoWaypointOnALevelWithout) {
    TestGame game(
        {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}, "simpleMapEnabled": 2})"});
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(LevelManager::CurrentLevel->Map());
    EXPECT_FALSE(Map().ContainsWaypoints());
    // With an empty list there is nothing to wrap round, so even index 0 has to give null instead
    // of dividing by the count.
    for (int index : {-1, 0, 1}) EXPECT_FALSE(Map().GetWaypointByIndex(index)) << index;
    EXPECT_FALSE(Map().GetWaypointClosestToPlayer());
}

TEST(LevelMap, IsActivatedAtOnceWhereItsActivationLevelIsUnlocked) {
    TestGame game(OnTestMaps(R"(, "mapActivationLevelKey": "TestMaps", "fastTravelActivationLevelKey": "TestMaps")"));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(Map().LevelMapActive());
    EXPECT_TRUE(Map().FastTravelActivate());
    // The activation has to reach the save too, not just the running map.
    EXPECT_GT(SaveManager::I->Game()->LevelMapActive(), 0);
}

TEST(LevelMap, NeverForcesFastTravelWithoutAnActivationLevel) {
    TestGame game(OnTestMaps(R"(, "fastTravelActivationLevelKey": "")"));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_FALSE(Map().FastTravelActivate());
    // The save is checked along with the map, as a value written there would outlast this run.
    EXPECT_EQ(SaveManager::I->Game()->FastTravelActive(), 0);
}

/// The slots of the main menu's pickup panel on the tracked dungeon: the kinds, and the secrets.
std::pair<std::size_t, std::size_t> ZonePanelSlots(int simpleMapEnabled) {
    // Leaves out `mainMenuActive`, unlike the other tests, because the panel belongs to the main
    // menu. The doubled braces are how `fmt::format` writes a single one.
    TestGame game(
        {.remote = fmt::format(R"({{"levelSequence": {{"sequence": ["TestDungeon"]}}, "simpleMapEnabled": {}}})",
                               simpleMapEnabled)});
    // Not an `ASSERT_TRUE`, which returns without a value and so cannot stand in a function that
    // gives one.
    EXPECT_TRUE(game.RunUntilStarted());
    game.Advance(1);
    const Ref<SceneObject> panel = GameUI::I->GetMainMenuScreen()->GetObject()->Find("zonePanel/pickupPanel");
    // Plain counts are returned, since the game and its objects end with this function.
    return {panel->GetComponentsInChildren<UI::Elements::ZonePickupSlot>(true).size(),
            panel->GetComponentsInChildren<SimpleMapSecretSlot>(true).size()};
}

TEST(PlanetPickupPanel, CountsTheSecretsOfTheSimpleMap) {
    // The two panel tests differ in this setting alone. The kinds stay at 2 either way, so the
    // change in secrets comes from the simple map.
    const auto [kinds, secrets] = ZonePanelSlots(1);
    EXPECT_EQ(kinds, 2);
    EXPECT_EQ(secrets, 1);
}

TEST(PlanetPickupPanel, HasNoSecretSlotWhereTheLevelHasNoSimpleMap) {
    const auto [kinds, secrets] = ZonePanelSlots(2);
    EXPECT_EQ(kinds, 2);
    EXPECT_EQ(secrets, 0);
}

TEST(LevelMapWaypointUI, OpensTheSimpleMapWhereTheLevelHasOnlyThat) {
    // `simpleMapEnabled` is left out here, and the level then has a simple map, as the assertion
    // below makes sure.
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestMaps"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(LevelManager::CurrentLevel->GetSimpleMap());
    const Ref<SceneObject> waypoint = LevelManager::CurrentLevel->GetObject()->Find("BeachWaypoint");
    ASSERT_TRUE(waypoint);
    // Calls the button's handler directly, so no touch has to find the waypoint on the screen.
    waypoint->GetComponentInChildren<UI::World::LevelMapWaypointUI>(true)->OpenMapButton();
    game.Advance(1);
    EXPECT_TRUE(GameUI::I->CurrentScreenIs(GameScreenType::SimpleMap));
}

TEST(LevelMapButton, StaysHiddenWithoutMapsWhateverTheMapState) {
    TestGame game(
        {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["Level1"]}, "simpleMapEnabled": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    game.Advance(0.5);
    ASSERT_TRUE(LevelManager::CurrentLevel->Map());
    // The map's own state says active, so the button below can only be hidden because of the maps
    // setting.
    EXPECT_TRUE(Map().LevelMapActive()) << "Level1 is unlocked, which activates the level map at once";
    const Ref<LevelMapButton> button = GameUI::I->GetGameplayScreen()->GetLevelMapButton();
    // A missing button would be a different failure from a hidden one, so it is ruled out first.
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->GetObject()->IsActive());
}
