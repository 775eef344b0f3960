#include "shell/game/game_manager.h"

#include <gmock/gmock.h>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/shader_values.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/milestone_manager.h"
#include "shell/analytics/milestone_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/device_info.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"

namespace {

using testing::ElementsAre;

// Turns the main menu off, so that the game is in play once RunUntilStarted returns. With the
// default options it would still wait for StartGame.
const LaunchOptions STRAIGHT_INTO_PLAY{.remote = R"({"mainMenuActive": 0})"};

// Counts how often the event is raised from now on. The handler holds the counter by shared
// pointer, so it stays valid whether the test or the event bus lets go of it first.
std::shared_ptr<int> CountOf(SceneEvent<>& event) {
    auto count = std::make_shared<int>(0);
    event.Add(Action<>::Unowned([count] { ++*count; }));
    return count;
}

// Waits for a travel to finish in two steps. The lambda captures the present manager before the
// first frame runs and waits until that reference turns false, which means the old manager is
// destroyed; then the new one has to start. Without the first step the old, already started game
// could satisfy the second. Call it while the old manager still exists.
bool AwaitRestart(TestGame& game) {
    return game.RunUntil([before = GameManager::I] { return !before; }) && game.RunUntilStarted();
}

TEST(GameManager, AFreshStartUnlocksTheFirstLevelAndWaitsInTheMainMenu) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(LevelManager::CurrentLevelId(), "Level1");
    EXPECT_TRUE(SaveManager::I->Game()->LevelUnlocked("Level1"));
    EXPECT_EQ(GameManager::I->CurrentGameState(), GameState::MainMenu);
    EXPECT_FALSE(GameManager::I->GameStarted());

    const auto starts = CountOf(EventManager::Events.StartGameSequenceFinished);
    GameManager::I->StartGame();
    // The repeated call must change nothing: the finished event is raised once for both calls.
    GameManager::I->StartGame();
    EXPECT_EQ(*starts, 1);
}

// Half of the sequence is good, but a game that would lead to a planet that is not there plays the built-in one.
TEST(GameManager, AnUnusableLevelSequenceStartsOnTheBuiltInFirstLevelWithOneLine) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["Level2", "Nowhere"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // Dropping just the bad name would have left Level2 in first place. Level1 shows that the
    // remote sequence was set aside whole.
    EXPECT_EQ(LevelManager::CurrentLevelId(), "Level1");
    EXPECT_EQ(LevelManager::I->GetNextLevelId(), "Level2");
    // Running on gives a second read of the sequence the chance to log again; ElementsAre accepts
    // exactly one line.
    game.Advance(2);
    EXPECT_THAT(
        game.TakeErrors(),
        ElementsAre("Level sequence can't be used, the built-in one takes its place: there is no level Nowhere"));
}

// The id contains a step to a parent folder, so as a file name it would lead out of its own
// directory. It is refused with one error, and the start-up still completes.
TEST(GameManager, ARemoteInviteLevelThatIsNoSaveIdOpensNoFile) {
    TestGame game({.remote = R"({"discordInviteLevel": "../SaveData"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("discordInviteLevel is no save id: ../SaveData"));
}

TEST(GameManager, TravelDuringAWriteKeepsEverythingAndRenewsTheBus) {
    TestGame game(STRAIGHT_INTO_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const auto loads = CountOf(EventManager::Events.LevelLoaded);
    SaveManager::I->Game()->Save(true);
    // Begins writing the first state. The assertion below makes sure that the write is still under
    // way when the next changes arrive, otherwise the test would prove nothing about overlapping
    // saves.
    SaveManager::I->CheckSave();
    ASSERT_TRUE(SaveManager::I->Saving());

    SaveManager::I->Resources()->AddResource(ResourceType::Wood, 12,
                                             {.save = true, .refresh = true, .addToTotal = true});
    SaveManager::I->Game()->SetPreviousLevelSaveId("NoLongerThere");
    // This second request comes during the running write, and the travel follows at once. The
    // changed values must still be there after the restart.
    SaveManager::I->Game()->Save(true);
    GameManager::I->ChangeLevel("Level1", 0);
    ASSERT_TRUE(AwaitRestart(game));

    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 12);
    EXPECT_EQ(SaveManager::I->Game()->PreviousLevelSaveId(), "NoLongerThere");
    // The restart loads a level again, so a count of zero means that handlers added before the
    // travel no longer hang on the bus. Code that outlives a travel has to subscribe anew.
    EXPECT_EQ(*loads, 0);
    EXPECT_THAT(game.Services().advertisements.Shown(), ElementsAre("ad_interstitial_travel"));
    // The game has started twice by now, but the application once, and the report follows the
    // application.
    EXPECT_EQ(game.Services().analytics.Count("app_start_context"), 1);
}

// With no advertisement to show the travel's interstitial closes at once, while the scene is already on its way out:
// the no-ads offer must not open over it, to be taken away unanswered with the scene.
TEST(GameManager, ATravelWhoseInterstitialClosesAtOnceKeepsTheNoAdsOfferForLater) {
    TestGame game(STRAIGHT_INTO_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    game.Services().advertisements.SetEnding(Platform::AdEnding::None);
    GameManager::I->ChangeLevel("Level1", 0);
    ASSERT_TRUE(AwaitRestart(game));
    // Leaves time for a late offer to open and mark itself in the save.
    game.Advance(2);
    EXPECT_FALSE(SaveManager::I->Game()->ShowedNoAds());
}

TEST(GameManager, PausingHoldsALevelChangeAndHidesTheApplicationsPause) {
    TestGame game(STRAIGHT_INTO_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const auto appPauses = CountOf(EventManager::Events.OnAppPaused);
    // A scale other than 1 tells a restored scale from one that was merely reset to normal.
    Time::SetScale(2);
    GameManager::I->ChangeLevel("Level1", 0, 2);
    GameManager::I->Pause();
    // Pausing twice must not store the paused scale as the one to return to; after a single
    // Unpause the scale has to be 2 again.
    GameManager::I->Pause();
    // The application's own pause comes and goes while the game is already paused, and listeners
    // hear nothing of it.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    // Longer than the delay of 2 given to ChangeLevel, so the travel would have begun by now if
    // the pause did not hold it.
    game.Advance(3);
    EXPECT_EQ(*appPauses, 0);
    EXPECT_FALSE(GameManager::I->Restarting());

    GameManager::I->Unpause();
    EXPECT_EQ(Time::Scale(), 2);
    ASSERT_TRUE(AwaitRestart(game));
    // The scale belongs to the game that ended; the new one begins at normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(GameManager, ConnectivityFlipsOnlyWhenRequestsAndTheDeviceAgree) {
    TestGame game(STRAIGHT_INTO_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const auto lost = CountOf(EventManager::Events.OnInternetUnavailable);
    const auto regained = CountOf(EventManager::Events.OnInternetAvailable);

    // Requests fail but the device still reports a connection. One sign alone does not switch the
    // state.
    game.Services().runtime.SetRequestsFail(true);
    game.Advance(3);
    EXPECT_TRUE(GameManager::I->InternetIsOn());

    // Now both signs agree, so the loss is announced once, and the server time falls back to 0,
    // which stands for unknown.
    game.Services().runtime.SetReachable(false);
    game.Advance(4);
    EXPECT_EQ(*lost, 1);
    EXPECT_EQ(GameManager::I->ServerEpochTime(), 0);

    // Both signs have to turn good as well before the return is announced and the server time is
    // fetched again.
    game.Services().runtime.SetRequestsFail(false);
    game.Services().runtime.SetReachable(true);
    game.Advance(4);
    EXPECT_EQ(*regained, 1);
    EXPECT_NEAR(GameManager::I->CurrentServerTime(), DateTime::UtcNow().ToUnixSeconds(), 1);
}

TEST(GameManager, ALateFirstAnswerDoesNotSetTheServerTimeAhead) {
    TestGame game(STRAIGHT_INTO_PLAY);
    // Set before start-up, so that no request succeeds on the way and the server time is still
    // unknown after it.
    game.Services().runtime.SetRequestsFail(true);
    ASSERT_TRUE(game.RunUntilStarted());
    game.Advance(10);
    // Without a server time no reward is due, although a fresh save has one waiting as soon as the
    // time is known.
    EXPECT_EQ(GameManager::I->GetDailyRewards(), 0);

    game.Services().runtime.SetRequestsFail(false);
    game.Advance(2);
    // About ten seconds passed before the first answer. Adding that wait to the received time
    // would miss the tolerance of one second.
    EXPECT_NEAR(GameManager::I->CurrentServerTime(), DateTime::UtcNow().ToUnixSeconds(), 1);
}

TEST(GameManager, CountsDaysByTheServerTime) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted());
    const std::int64_t now = GameManager::I->ServerEpochTime();
    // The tolerance of 0.01 hours is 36 seconds, which covers the time that passes between the two
    // readings.
    EXPECT_NEAR(TimeSpan(GameManager::I->TicksTillMidnightFromEpoch(now)).TotalHours(), 12, 0.01);
    // For a moment one day back the midnight that follows it has already gone by, so the remaining
    // time is negative.
    EXPECT_LT(GameManager::I->TicksTillMidnightFromEpoch(now - 86400), 0);

    // The first reward is due without any waiting; the elapsed time counts once a reward has been
    // activated.
    EXPECT_EQ(GameManager::I->GetDailyRewards(), 1);
    SaveManager::I->Game()->SetDailyRewardActivated(true);
    constexpr int HOUR = 3600;
    // Rewards follow full spans of 24 hours since the last one, not changes of date: 23 hours give
    // 0, 47 hours give 47 / 24 = 1, and 48 hours give 2. The two cases ten seconds either side of
    // 24 hours pin the limit without depending on the exact second.
    for (const auto& [seconds, due] :
         {std::pair{23 * HOUR, 0}, {24 * HOUR - 10, 0}, {24 * HOUR + 10, 1}, {47 * HOUR, 1}, {48 * HOUR, 2}}) {
        SaveManager::I->Game()->SetDailyRewardEpochTime(now - seconds);
        EXPECT_EQ(GameManager::I->GetDailyRewards(), due) << seconds;
    }
}

TEST(GameManager, QueuedCoinReportsLeaveOneAFrame) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted());
    ResourceSave& resources = *SaveManager::I->Resources();
    resources.GoldIncomeTracker(5, "Mining");
    resources.GoldIncomeTracker(7, "Loot");
    // Two reports are queued before play begins. The first frame sends one and leaves one, and the
    // next two frames empty the queue.
    GameManager::I->StartGame();
    game.Step();
    EXPECT_EQ(resources.SoftCurrencyAnalyticEventDatas().size(), 1);
    game.Step(2);
    // A report that arrives after the queue ran empty waits for the next round: it is still there
    // after 29 seconds and gone after 31.
    resources.GoldIncomeTracker(5, "Mining");
    game.Advance(29);
    EXPECT_EQ(resources.SoftCurrencyAnalyticEventDatas().size(), 1);
    game.Advance(2);
    EXPECT_TRUE(resources.SoftCurrencyAnalyticEventDatas().empty());
}

TEST(GameManager, TheFirstTierComesFromTheRemoteDefaultAndIsStored) {
    TestGame game({.remote = R"({"graphicsDefaultSetting": 1})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The remote setting counts from one and the stored index from zero, so 1 becomes tier 0, the
    // low one.
    EXPECT_EQ(SaveManager::I->Settings()->QualityTierIndex(), 0);
    EXPECT_EQ(Quality::Current().targetFrameRate, 30);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 1.0f / 30);
    EXPECT_NEAR(Screen::RenderScale(), 0.8, 0.01);
    EXPECT_TRUE(ShaderGlobals().KeywordEnabled("LOW_GRAPHICS"));

    const auto changes = CountOf(EventManager::Events.QualityChanged);
    // Applying the tier already in use, with false as the second argument, raises no event.
    GameManager::I->ApplyQualityTier(0, false);
    EXPECT_EQ(*changes, 0);
    // An index past the end is brought down to the highest tier, so 7 gives 2.
    GameManager::I->ApplyQualityTier(7, false);
    EXPECT_EQ(Quality::Current().level, 2);
    EXPECT_EQ(Quality::Current().targetFrameRate, 60);
}

TEST(GameManager, EachTierDrawsItsShareOfTheResolutionAndFogAtTheRemoteFrameRate) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "graphicsTargetFrameRate": 45})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<Camera> camera = CameraManager::I->WorldCamera()->GetCamera();
    GameManager::I->ApplyQualityTier(2, true);
    // Lets the fog settle, because the far plane measured next is the full distance that the
    // shares below refer to.
    game.Advance(5);
    const float fullFar = camera->farClip;

    // The high tier takes its multiplier away, which leaves the low tier's settled fog until a forced update.
    struct Case {
        int tier;
        // The first is the share of the render resolution, the second that of the far plane in
        // fullFar.
        float share, fogShare;
        bool low, medium;
    };
    // The order of the cases matters. Tier 2 comes right after tier 0, so its fog share is the 0.8
    // left behind by that tier, while its resolution is already back at 1.
    for (const Case& tier :
         {Case{1, 0.9f, 0.9f, false, true}, {0, 0.8f, 0.8f, true, false}, {2, 1, 0.8f, false, false}}) {
        GameManager::I->ApplyQualityTier(tier.tier, true);
        game.Step();
        EXPECT_NEAR(Screen::RenderScale(), tier.share, 0.001) << tier.tier;
        EXPECT_NEAR(camera->farClip, fullFar * tier.fogShare, fullFar * 0.001) << tier.tier;
        EXPECT_EQ(ShaderGlobals().KeywordEnabled("LOW_GRAPHICS"), tier.low) << tier.tier;
        EXPECT_EQ(ShaderGlobals().KeywordEnabled("MEDIUM_GRAPHICS"), tier.medium) << tier.tier;
        // The remote rate replaces the tiers' own rates, such as 30 for the low and 60 for the
        // high one, and the physics step follows it.
        EXPECT_EQ(Quality::Current().targetFrameRate, 45) << tier.tier;
        EXPECT_FLOAT_EQ(Time::FixedDelta(), 1.0f / 45) << tier.tier;
    }
    CameraManager::I->WorldCamera()->UpdateFog(true);
    EXPECT_NEAR(camera->farClip, fullFar, fullFar * 0.001);
}

TEST(GameManager, DrawsWithoutMultisamplingFromTheFirstFrameAndAsksForTheDevicesNameOnlyToChooseTheFirstTier) {
    // The quality settings are global and may hold what an earlier test left, so the zero checked
    // below must come from this game's first frame.
    Quality::Current() = {};
    TestGame game;
    int asked = 0;
    // The name comes from a callback that counts its calls, so the test sees when the name is
    // really fetched.
    game.Services().device.AskGraphicsDeviceNameOf([&asked] {
        ++asked;
        return std::string("Mali-T830");
    });
    game.Step();
    EXPECT_EQ(Quality::Current().antiAliasing, 0);
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SaveManager::I->Settings()->QualityTierIndex(), static_cast<int>(QualityTierType::Low));
    // Reading the name again gives the stored text; the count stays at 1.
    EXPECT_EQ(game.Services().device.GraphicsDeviceName(), "Mali-T830");
    EXPECT_EQ(asked, 1);
}

TEST(GameManager, AMilestoneMovesTheFurthestPointOnlyForwards) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted());
    const GameSave& save = *SaveManager::I->Game();
    const int counted = save.MilestoneIndex();
    const std::string first = MilestoneManager::I->TrackersName().at(0);
    // Two trackers are authored: one carries a listed milestone name and may repeat, the other has
    // no name and counts once.
    Content::AddText("test/milestones", "MilestoneTracker: {milestoneName: " + first +
                                            "}\nMilestoneTracker#unlisted: {trackOnlyOnce: true}");
    for (const auto& tracker : Instantiate(Assets::GetTemplate("test/milestones"))->GetComponents<MilestoneTracker>()) {
        tracker->TrackMilestone();
        tracker->TrackMilestone();
    }
    game.Step(10);
    // Four calls add three: two from the repeating tracker and one from the tracker marked
    // trackOnlyOnce.
    EXPECT_EQ(save.MilestoneIndex(), counted + 3);
    // The first listed milestone sits at index 0, so the next is 1. Reaching it a second time does
    // not move the point further.
    EXPECT_EQ(save.NextMilestoneIndex(), 1);
    EXPECT_EQ(game.Services().analytics.Count("mission_completed_state"), 2);
    EXPECT_EQ(game.Services().analytics.Count("level_started"), 1);
}

TEST(DeviceInfo, AnyWeaknessMakesTheTierLow) {
    const auto tier = [](int memory, int graphicsMemory, const char* gpu, int apiLevel) {
        return DeviceInfo::QualityTier({.apiLevel = apiLevel,
                                        .systemMemoryMegabytes = memory,
                                        .graphicsMemoryMegabytes = graphicsMemory,
                                        .graphicsDeviceName = gpu});
    };
    // This row stands exactly on the limits and still counts as high. The rows below change one
    // value each, by a single step for the memory sizes and the API level, so a failure points at
    // one condition.
    EXPECT_EQ(tier(2048, 768, "Fast", 28), QualityTierType::High);
    EXPECT_EQ(tier(2047, 768, "Fast", 28), QualityTierType::Low);
    EXPECT_EQ(tier(2048, 767, "Fast", 28), QualityTierType::Low);
    EXPECT_EQ(tier(2048, 768, "Mali-T830", 28), QualityTierType::Low);
    EXPECT_EQ(tier(2048, 768, "Fast", 27), QualityTierType::Low);
}

}  // namespace
