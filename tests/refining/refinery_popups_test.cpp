/*
 * Runs the whole game on a hub level and checks the sawmill's countdown, its ways to skip time,
 * and the popup and upgrade screen that show it. The fixture starts the game, finds and activates
 * the sawmill, and offers helpers that queue planks and open the popup. Tests then advance game
 * time and compare what the refinery, the save and the interface report. Since the popup and the
 * screens follow the refinery over several frames, a step or a wait comes before their state is
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/player/player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_panels.h"
#include "refining/popups/refinery_popup.h"
#include "refining/popups/refinery_reward_buttons.h"
#include "refining/popups/refinery_timer.h"
#include "refining/popups/refinery_timer_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_ads.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/upgrades/refinery_upgrade_button.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_screen.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

namespace {

/// The hub square's sawmill in the new interface: two logs make a plank in 2 seconds, 60 seconds a skip.
class RefineryPopups : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        sawmill = LevelManager::CurrentLevel->GetRefineryByType(RefineryType::Wood);
        ASSERT_TRUE(sawmill);
        sawmill->Activate();
        game.Step();
    }

    /// Queues `amount` planks and starts their countdown, as the popup's refine button does.
    void Refine(int amount) {
        // Exactly the two logs per plank that the order needs.
        SaveManager::I->Resources()->AddResource(ResourceType::Wood, 2 * amount, {});
        sawmill->Core()->Refine(LevelManager::CurrentLevel->GetPlayer(), sawmill->Helper()->GetRequirements(), amount);
        game.Advance(1);
        // The size of the run has to be saved before the countdown starts, because the countdown
        // takes its length from it: 10 planks of 2 s each give 20 s, and without a run the length
        // is 0.
        SaveManager::I->CurrentLevel()->SetRefiningStarted(sawmill->ElementIndex(), sawmill->Core()->AmountQueued());
        sawmill->Timer()->StartTimer();
    }

    // Opens the popup and hands it the sawmill through the setup callback, which runs before the
    // popup opens. After the single step it already counts as opened, but its animation is still
    // running, and the test of the early close depends on that.
    Ref<RefineryPopup> OpenPopup() {
        // A local copy lets the callback hold the refinery itself instead of the fixture.
        const Ref<Refinery> refinery = sawmill;
        GameUI::I->popPopUpManager->OpenPopUp(
            PopUpType::RefineryResourcePopup, {},
            {GameUI::I, [refinery](Ref<PopUp> popUp) { popUp.As<RefineryPopup>()->PreOpenSetup(refinery); }});
        game.Step();
        return GameUI::I->popPopUpManager->Find(PopUpType::RefineryResourcePopup).As<RefineryPopup>();
    }

    // The sequence has one level, so the game starts in the hub where SetUp looks for the sawmill,
    // and the last entry chooses the new interface for it.
    TestGame game{{.remote = R"({"mainMenuActive": 0, "objectivesEnabled": 0,
                                 "levelSequence": {"sequence": ["TestRefineryHub"]},
                                 "uiTypes": "[{\"i\": \"Refinery.Wood\", \"u\": \"New\"}]"})"}};
    Ref<Refinery> sawmill;
};

TEST_F(RefineryPopups, ACountdownWithoutARunHasNoShareLeftAndOneWithARunCountsDown) {
    RefineryTimer& timer = *sawmill->Timer();
    timer.StartTimer();
    EXPECT_EQ(timer.StartTime(), 0);
    EXPECT_EQ(timer.NormalizedValue(), 0);  // not a division by the empty run
    EXPECT_EQ(timer.TimerText(), "");

    Refine(10);
    EXPECT_EQ(timer.StartTime(), 20);
    EXPECT_EQ(timer.SecondsLeft(), 20);
    EXPECT_FLOAT_EQ(timer.NormalizedValue(), 1);
    EXPECT_EQ(timer.TimerText(), "20s");
    game.Advance(5);
    EXPECT_EQ(timer.SecondsLeft(), 15);
    EXPECT_FLOAT_EQ(timer.NormalizedValue(), 0.75f);
    // At 5 s the third plank is 1 s into its 2 s, so the next tick is 1 s away.
    EXPECT_EQ(timer.GetSecondsLeftTillTick(), 1);
}

TEST_F(RefineryPopups, ASkipCostsTheTicketPriceForEveryStartedBlockAndAtLeastOnce) {
    RefineryHelper& helper = *sawmill->Helper();
    // The price is 3 tickets for each block of time begun: 61 s touch two blocks of 60 and cost 6,
    // and 200 s touch four and cost 12. With no time left one block is still charged. A block
    // length of zero or less also costs a single price and is never divided by.
    const struct {
        int secondsLeft, timePerTicket, cost;
    } cases[] = {{59, 60, 3}, {61, 60, 6}, {0, 60, 3}, {200, 60, 12}, {200, 0, 3}, {200, -5, 3}};
    // The refinery's own data is changed for the cases, so its value is kept and put back at the
    // end.
    const int authored = sawmill->Data()->timePerTicket;
    for (const auto& c : cases) {
        sawmill->Data()->timePerTicket = c.timePerTicket;
        EXPECT_EQ(helper.SkipTicketCost(c.secondsLeft), c.cost) << c.secondsLeft << " s, " << c.timePerTicket;
    }
    sawmill->Data()->timePerTicket = authored;
}

TEST_F(RefineryPopups, TheVideoButtonIsReadyInANewSaveAndLocksAfterTwoVideos) {
    EXPECT_EQ(SaveManager::I->Game()->RefineryAdCooldownEndTime(), 0);
    EXPECT_EQ(RefineryRewardButtons::GetRemainingAdTime(), 0);
    EXPECT_TRUE(RefineryRewardButtons::AdRewardAvailable());
    // The first video leaves the button ready, and the second starts the cooldown of about 300 s.
    RefineryAds::CountWatched();
    EXPECT_TRUE(RefineryRewardButtons::AdRewardAvailable());
    RefineryAds::CountWatched();
    EXPECT_FALSE(RefineryRewardButtons::AdRewardAvailable());
    EXPECT_NEAR(RefineryRewardButtons::GetRemainingAdTime(), 300, 1);
}

TEST_F(RefineryPopups, AVideoSkipsAsManyProductsAsItsMinuteMakes) {
    // More than one video can skip, so that the 60 s and not the queue set the limit: at 2 s a
    // plank that makes 30, and 10 stay queued.
    Refine(40);
    const Ref<RefineryPopup> popup = OpenPopup();
    ASSERT_TRUE(popup && popup->Opened());
    const int planks = SaveManager::I->Resources()->GetResourceAmount(ResourceType::Plank);
    popup->AdReward();
    game.Step();
    EXPECT_EQ(sawmill->Core()->AmountQueued(), 40 - 30);
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Plank) - planks, 30);
    EXPECT_EQ(SaveManager::I->CurrentLevel()->GetRefinerySaveData(sawmill->ElementIndex())->timeSkipped, 60);
}

TEST_F(RefineryPopups, TheSliderAtTheLargestCountOfATierThatAsksForNothingReadsTheLongestTime) {
    sawmill->Data()->requirementTiers = {ResourceCollections{.refineDuration = 2}};
    // Setup has to run again once the tiers are replaced, so that the data works from the new one.
    sawmill->Data()->Setup();
    // With no resource asked for, nothing limits the count but the range of int. At 2 s each, the
    // total time would be twice that range, so the readout has to stop at the largest int instead
    // of wrapping round.
    ASSERT_EQ(sawmill->Helper()->GetMaxProductCount(), std::numeric_limits<int>::max());
    const Ref<RefineryPopup> popup = OpenPopup();
    ASSERT_TRUE(popup);
    const Ref<RefinerySliderPanel> panel = popup->Panel()->SliderPanel();
    // The right end of the slider stands for the largest count.
    panel->GetComponentInChildren<Slider>(true)->SetValue(1);
    game.Step();
    const auto texts = panel->GetComponentsInChildren<Text>(true);
    const bool longest = std::ranges::any_of(texts, [](const Ref<Text>& text) {
        return text->GetText().ends_with(": " + TimeParser::ParseTime(std::numeric_limits<int>::max()));
    });
    EXPECT_TRUE(longest);
}

// A close that comes during the opening animation is ignored. The popup must not stop following
// the refinery because of it, so it still has to swap the timer panel for the slider once the
// queue runs empty.
TEST_F(RefineryPopups, AClosePressedWhileThePopupOpensKeepsItFollowingTheRefinery) {
    Refine(2);
    const Ref<RefineryPopup> popup = OpenPopup();
    ASSERT_TRUE(popup->Toggling());
    popup->Close();  // dropped: the opening animation still runs
    game.Advance(0.5);
    ASSERT_TRUE(popup->Opened());
    EXPECT_TRUE(popup->Panel()->TimerPanel()->GetObject()->IsActive());
    // Two planks take about 4 s, well within the limit. The half second after it gives the popup
    // time to notice the empty queue.
    ASSERT_TRUE(game.RunUntil([&] { return sawmill->Core()->AmountQueued() == 0; }, 10));
    game.Advance(0.5);
    EXPECT_FALSE(popup->Panel()->TimerPanel()->GetObject()->IsActive());
    EXPECT_TRUE(popup->Panel()->SliderPanel()->GetObject()->IsActive());
}

}  // namespace

namespace {

TEST_F(RefineryPopups, AnUpgradeWithoutProductionStepsShowsItsMaximumAndSellsNothing) {
    // Upgrade data without any steps has no next level to offer, so level 0 is already the
    // maximum.
    sawmill->Data()->upgradeData = MakeShared<Qivra::Data::RefineryUpgradeData>();
    GameUI::I->ShowRefineryUpgradeScreen(sawmill);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::RefineryUpgrade); }, 3));
    const auto button = GameUI::I->CurrentScreen()->GetComponentInChildren<ProductionTimeUpgradeButton>(true);
    EXPECT_TRUE(button->IsMax());
    EXPECT_EQ(button->LockedLabel()->GetText(), "MAX");
    for (const auto& label : button->UpgradeRequirementLabels()) EXPECT_FALSE(label->GetObject()->IsActive());
    // Pressing a button at its maximum must not raise the level, which the save confirms.
    button->ButtonPressed();
    EXPECT_EQ(SaveManager::I->Game()->GetRefineryUpgrade(RefineryType::Wood)->GetProgressLevel(), 0);
}

}  // namespace
