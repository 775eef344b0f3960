/*
 * Covers the side of the shell that faces the publisher: remote settings, advertisements and
 * analytics. Settings go in as JSON over built-in defaults, advertisements report back through
 * events and callbacks, and analytics reports are read back from the test services as JSON text.
 * Exact strings are compared on purpose, since key names, their order and the type of each value
 * are part of what is sent.
 */
#include "engine/data/data_node.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "shell/analytics/analytics_context.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/publisher/resource_ad_manager.h"
#include "shell_fixture.h"

namespace {

using Analytics::AnalyticsTracker;

class PublisherTest : public ShellTest {
protected:
    // Makes a callback that appends its text to the log, so one list shows the order of events and
    // callbacks together.
    Action<> Note(std::string what) {
        return Action<>::Unowned([this, what] { log.push_back(what); });
    }
    // Reads one field of the latest report with this event name. The parsed result is used without
    // a check, so the report has to exist.
    std::string Sent(std::string_view event, std::string_view parameter) {
        return (*ParseJson(services.analytics.Last(event)))[parameter].Text();
    }
    static void Give(ResourceType type, int amount) { SaveManager::I->Resources()->AddResource(type, amount, {}); }

    std::vector<std::string> log;
};

TEST_F(PublisherTest, RemoteValuesLieOverTheDefaults) {
    SetRemote(R"({"adTicketPrice": 9, "gatherSpeed": 1.5, "discordInviteLevel": "", "traderResetTime": "soon"})");
    EXPECT_EQ(Remotes::Config().adTicketPrice, 9);
    // An empty text is a value like any other and replaces the default.
    EXPECT_EQ(Remotes::Config().gatherSpeed, 1.5f);
    EXPECT_EQ(Remotes::Config().discordInviteLevel, "");
    // A text where a number belongs keeps the default and costs one error; the other values of the
    // same JSON still apply.
    EXPECT_EQ(Remotes::Config().traderResetTime, 86400);
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("traderResetTime")));
}

TEST_F(PublisherTest, DuringTheCooldownAnInterstitialClosesAtOnce) {
    Remotes::OnInterstitialCalled.Add(Note("called"));
    Remotes::OnInterstitialClosed.Add(Note("closed"));
    Remotes::SetInterstitialCooldown(50);
    // Nothing is shown and the result is false, yet both events and the action run before the call
    // returns. Callers can therefore continue their flow in the action in either case.
    EXPECT_FALSE(Remotes::ShowInterstitial("ad", Note("action")));
    EXPECT_THAT(log, ElementsAre("called", "closed", "action"));
    EXPECT_THAT(services.advertisements.Shown(), IsEmpty());

    Remotes::SetInterstitialCooldown(1);
    EXPECT_FALSE(Remotes::InterstitialAvailable("ad"));
    // The cooldown runs on while the game is paused.
    scene.AdvancePaused(1.1s);
    EXPECT_TRUE(Remotes::InterstitialAvailable("ad"));
}

TEST_F(PublisherTest, OnlyAFinishedAdvertisementRewards) {
    Remotes::OnRewardedClosed.Add(Note("closed"));
    for (const auto ending : {Platform::AdEnding::Close, Platform::AdEnding::Finish}) {
        services.advertisements.SetEnding(ending);
        Remotes::ShowRewarded("ad", Note("reward"), Note("nothing"));
        scene.Advance(6s);
    }
    // The closed event comes before the callback in both runs. An advertisement that was merely
    // closed leads to the second callback, not to the reward.
    EXPECT_THAT(log, ElementsAre("closed", "nothing", "closed", "reward"));
}

TEST_F(PublisherTest, AnyAdvertisementRestartsTheGatheringDelay) {
    Start(R"({"resourceAdDelay": 10})");
    ResourceAdManager pacing;
    pacing.Initialize();
    scene.Advance(8s);
    // Closing an advertisement after 8 of the 10 seconds starts the delay anew. Nine seconds later
    // it is still too early, though 17 have passed in all; at 11 it is over.
    Remotes::OnRewardedClosed.Raise();
    scene.AdvancePaused(9s);
    EXPECT_FALSE(pacing.InterstisialAvailable());
    scene.AdvancePaused(2s);
    EXPECT_TRUE(pacing.InterstisialAvailable());

    pacing.Clear();
    // After Clear the closing of an advertisement no longer restarts the delay.
    Remotes::OnInterstitialClosed.Raise();
    EXPECT_TRUE(pacing.InterstisialAvailable());
}

TEST_F(PublisherTest, TheContextListsEquipmentProgressAndResources) {
    Content::AddText("test/axe", "address: Axes/TestAxe.asset\nasset: ToolData\ntype: Axe\nlevel: 2");
    Start();
    // An empty id selects the first level and stores it as the current one, which is where the
    // level_key A comes from.
    LevelManager::I->GetLevelData("");
    Give(ResourceType::Wood, 5);
    // A resource with an amount of 0 is left out of the context, so Wood stands there alone.
    Give(ResourceType::Rock, 0);
    SaveManager::I->Items()->UnlockTool("TestAxe", ToolType::Axe, {});
    AnalyticsTracker::TrackAppStart();
    scene.Step(10);
    // The tool was authored with level 2 and is reported as 3: authored levels count from zero,
    // reported ones from one.
    EXPECT_EQ(Sent("app_start_context", "text2"),
              R"({"level_key":"A", "planet_name":"Loading screen", "axe_level":3, "milestone":1, "soft_currency":0, )"
              R"("hard_currency":0, "hex":0, "skin":"Stickman", "home_prestige":0, "Wood":5})");
}

TEST_F(PublisherTest, TheItemReportCarriesTheContextWithItsNumbersAsNumbers) {
    Start();
    AnalyticsTracker::TrackItem("TestAxe", ToolType::Axe, Platform::ItemSource::Free);
    scene.Step(10);
    const DataNode context = (*ParseJson(services.analytics.Last("item")))["context"];
    EXPECT_EQ(context["level_key"].Text(), "A");
    // A number is written without quotes, so this tells 1 from the text "1".
    EXPECT_EQ(WriteJson(context["milestone"]), "1");
    EXPECT_EQ(WriteJson(context["hard_currency"]), "0");
    EXPECT_EQ(context["skin"].Text(), "Stickman");
}

TEST_F(PublisherTest, CurrencyReportsFollowTheKindAndTheSign) {
    Start();
    Give(ResourceType::Coin, 200);
    AnalyticsTracker::TrackSoftIncome(ResourceType::Token, -30, "Shop");
    AnalyticsTracker::TrackSoftIncome(ResourceType::Token, 0, "Shop");
    AnalyticsTracker::TrackSoftIncome(ResourceType::Wood, -5, "Shop");
    // Of the three calls one leads to a token report: an amount of 0 is not reported, and Wood is
    // no token. The sign picks the event, and the amount keeps its minus.
    EXPECT_EQ(services.analytics.Count("tokens_outcome") + services.analytics.Count("tokens_income"), 1);
    EXPECT_THAT(services.analytics.Last("tokens_outcome"), HasSubstr(R"("int1":-30)"));

    AnalyticsTracker::TrackResourceMovement(ResourceType::Coin, -50, "Shop", true);
    // The total is the held amount with the movement taken back: 200 - (-50) = 250, the state
    // before the payment.
    EXPECT_EQ(Sent("resource_movement", "text1"),
              R"({"movement":"outcome","resource":"Coin","class":"soft_currency","amount":-50,"totalAmount":250,)"
              R"("source":"Shop","milestone_name":"","quest_name":""})");
}

TEST_F(PublisherTest, EventsKeepTheirWireFormat) {
    Start();
    // The destination comes first and the origin second, the reverse of their order in the report.
    AnalyticsTracker::TrackTravel("B", "A");
    AnalyticsTracker::TrackDeath(nullptr, AttackType::Melee);
    // A death by debuff is not reported, so the count stays at 1. The melee death has no attacker
    // and is put down to the world.
    AnalyticsTracker::TrackDeath(nullptr, AttackType::Debuff);
    Analytics::AnalyticsHomePlanet::TrackPrestigeReward("Resource", "Wood", 5);
    const auto& quests = SaveManager::I->Quests()->CurrentQuests();
    for (std::size_t i = 0; i < quests.size(); ++i) quests[i]->name = "q" + ToText(i);
    // A claimed quest is not part of the reroll, so q1 is missing from the list of names.
    quests.at(1)->status = QuestSave::QuestStatus::Claimed;
    Analytics::AnalyticsQuest::TrackQuestReroll();

    EXPECT_EQ(Sent("travel", "text1"), R"({"depature_planet":"PlanetA","arrival_planet":"PlanetB"})");
    EXPECT_EQ(services.analytics.Count("death"), 1);
    EXPECT_EQ(Sent("death", "text1"), "World");
    // The amount is sent here as text in quotes, unlike the plain numbers in the resource movement
    // report.
    EXPECT_EQ(Sent("prestige_reward_taken", "text1"), R"({"type":"Resource","name":"Wood","amount":"5"})");
    EXPECT_EQ(Sent("quest_reroll", "text1"), "q0,q2");
}

}  // namespace
