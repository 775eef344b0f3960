/*
 * Checks the switches of the debug panel: the speed factors, instant construction and the hiding
 * of world labels. The factors are tested on their own, the rest in a game on a one-level sequence
 * whose remote config turns the debug panel on or off. The switches are static and outlive a game,
 * so each test puts a guard in place before it sets them. Where a game is used, the guard is
 * declared first and so is destroyed after it.
 */
#include "debug/debug_switches.h"

#include <gtest/gtest.h>

#include "characters/player/player.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "support/debug_switches_guard.h"
#include "support/game/test_game.h"
#include "world/construction/construction.h"
#include "world/construction/construction_ui.h"
#include "world/level/level.h"

namespace {

/// The test planet, whose site 1 asks for 7 rock in one stage.
LaunchOptions OnTestLevel(int debugPanelEnabled) {
    // The flag is pasted into the JSON as a bare number, and the tests pass 0 or 1.
    return {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestLevel"]},
        "planetConstructionRequirements": {"planetConstructionRequirements": [
            {"k": "TestLevel", "d": [{"i": 1, "u": -3, "s": ["None,1;Rock,7"]}]}]},
        "debugPanelEnabled": )" +
                      std::to_string(debugPanelEnabled) + "}"};
}

Ref<Construction> Site() {
    // Looks the site up anew on each call, so a game must have started and its level must be the
    // current one.
    return LevelManager::CurrentLevel->GetConstruction(1);
}

int Rock() {
    return SaveManager::I->Resources()->GetResourceAmount(ResourceType::Rock);
}

}  // namespace

TEST(DebugSwitches, FloorsKeepTheDeliveryAndPlayerFactorsUsable) {
    const DebugSwitchesGuard guard;
    // Delivery has a floor of 1 and player speed one of 0.1: 0.5 gives 1 and 0.5, while -2 gives 1
    // and 0.1.
    for (const auto& [value, delivery, player] :
         {std::tuple{3.0f, 3.0f, 3.0f}, {0.5f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.1f}, {-2.0f, 1.0f, 0.1f}}) {
        DebugPanelSwitches::SetResourceDumpSpeed(value);
        DebugPanelSwitches::SetPlayerSpeedMultiplier(value);
        EXPECT_EQ(DebugPanelSwitches::ResourceDumpSpeed, delivery) << value;
        EXPECT_EQ(DebugPanelSwitches::PlayerSpeedMultiplier, player) << value;
    }
}

TEST(DebugSwitches, InstantConstructionPaysTheWholeStageForNothingOnlyWithTheRemoteFlag) {
    for (const int flag : {0, 1}) {
        const DebugSwitchesGuard guard;
        TestGame game(OnTestLevel(flag));
        ASSERT_TRUE(game.RunUntilStarted());
        DebugPanelSwitches::instantConstruction = true;
        // Two rock cannot pay for a stage of 7, so reaching stage 1 shows that the stage was given
        // for nothing. The flag doubles as the expected stage: with 0 the site stays at 0, with 1
        // it moves on to 1.
        SaveManager::I->Resources()->AddResource(ResourceType::Rock, 2, {});
        Site()->OnInteractionEnter(LevelManager::CurrentLevel->GetPlayer());
        game.Advance(0.1);
        EXPECT_EQ(Site()->CurrentStage(), flag) << flag;
        EXPECT_EQ(Rock() == 2, flag == 1) << "the flag off, the site takes the rock as always";
        game.TakeErrors();
    }
}

TEST(DebugSwitches, TheDeliveryFactorSpeedsTheRockIntoTheSite) {
    // Seconds from the first throw until the site has counted rock.
    const auto arrival = [](float factor) {
        const DebugSwitchesGuard guard;
        DebugPanelSwitches::SetResourceDumpSpeed(factor);
        TestGame game(OnTestLevel(1));
        EXPECT_TRUE(game.RunUntilStarted());
        SaveManager::I->Resources()->AddResource(ResourceType::Rock, 7, {});
        Site()->OnInteractionEnter(LevelManager::CurrentLevel->GetPlayer());
        float seconds = 0;
        // Time is counted in steps of 1/60 second, and the limit of 5 seconds ends the loop if no
        // rock arrives.
        while (Site()->CurrentResources().at(ResourceType::Rock).confirmedAmount == 0 && seconds < 5) {
            game.Step();
            seconds += 1.0f / 60;
        }
        game.TakeErrors();
        return seconds;
    };
    const float normal = arrival(1);
    const float fast = arrival(3);
    // The normal delivery must take a noticeable time, or half of it would be too short to compare
    // with.
    EXPECT_GT(normal, 0.5f);
    EXPECT_LT(fast, normal / 2) << normal;
}

TEST(DebugSwitches, WorldLabelsHideOnTheToggleAndComeBack) {
    const DebugSwitchesGuard guard;
    TestGame game(OnTestLevel(1));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Advance(0.2);
    const auto label = Site()->GetObject()->GetComponentInChildren<ConstructionUI>(true);
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->ActiveInHierarchy());

    DebugPanelSwitches::worldUIDisabled = true;
    // The event carries no value, so the switch is set before it is raised. The label must change
    // within the call, as no frame runs before the check.
    EventManager::Debug.OnWorldUIToggle.Raise();
    EXPECT_FALSE(label->IsActive());
    DebugPanelSwitches::worldUIDisabled = false;
    EventManager::Debug.OnWorldUIToggle.Raise();
    EXPECT_TRUE(label->IsActive());
    game.TakeErrors();
}
