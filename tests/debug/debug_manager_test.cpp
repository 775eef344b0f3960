#include <gtest/gtest.h>

#include "debug/debug_data.h"
#include "debug/debug_manager.h"
#include "engine/scene/scene_object.h"
#include "support/game/test_game.h"

TEST(DeveloperProfile, AnyTextButTheEmptyOneStandsInForTheRemoteTable) {
    for (const auto& [profile, remote, expected] :
         {std::tuple{"", "[1]", "[1]"}, {"  ", "[1]", "  "}, {"[2]", "[1]", "[2]"}, {"", "", ""}}) {
        EXPECT_EQ(DebugData::Override(profile, remote), expected) << '"' << profile << '"';
    }
}

TEST(DebugManager, DeviceTimeNeedsDebugModeAndASecondManagerGoes) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "useLocalTime": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_FALSE(DebugManager::DebugMode());
    EXPECT_FALSE(DebugManager::ShouldUseLocalTime()) << "the remote switch alone does nothing outside debug mode";

    const Ref<DebugManager> first = DebugManager::I;
    const auto second = SceneObject::Create("secondDebugManager")->AddComponent<DebugManager>();
    game.Advance(0.1);
    EXPECT_EQ(DebugManager::I, first);
    EXPECT_FALSE(second) << "the second instance destroyed itself";
}

TEST(DebugManager, TheRemoteDebugFlagTurnsDebugModeAndDeviceTimeOn) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "useLocalTime": 1, "debugPanelEnabled": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(DebugManager::DebugMode());
    EXPECT_TRUE(DebugManager::ShouldUseLocalTime());
    game.TakeErrors();
}
