/*
 * Runs the whole game to check how achievements appear to the player: the order of cards in the
 * pause screen, the toast over the gameplay screen, and the platform's banner that replaces it
 * once signed in. Progress is set through the achievement manager, then game time is advanced by
 * hand until the screens have reacted. The toast is read by sampling its state in small steps, so
 * what a test sees depends on how long it watches.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/achievement_save.h"
#include "persistence/save_manager.h"
#include "progression/achievements/achievement_completed_panel.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_pause_screen_module.h"
#include "shell/game/game_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/screens/play_screen.h"

using Qivra::Achievements::AchievementManager;
using UI::Elements::AchievementCompletedPanel;

namespace {

AchievementManager& Manager() {
    return *AchievementManager::I;
}

Ref<AchievementCompletedPanel> Toast() {
    return GameUI::I->GetGameplayScreen<GameplayScreen>()
        ->GetObject()
        ->GetComponentInChildren<AchievementCompletedPanel>(true);
}

/// The names shown by the toast, one for each time it reached its shown state.
std::vector<std::string> WatchToast(TestGame& game, double seconds) {
    std::vector<std::string> shown;
    // Starting as if shown means that a toast already up when the watch begins is not counted; it
    // must first leave the shown state.
    bool wasShown = true;
    // A sample is taken after each twentieth of a second, so a toast has to stay shown at least
    // that long to be sure of being seen.
    for (double passed = 0; passed < seconds; passed += 0.05) {
        game.Advance(0.05);
        const bool isShown = Toast()->CurrentState() == AchievementCompletedPanel::State::Shown;
        if (isShown && !wasShown)
            shown.push_back(Toast()->GetObject()->Find("nameText")->GetComponent<Text>()->GetText());
        // Remembering the last sample turns a long showing into one entry, while the same name
        // shown twice gives two.
        wasShown = isShown;
    }
    return shown;
}

TEST(AchievementScreens, CardsListClaimableThenClaimedThenBegunByShareThenUntouched) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    Manager().Set("Lumberjack", 150);  // 30 %
    Manager().Set("Hoarder", 3500);    // 70 %
    Manager().Set("SwordBearer", 1);
    Manager().Set("FirstLookout", 1);
    // Claiming moves it behind SwordBearer, which is completed but still claimable.
    Manager().Get("FirstLookout")->Claim();
    std::vector<std::string> order;
    for (const auto& entity : UI::Screens::PauseScreen::Modules::AchievementPauseScreenModule::GetSortedEntities())
        order.push_back(entity->Id());
    ASSERT_GE(order.size(), 6u);
    // Hoarder at 70 % precedes Lumberjack at 30 %, since begun ones go by share. Cards past the
    // sixth are not checked.
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 6),
              (std::vector<std::string>{"SwordBearer", "FirstLookout", "Hoarder", "Lumberjack", "TheEnd",
                                        "PickupCollector"}));
}

TEST(AchievementScreens, TheToastShowsEachCompletionOnceAndInTurn) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // Lets the HUD stand open long enough for a toast to appear without the wait that follows its
    // opening.
    game.Advance(3);
    Manager().Set("SwordBearer", 1);
    Manager().Set("Seafarer", 1);
    Manager().Get("Seafarer")->Update({"", -1});  // reopened, and completed again before it shows
    Manager().Set("Seafarer", 1);
    Manager().Get("PileFinder")->Update({"", 1});
    const auto shown = WatchToast(game, 8);
    // Seafarer completed twice but appears once, in its first place in the queue.
    EXPECT_EQ(shown, (std::vector<std::string>{"I Have the Power", "Seafarer", "Beachcomber"}));
    EXPECT_EQ(Toast()->CurrentState(), AchievementCompletedPanel::State::Hidden);
}

TEST(AchievementScreens, ACompletionUnderThePauseScreenShowsAfterTheHudOpensAgain) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    GameUI::I->ShowPauseScreen(GameScreenType::Gameplay);
    game.Advance(1);
    ASSERT_TRUE(GameUI::I->CurrentScreenIs(GameScreenType::Pause));
    EXPECT_FALSE(GameUI::I->GetGameplayScreen<GameplayScreen>()->Opened());
    Manager().Set("SwordBearer", 1);
    // The completion is held back rather than dropped while the HUD is closed.
    EXPECT_TRUE(WatchToast(game, 3).empty());
    ReturnToPlayScreen();
    game.Advance(0.1);
    EXPECT_TRUE(GameUI::I->GetGameplayScreen<GameplayScreen>()->Opened());
    EXPECT_FALSE(GameManager::I->Paused());
    game.Advance(1.5);
    // 0.1 + 1.5 + 0.4 seconds have passed by the end of this watch, and the toast comes up within
    // the two seconds after it.
    EXPECT_TRUE(WatchToast(game, 0.4).empty());  // about two seconds after the HUD opened
    EXPECT_EQ(WatchToast(game, 2), std::vector<std::string>{"I Have the Power"});
}

TEST(AchievementScreens, SignedInThePlatformsBannerAnnouncesInPlaceOfTheToast) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    game.Advance(3);
    auto& services = game.Services();
    Manager().Set("Lumberjack", 500);  // while signed out
    game.Advance(4);                   // a save run
    // No value at all means that nothing was reported, which is different from a progress of zero.
    EXPECT_EQ(services.achievements.Progress("oravine.achievement.Lumberjack"), std::nullopt);

    ASSERT_TRUE(services.signIn.SignInAs(services.signIn.CreateAccount().userId));
    Manager().Set("SwordBearer", 1);
    // These four seconds serve two ends: they show that no toast appears, and they give the
    // reporting run time to send the older completion.
    EXPECT_EQ(WatchToast(game, 4), std::vector<std::string>{});
    EXPECT_EQ(services.achievements.Progress("oravine.achievement.SwordBearer"), 100);
    // The completion from before the sign-in went with the first reporting run after it.
    EXPECT_EQ(services.achievements.Progress("oravine.achievement.Lumberjack"), 100);
    // One banner belongs to SwordBearer and the other to Lumberjack, whose completion was reported
    // late.
    EXPECT_EQ(services.achievements.BannersShown(), 2);
    // Hidden achievements are never reported.
    Manager().Get("PickupCollector");
    EXPECT_EQ(services.achievements.Progress("oravine.achievement.Hoarder"), std::nullopt);
}

}  // namespace
