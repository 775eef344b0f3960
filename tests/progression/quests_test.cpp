/*
 * Runs the quest system inside a real test game: how difficulties are split, which quests are
 * drawn for the three slots, and how claims pay out into the prize chest. Most tests start from a
 * fixture that waits until the first quests are drawn, then call the managers and read results
 * back from the save records. Managers and saves are reached through global instances, so the game
 * has to be running first. Where an outcome depends on chance, the test scripts the random values
 * just before the call that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>

#include "app/application.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_reward_pop_up.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_collection.h"
#include "progression/quests/quest_generator.h"
#include "progression/quests/quest_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

using Qivra::QuestSystem::GrandPrizeController;
using Qivra::QuestSystem::QuestGenerator;
using Qivra::QuestSystem::QuestManager;
using Qivra::UI::PopUps::GrandPrizePopUps::GrandPrizeRewardPopUp;
using Status = QuestSave::QuestStatus;

namespace {

QuestSave& Quests() {
    return *SaveManager::I->Quests();
}

// The set folds equal names together, so a size of 3 proves three different quests, while slots
// with no quest all collapse into the single key "".
std::set<std::string> Keys() {
    std::set<std::string> keys;
    for (const auto& slot : Quests().CurrentQuests()) keys.insert(slot->name);
    return keys;
}

/// A new game on Zori, in play, with its first quests drawn.
class QuestRun : public testing::Test {
protected:
    // The remote text replaces the default as a whole, so a derived fixture that passes its own
    // has to repeat mainMenuActive.
    explicit QuestRun(std::string remote = R"({"mainMenuActive": 0})", std::optional<DateTime> date = {})
        : game{{.remote = std::move(remote), .date = date}} {}

    // The instance is tested before QuestsStarted() because the condition is polled while the
    // manager may not exist yet. Tests can then use the singletons without null checks.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        ASSERT_TRUE(game.RunUntil([] { return QuestManager::I && QuestManager::I->QuestsStarted(); }));
    }

    TestGame game;
};

}  // namespace

TEST(QuestGenerator, SplitsAPoolOfFiveToFifteenOverThreeSlotsOfOneToFive) {
    struct Case {
        float pool;  ///< The share of the pool's range that the first draw takes.
        int sum;
    };
    for (const Case& drawn : {Case{0, 5}, Case{1, 15}}) {
        // The first value picks the pool: 0 gives 5 and 1 gives 15. The three values of 0.5 serve
        // the draws that follow it.
        Random::Script({drawn.pool, 0.5f, 0.5f, 0.5f});
        const auto difficulties = QuestGenerator::GetQuestDifficulties();
        EXPECT_EQ(std::accumulate(difficulties.begin(), difficulties.end(), 0), drawn.sum);
        // Three slots of at least 1 that sum to 5 leave at most 5 - 1 - 1 = 3 for one slot. A sum
        // of 15 fits only as 5 + 5 + 5.
        for (int difficulty : difficulties) EXPECT_TRUE(difficulty >= 1 && difficulty <= (drawn.sum == 5 ? 3 : 5));
    }
    // With no scripted values left, the 500 draws below check the bounds instead of exact sums.
    Random::Script({});
    for (int draw = 0; draw < 500; ++draw) {
        const auto difficulties = QuestGenerator::GetQuestDifficulties();
        const int sum = std::accumulate(difficulties.begin(), difficulties.end(), 0);
        ASSERT_TRUE(sum >= 5 && sum <= 15) << sum;
        for (int difficulty : difficulties) ASSERT_TRUE(difficulty >= 1 && difficulty <= 5) << difficulty;
    }
}

TEST_F(QuestRun, DrawsThreeDifferentQuestsOfUnlockedPlanetsAndRedrawsKeepTheirPeriod) {
    for (int draw = 0; draw < 20; ++draw) {
        const std::set<std::string> keys = Keys();
        ASSERT_EQ(keys.size(), 3u);
        for (const std::string& key : keys) {
            // Zori offers one hunt and four deliveries here, so three different quests include at
            // least two deliveries.
            EXPECT_TRUE(key == "HuntGrunt" || key == "DeliverWood" || key == "DeliverRock" || key == "DeliverPlank" ||
                        key == "DeliverBrick")
                << key << " is not of Zori";
        }
        // Passing false makes this a manual redraw, which adds one to the reroll count; twenty
        // passes give the 20 expected below.
        QuestManager::I->GenerateQuests(false);
    }
    const std::int64_t epoch = Quests().QuestsGeneratedEpochTime();
    EXPECT_GT(epoch, 0);
    EXPECT_EQ(Quests().UsedRerollCount(), 20) << "a manual redraw counts and keeps the period";
    // Passing true stands for a new period, and the reroll count goes from 20 back to 0.
    QuestManager::I->GenerateQuests(true);
    EXPECT_EQ(Quests().UsedRerollCount(), 0);
}

namespace {

/// Zori with only two deliveries and its one hunt allowed: three keys for three slots.
class NarrowedQuests : public QuestRun {
protected:
    // The list is deliberately untidy: split at the semicolons it has two blank pieces, and the
    // test expects just DeliverWood and DeliverRock to come out of it.
    NarrowedQuests() : QuestRun(R"({"mainMenuActive": 0, "availableDeliveryQuests": " ;DeliverWood; ;DeliverRock"})") {}
};

}  // namespace

TEST_F(NarrowedQuests, ASlotWhoseTypeHasRunOutTakesTheOtherTypeAndWithNoneLeftTheSlotsStay) {
    for (int draw = 0; draw < 20; ++draw) {
        // The first pass sees the draw made at start-up, later ones the slots after a redraw. With
        // a single hunt key, two of the slots have to be deliveries whatever types were picked for
        // them.
        ASSERT_EQ(Keys(), (std::set<std::string>{"DeliverRock", "DeliverWood", "HuntGrunt"}));
        QuestManager::I->GenerateQuests(false);
    }
}

namespace {

/// Two keys for three slots.
class TooFewQuests : public QuestRun {
protected:
    // The remote list narrows deliveries alone, so HuntGrunt remains as the second key.
    TooFewQuests() : QuestRun(R"({"mainMenuActive": 0, "availableDeliveryQuests": "DeliverWood"})") {}
};

}  // namespace

TEST_F(TooFewQuests, ADrawThatCannotFillEverySlotLeavesTheSavedSlotsAsTheyWere) {
    // The draw at start-up has already failed, so the period still has its unset value of -1 and
    // the slots have no names.
    EXPECT_EQ(Quests().QuestsGeneratedEpochTime(), -1);
    EXPECT_EQ(Keys(), (std::set<std::string>{""}));
    // This redraw fails as well. It must not use up a reroll, and it must not leave some slots
    // filled and others empty.
    QuestManager::I->GenerateQuests(false);
    EXPECT_EQ(Quests().UsedRerollCount(), 0);
    EXPECT_EQ(Keys(), (std::set<std::string>{""}));
    const auto warnings = game.TakeWarnings();
    EXPECT_TRUE(std::ranges::any_of(
        warnings, [](const std::string& text) { return text.find("No quest left") != std::string::npos; }));
}

TEST_F(QuestRun, ADeliveryCountsWhatIsOwnedAndItsClaimHandsItInForTokensAndChestPointsOnce) {
    QuestManager& manager = *QuestManager::I;
    QuestManager::I->StartQuests();
    const auto& slots = Quests().CurrentQuests();
    // A delivery is sure to be found, since Zori has one hunt and the three quests differ. The
    // iterator points into the live save, so later reads through it show the current status.
    const auto delivery = std::ranges::find_if(
        slots, [](const auto& slot) { return slot->questType == Qivra::Data::Quests::QuestType::Delivery; });
    ASSERT_NE(delivery, slots.end());
    const int index = static_cast<int>(delivery - slots.begin());
    const auto quest = manager.QuestCollection()->GetDeliveryQuestByKey((*delivery)->name);
    const ResourceType kind = quest->ResourceType();
    const int requirement = manager.GetQuestRequirement(index);
    ASSERT_GT(requirement, 0);
    ResourceSave& resources = *SaveManager::I->Resources();
    // Later amounts are compared with this baseline, so the test does not depend on what a new
    // game starts with.
    const int owned = resources.GetResourceAmount(kind);

    manager.ClaimQuest(index);
    EXPECT_EQ((*delivery)->status, Status::InProgress) << "an unfinished quest cannot be claimed";

    // With nothing owned and a requirement of 10, the steps go 17 (completed), 9 (reopened) and 17
    // (completed again). The claim then hands in 10 and leaves 7.
    resources.AddResource(kind, requirement + 7, {.save = true, .refresh = true});
    EXPECT_EQ((*delivery)->status, Status::Completed);
    resources.AddResource(kind, -8, {.save = true, .refresh = true});
    EXPECT_EQ((*delivery)->status, Status::InProgress) << "spending below the requirement reopens it";
    resources.AddResource(kind, 8, {.save = true, .refresh = true});

    const int tokens = resources.GetResourceAmount(ResourceType::Token);
    const int points = Quests().GrandPrizePoints();
    const int reward = manager.GetQuestReward(index);
    // Difficulty runs from 1 to 5 and is shifted by one to index the table: difficulty 4 pays 5
    // tokens. A value outside that range makes at() throw.
    EXPECT_EQ(reward, std::vector<int>({1, 2, 3, 5, 10}).at((*delivery)->difficulty - 1));
    manager.ClaimQuest(index);
    // The second claim finds the slot already claimed; the sums below hold only if resources,
    // tokens, points and the statistic changed once.
    manager.ClaimQuest(index);
    EXPECT_EQ((*delivery)->status, Status::Claimed);
    EXPECT_EQ(resources.GetResourceAmount(kind), owned + 7);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Token), tokens + reward);
    // Chest points grow by the difficulty itself, not by the token reward: a quest of difficulty 5
    // gives 10 tokens but 5 points.
    EXPECT_EQ(Quests().GrandPrizePoints(), points + (*delivery)->difficulty);
    EXPECT_EQ(SaveManager::I->StatSave()->GetStatisticValue(StatisticType::Quests), 1);

    // Starting the quests again, as the quest screen does when it opens, leaves a claimed slot claimed.
    manager.StartQuests();
    EXPECT_EQ((*delivery)->status, Status::Claimed);
    manager.ClaimQuest(index);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Token), tokens + reward);
}

TEST_F(QuestRun, ASlotThatWasNeverDrawnCountsNothingAndCannotBeClaimed) {
    // A default-constructed record takes the place of the drawn one, with no quest name for the
    // manager to look up.
    Quests().CurrentQuests().at(1) = MakeShared<QuestSave::QuestProgress>();
    QuestManager& manager = *QuestManager::I;
    EXPECT_FALSE(manager.HasQuest(1));
    EXPECT_EQ(manager.GetQuestRequirement(1), 0);
    // The requirement of an empty slot is 0, which any progress would meet. Both calls must
    // therefore stop at the missing quest, or the slot would complete and become claimable.
    manager.ProgressQuest(1, 50);
    manager.ClaimQuest(1);
    EXPECT_EQ(Quests().CurrentQuests().at(1)->progress, 0);
    EXPECT_EQ(Quests().CurrentQuests().at(1)->status, Status::InProgress) << "the status of an empty slot";
    EXPECT_FALSE(manager.QuestShouldBeVisible(1));
}

TEST_F(QuestRun, TheChestKeepsThePointsAboveItsRequirementStartsItsCoolDownAndBoostsOneOfItsLines) {
    GrandPrizeController& chest = *QuestManager::I->GrandPrizeController();
    const int requirement = chest.GeneratedReward().PointRequirement;
    ASSERT_EQ(requirement, 15) << "the first chest is the tutorial pool's";
    // That makes 22 points; the claim takes 15 and carries 7 over to the next chest.
    chest.AddPoints(requirement + 7);
    ASSERT_TRUE(chest.Claimable());

    ResourceSave& resources = *SaveManager::I->Resources();
    // Plain auto copies the lines, so they stay as they were whatever the claim does to the
    // generated reward.
    const auto lines = chest.GeneratedReward().Resources;
    ASSERT_EQ(lines.size(), 3u);
    std::vector<int> before;
    // One balance per line is enough only while the three lines pay different resources; two lines
    // of the same kind would add up and miss the sums below.
    for (const ResourceInfo& line : lines) before.push_back(resources.GetResourceAmount(line.resourceType));

    chest.ClaimReward();
    EXPECT_EQ(Quests().GrandPrizePoints(), 7);
    EXPECT_EQ(chest.TimeLeft(), Remotes::Config().grandPrizeCooldown);
    EXPECT_FALSE(chest.Claimable());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(resources.GetResourceAmount(lines[i].resourceType), before[i] + lines[i].amount);
    }

    // The scripted 1 is the top of the range and selects index 2 of the three lines.
    Random::Script({1});  // the last line
    chest.BoostReward();
    EXPECT_EQ(chest.CurrentReward().BoostRewardIndex, 2) << "without prestige or a home item, lines count from 0";
    // The claim paid this line once and the boost pays the same amount again: a line of 5 ends 10
    // above its balance. The first line stays at its single payment.
    EXPECT_EQ(resources.GetResourceAmount(lines[2].resourceType), before[2] + 2 * lines[2].amount);
    EXPECT_EQ(resources.GetResourceAmount(lines[0].resourceType), before[0] + lines[0].amount);
}

/// The same game in a year after 2038, when server seconds no longer fit in 32 bits.
class QuestRunAfter2038 : public QuestRun {
protected:
    QuestRunAfter2038() : QuestRun(R"({"mainMenuActive": 0})", LaunchOptions::ParseDate("2040-03-05")) {}
};

TEST_F(QuestRunAfter2038, AClaimedChestWaitsItsWholeCoolDown) {
    // Guards the premise: if the launch date did not reach the server clock, the checks below
    // would pass without leaving the 32-bit range.
    ASSERT_GT(GameManager::I->ServerEpochTime(), std::numeric_limits<std::int32_t>::max());
    GrandPrizeController& chest = *QuestManager::I->GrandPrizeController();
    // Twice the requirement leaves a full requirement's worth of points after the claim, so the
    // cool-down is what is being tested rather than a lack of points.
    chest.AddPoints(2 * chest.GeneratedReward().PointRequirement);
    ASSERT_TRUE(chest.Claimable());
    chest.ClaimReward();
    // Seconds cut to 32 bits on their way into the save would differ from the server time here.
    EXPECT_EQ(Quests().GrandPrizeClaimedEpoch(), GameManager::I->ServerEpochTime());
    EXPECT_EQ(chest.TimeLeft(), Remotes::Config().grandPrizeCooldown);
    EXPECT_FALSE(chest.Claimable());
}

TEST_F(QuestRun, OfflineTheChestCannotBeClaimedSoItsCoolDownCannotBeLost) {
    GrandPrizeController& chest = *QuestManager::I->GrandPrizeController();
    chest.AddPoints(chest.GeneratedReward().PointRequirement);
    // Being claimable first shows that the refusal below comes from the lost connection and not
    // from missing points.
    ASSERT_TRUE(chest.Claimable());
    game.Services().runtime.SetReachable(false);
    // The game has to run on before it notices the change, so the test waits for the manager's own
    // flag.
    ASSERT_TRUE(game.RunUntil([] { return !GameManager::I->InternetIsOn(); }, 5));
    EXPECT_FALSE(chest.Claimable());
}

TEST_F(QuestRun, AVipClaimIsBoostedAtOnceAndItsPopupOffersOnlyTheBoostShow) {
    // The status has to be set before the claim sequence, which reads it to decide on the
    // immediate boost.
    SaveManager::I->Game()->SetVipActivated(true);
    GrandPrizeController& chest = *QuestManager::I->GrandPrizeController();
    chest.AddPoints(chest.GeneratedReward().PointRequirement);
    ResourceSave& resources = *SaveManager::I->Resources();
    const auto lines = chest.GeneratedReward().Resources;
    std::vector<int> before;
    for (const ResourceInfo& line : lines) before.push_back(resources.GetResourceAmount(line.resourceType));

    Random::Script({0});  // the first line
    Qivra::QuestSystem::RunGrandPrizeClaimSequence(chest);
    // Claim and boost have both been paid when the sequence call returns, before the popup is
    // waited for.
    EXPECT_EQ(resources.GetResourceAmount(lines[0].resourceType), before[0] + 2 * lines[0].amount);
    EXPECT_EQ(resources.GetResourceAmount(lines[1].resourceType), before[1] + lines[1].amount);

    const auto opened = [] {
        // Find yields nothing until the popup exists, hence the check before Opened().
        const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::GrandPrizeRewardPopUp);
        return popUp && popUp->Opened();
    };
    ASSERT_TRUE(game.RunUntil(opened, 5));
    const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::GrandPrizeRewardPopUp).As<GrandPrizeRewardPopUp>();
    game.Advance(1);
    popUp->OpenChest();
    game.Advance(3);
    const auto shown = [&](const std::string& name) {
        // Passing true includes inactive nodes, so a hidden node is found and reported as hidden.
        // A name that is absent fails the test instead of passing for hidden.
        for (const auto& node : popUp->GetObject()->GetComponentsInChildren<Transform>(true)) {
            if (node->Name() == name) return node->ActiveInHierarchy();
        }
        ADD_FAILURE() << "no node " << name;
        return false;
    };
    EXPECT_TRUE(shown("vipBoost"));
    EXPECT_FALSE(shown("adBoost"));
    EXPECT_EQ(resources.GetResourceAmount(lines[0].resourceType), before[0] + 2 * lines[0].amount)
        << "the boost show grants nothing more";
}
