/*
 * Drives the prestige screen, the pass popup and the skill descriptions inside a running game and
 * compares what they show with what is saved. The fixture adds 15 experience after the start,
 * which leaves a gap between the experience earned and the experience last shown, and the screen
 * closes that gap with its animation. Tests that open the screen set the home tutorial stage
 * first, because stage 1 holds the animation and the scrolling back while stage 2 allows them.
 * Opening and closing go through GameUI and wait until the switch has taken place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "progression/prestige/prestige_reward_unit.h"
#include "progression/prestige/prestige_screen.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

using Qivra::Prestige::PrestigePassPopUp;
using Qivra::Prestige::PrestigeRewardUnit;
using Qivra::Prestige::PrestigeScreen;

namespace {

/// A new game on Zori, in play, with 15 prestige experience that no screen has shown yet.
class PrestigeScreenRun : public testing::Test {
protected:
    void SetUp() override {
        // Set before the start for each test; the pass test depends on it when it presses the buy
        // button.
        game.Services().store.SetOutcome(Platform::LocalStore::Outcome::Complete);
        ASSERT_TRUE(game.RunUntilStarted());
        // 15 lies below the 30 that level 1 needs, so the game has experience to show but is still
        // at level 0.
        SaveManager::I->Prestige()->AddPrestige(15, true);
    }

    // Returns a value, so it cannot use a fatal assertion: after a timeout it records a failure
    // and may hand back an empty reference. Callers that go on to use the screen do well to assert
    // it first.
    Ref<PrestigeScreen> OpenScreen() {
        GameUI::I->OpenScreen(GameScreenType::Prestige);
        EXPECT_TRUE(game.RunUntil(
            [] {
                // Finds nothing before the screen has first been opened, so the reference is
                // tested before it is used.
                const auto screen = GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige);
                return screen && screen->Initialized() && GameUI::I->CurrentScreenIs(GameScreenType::Prestige);
            },
            10));
        return GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige);
    }

    void CloseScreen() {
        GameUI::I->OpenScreen(GameScreenType::Gameplay);
        ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Gameplay); }, 5));
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
};

}  // namespace

TEST_F(PrestigeScreenRun, BeforeTheHomeTutorialItNeitherScrollsNorMovesTheShownProgressAndAfterItMovesItOnce) {
    SaveManager::I->Home()->SetTutorialStage(1);
    const auto save = SaveManager::I->Prestige();
    auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    // Leaves time for an animation that should not run; a check right after opening could miss a
    // late start.
    game.Advance(2);
    EXPECT_EQ(screen->ProgressAnimationRuns(), 0);
    EXPECT_FALSE(screen->GetObject()->GetComponentInChildren<ScrollView>()->Enabled());
    // The save still says 0 shown against 15 earned, and the second half of the test needs that
    // gap.
    EXPECT_EQ(save->LastPrestigeExperience(), 0);
    CloseScreen();

    SaveManager::I->Home()->SetTutorialStage(2);
    screen = OpenScreen();
    EXPECT_TRUE(screen->GetObject()->GetComponentInChildren<ScrollView>()->Enabled());
    // Both conditions matter: not animating is also true before the animation has begun, and a run
    // count of 1 alone does not say that it has ended.
    ASSERT_TRUE(game.RunUntil([&] { return screen->ProgressAnimationRuns() == 1 && !screen->Animating(); }, 5));
    EXPECT_EQ(save->LastPrestigeExperience(), 15);
    EXPECT_EQ(save->LastPrestigeLevel(), 0);
    CloseScreen();

    // Nothing gained since: the list is placed at once.
    screen = OpenScreen();
    game.Step();
    // The count rises even when there is nothing to move. Not animating after a single step is
    // what tells placing at once from an animation.
    EXPECT_EQ(screen->ProgressAnimationRuns(), 2);
    EXPECT_FALSE(screen->Animating());
}

TEST_F(PrestigeScreenRun, APassBoughtWithoutTheScreenClosesItsPopupAndOpensThePaidRewards) {
    SaveManager::I->Home()->SetTutorialStage(2);
    // The popup is queued directly, and its callback chooses the pass it sells.
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::PrestigePassPopUp, 0.1f, Action<Ref<PopUp>>::Unowned([](Ref<PopUp> popUp) {
            popUp.As<PrestigePassPopUp>()->Setup(PrestigePassType::PrestigePass1);
        }));
    ASSERT_TRUE(game.RunUntil(
        [] {
            const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::PrestigePassPopUp);
            return popUp && popUp->Opened();
        },
        5));
    const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::PrestigePassPopUp).As<PrestigePassPopUp>();
    // Proves that the screen does not exist yet, so the purchase cannot lean on it.
    EXPECT_FALSE(GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige));
    popUp->BuyButton();
    // The popup closing is the sign that the purchase has gone through; the save is read after
    // that.
    ASSERT_TRUE(game.RunUntil([&] { return !popUp->Opened(); }, 5));
    const auto& passes = SaveManager::I->Prestige()->PrestigePassesBought();
    // A count rather than a mere search, so a purchase recorded twice fails as well.
    EXPECT_EQ(std::count(passes.begin(), passes.end(), static_cast<int>(PrestigePassType::PrestigePass1)), 1);

    const auto screen = OpenScreen();
    game.Advance(1);
    int claimablePaid = 0;
    for (const auto& unit : screen->GetObject()->GetComponentsInChildren<PrestigeRewardUnit>()) {
        // The comparison includes 15 itself, so the reward that needs exactly the experience held
        // is counted along with those at 5 and 10.
        if (!unit->FreeReward() && unit->PrestigeExpRequired() <= 15 && unit->CanClaim()) ++claimablePaid;
    }
    EXPECT_EQ(claimablePaid, 3) << "the pass rewards of 5, 10 and 15 experience";
    game.TakeErrors();
}

TEST_F(PrestigeScreenRun, TheLineRunsFromTheLevelRewardReachedTowardsTheNextOneAndStopsAtTheLast) {
    SaveManager::I->Home()->SetTutorialStage(2);
    const auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    const auto items = screen->GetObject()->Find("items");
    // Looks the line up at each call, so it gives the position after the latest reopening.
    const auto lineY = [&] { return items->Find("line")->GetComponent<RectTransform>()->AnchoredPosition().y; };
    const auto rewardY = [&](const std::string& row) {
        return items->Find(row)->GetComponent<Qivra::Prestige::PrestigeUnit>()->LevelRewardAnchoredPos().y;
    };
    // Brings the total to the given value while the screen is closed, then opens it and waits for
    // the line to settle. AddPrestige takes a difference: going from 15 to 30 adds 15. The screen
    // and items references from the first opening are used throughout, so they have to stay valid
    // across closing.
    const auto reopenWith = [&](int experience) {
        CloseScreen();
        const auto save = SaveManager::I->Prestige();
        save->AddPrestige(experience - save->PrestigeExperience(), true);
        OpenScreen();
        ASSERT_TRUE(game.RunUntil([&] { return !screen->Animating(); }, 6));
    };
    const float first = rewardY("firstLevel");  // 0 experience
    const float level1 = rewardY("row1");       // 30
    const float level2 = rewardY("row2");       // 70
    // The y position grows with the level. Without this order the expected positions between two
    // rewards would say nothing.
    ASSERT_LT(first, level1);
    ASSERT_LT(level1, level2);
    // The line stands where the experience lies between the level rewards on either side of it.
    const struct {
        int experience;
        // 15 of 30 is half the way from the first reward to level 1. 40 is 10 past 30 in a span of
        // 40 up to 70, hence a quarter of the way from level 1 to level 2.
        float y;
    } cases[] = {{15, first + (level1 - first) * 0.5f}, {30, level1}, {40, level1 + (level2 - level1) * 0.25f}};
    for (const auto& c : cases) {
        reopenWith(c.experience);
        EXPECT_NEAR(lineY(), c.y, 0.5f) << c.experience << " experience";
    }

    // Past the last level reward it stays on it, below the coming-soon row.
    reopenWith(1000000);
    ASSERT_TRUE(game.RunUntil([&] { return screen->Initialized(); }, 5));
    float last = first;
    for (const auto& unit : items->GetComponentsInChildren<Qivra::Prestige::PrestigeUnit>(true)) {
        // The coming-soon row is left out because it lies beyond the last real reward and would
        // raise the maximum above the point where the line has to stop.
        if (!unit->comingSoon) last = std::max(last, unit->LevelRewardAnchoredPos().y);
    }
    EXPECT_NEAR(lineY(), last, 0.5f);
}

TEST_F(PrestigeScreenRun, ASkillBubbleGivesTheValueWithoutTheSignOfAGain) {
    const struct {
        const char* key;
        const char* amount;
    } cases[] = {{"PrestigeHealth", "<color=#005500>2</color>"}, {"PrestigeDamage", "<color=#005500>10%</color>"}};
    for (const auto& c : cases) {
        // Empty again for each case, so text that is not empty means that the answer for this key
        // has arrived.
        std::string text;
        AssetManager::Repositories().prestigeSkill->GetContextDescription(
            c.key, Action<std::string>::Unowned([&](std::string found) { text = std::move(found); }));
        ASSERT_TRUE(game.RunUntil([&] { return !text.empty(); }, 5)) << c.key;
        // The search includes the colour tags, so the same digits elsewhere in the sentence cannot
        // satisfy it.
        EXPECT_NE(text.find(c.amount), std::string::npos) << text;
        EXPECT_EQ(text.find('+'), std::string::npos) << text;
        // The wording carries the direction of the change, which is why the number needs no plus
        // sign.
        EXPECT_NE(text.find("increase"), std::string::npos) << text;
    }
}
