/*
 * Plays the started game to check that timers survive a scene restart and that time spent in an
 * advertisement is given back. Each test waits until the game runs and its clock is available,
 * creates a timer through the supervisor, then compares the timer with the saved records. The
 * device clock can be moved by itself, but the game needs some frames afterwards to notice.
 */
#include <gtest/gtest.h>

#include "foundation/clock/satellite.h"
#include "foundation/clock/supervisor.h"
#include "foundation/clock/timer_repository.h"
#include "persistence/records/game_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"

namespace {

using namespace Vornack::Clockwork::Timers;

// The manager is tested first because this is polled during start and restart, when there may be
// none.
bool ClockAvailable() {
    return GameManager::I && GameManager::I->satellite->Available();
}

// The two events mark the start and end of the advertisement; the game keeps running in between
// for the given seconds.
void WatchAdvertisement(TestGame& game, double seconds) {
    Remotes::OnRewardedCalled.Raise();
    game.Advance(seconds);
    Remotes::OnRewardedClosed.Raise();
}

TEST(TimersInGame, ATimerIsStoredOnceAndCompletesAfterASceneRestart) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted() && game.RunUntil(ClockAvailable));
    const auto made = GameManager::I->supervisor->Create({TimerId{"kiln"}, 90});
    // Leaves 60 of the 90 seconds, which the jump of the device clock further down uses up.
    GameManager::I->supervisor->Skip(made, TimeSpan::FromSeconds(30));
    EXPECT_EQ(SaveManager::I->Game()->Timers().size(), 1u);

    const Ref<GameManager> before = GameManager::I;
    before->RestartScene();
    // Waiting for the old manager to be gone comes first, since otherwise the game before the
    // restart would meet the condition at once.
    ASSERT_TRUE(game.RunUntil([&] { return !before && TestGame::GameStarted() && ClockAvailable(); }));
    Qivra::Clockwork::TimerRepository& repository = *AssetManager::Repositories().timerRepository;
    const auto restored = repository.Get({"kiln"});
    // The supervisor must hold exactly the object the repository returns, so the restart neither
    // lost nor doubled the timer.
    ASSERT_EQ(GameManager::I->supervisor->Timers(), std::vector{restored});
    EXPECT_FALSE(restored->Completed());

    DeviceClock::Advance(TimeSpan::FromSeconds(60));
    game.Advance(0.3);
    EXPECT_NE(SaveManager::I->Game()->Timers().at(0).completedAt, 0);
    // Disposing removes the saved record, while the repository still returns the same object for
    // the id.
    GameManager::I->supervisor->Dispose(restored);
    EXPECT_TRUE(SaveManager::I->Game()->Timers().empty());
    EXPECT_EQ(repository.Get({"kiln"}), restored);
}

TEST(TimersInGame, AnAdvertisementCostsNoTimerOrBonusAnyTime) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilStarted() && game.RunUntil(ClockAvailable));
    GameSave& save = *SaveManager::I->Game();
    PetSave& pets = *SaveManager::I->GetPetSave();
    // Far enough ahead that the bonus cannot run out during the test.
    const std::int64_t finish = GameManager::I->CurrentServerTime() + 600;
    save.SetBonusModifierKey("Speed");
    save.SetBonusModifierFinishTime(finish);
    pets.EquipPet(PetSave::CLOUDY_ID);
    pets.GetTemporaryPetSave().ActivatePet();
    const std::int64_t activation = pets.GetTemporaryPetSave().petActivationEpochTime;
    const auto timer = GameManager::I->supervisor->Create({{}, 60, TimerSettings::Pausable});

    WatchAdvertisement(game, 2.6);
    EXPECT_NEAR(timer->PauseDuration().TotalSeconds(), 2.6, 0.1);
    // The timer pauses for the exact 2.6 seconds, but these times are kept in whole seconds and
    // move by 3.
    EXPECT_EQ(save.BonusModifierFinishTime(), finish + 3);
    EXPECT_EQ(pets.GetTemporaryPetSave().petActivationEpochTime, activation + 3);

    save.SetBonusModifierKey("");
    pets.UnlockPet(PetSave::CLOUDY_ID, true);
    // With the bonus key changed, the pet unlocked and the services out of reach, a second
    // advertisement must move none of the three values. The steps let the game notice the change
    // first.
    game.Services().runtime.SetReachable(false);
    game.Step(2);
    WatchAdvertisement(game, 2);
    EXPECT_NEAR(timer->PauseDuration().TotalSeconds(), 2.6, 0.1);
    EXPECT_EQ(save.BonusModifierFinishTime(), finish + 3);
    EXPECT_EQ(pets.GetTemporaryPetSave().petActivationEpochTime, activation + 3);
}

}  // namespace
