/*
 * Checks how the home level finds a room by its key and how a room copes without data. The level
 * is built from text with three rooms: one has no data, and two come from the same template and so
 * share the key "Refineries".
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "home/level/home_hub.h"
#include "home/level/home_hub_data.h"
#include "home/level/home_level.h"
#include "support/test_scene.h"

namespace {

/// Two rooms of one key and a room without data, as the home level lists them.
constexpr const char* LEVEL = R"(
use: elements/home/level
with: {planetData: Levels/LevelPlanetDataLevelHome.asset}
set: {planet: {Planet: {}}}
HomeLevel:
  hubs:
    - {hub: bare}
    - {hub: first, exitPoint: firstWayOut}
    - {hub: second}
children:
  - {name: bare, HomeHub: {data: null, playerSpawnPoint: self}}
  - {name: first, use: elements/home/refineries_room}
  - {name: second, use: elements/home/refineries_room}
  - {name: firstWayOut}
)";

// The bare room stands first in the list, so the search has to get past it. Keys must match
// exactly: another case or a trailing space finds nothing.
TEST(HubRooms, TheFirstRoomOfAKeyIsFoundAndNoneForAKeyThatNamesNoRoom) {
    TestScene scene;
    const auto level = scene.Build<HomeLevel>(LEVEL);
    const auto found = level->GetHomeHubInfo("Refineries");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->hub->GetObject()->Name(), "first");
    EXPECT_EQ(found->exitPoint->GetObject()->Name(), "firstWayOut");
    for (const char* key : {"", "Armory", "refineries", "Refineries "}) EXPECT_FALSE(level->GetHomeHubInfo(key)) << key;
}

TEST(HubRooms, ARoomWithoutDataIsReportedAndHiddenAllTheSame) {
    TestScene scene;
    const auto level = scene.Build<HomeLevel>(LEVEL);
    const auto bare = scene.Build<HomeHub>("{name: room, HomeHub: {data: null, playerSpawnPoint: self}}");
    // The two overloads give the room its level and its index; together they may report the
    // missing data only once.
    bare->Initialize(level);
    bare->Initialize(2);
    const std::vector<std::string> errors = scene.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Home hub's data is missing on room"), std::string::npos) << errors[0];
    EXPECT_EQ(bare->Index(), 2);
    EXPECT_EQ(bare->GetHomeLevel(), level);
    EXPECT_FALSE(bare->GetObject()->IsActive());
}

}  // namespace
