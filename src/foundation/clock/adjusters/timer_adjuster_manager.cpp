/*
 * Keeps timed bonuses from losing the time that an advertisement takes. Each module notes at the
 * start whether its bonus is running, and acts at the end only if it was. Golden tools get their
 * noted seconds back, while the pet and the booster have a saved time moved later by the
 * advertisement's length.
 */
#include "foundation/clock/adjusters/timer_adjuster_manager.h"

#include "characters/inventory/player_inventory.h"
#include "characters/pets/pet.h"
#include "foundation/clock/adjusters/ad_stop_watch.h"
#include "persistence/records/game_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace TimerAdjuster {

void TimerAdjusterModule::Initialize(Ref<ADStopWatch> stopWatch) {
    _stopWatch = stopWatch;
    _stopWatch->OnAdStarted.Add(this, &TimerAdjusterModule::OnAdStarted);
    _stopWatch->OnAdEnded.Add(this, &TimerAdjusterModule::OnAdEnded);
}

void TimerAdjusterModule::Teardown() {
    // Lets a module that was never initialised be torn down.
    if (!_stopWatch) return;
    _stopWatch->OnAdStarted.RemoveOwner(this);
    _stopWatch->OnAdEnded.RemoveOwner(this);
}

void GoldenToolTimerAdjuster::OnAdStarted() {
    _secondsLeftPrevious = SaveManager::I->Time()->GoldenToolSecondsLeft();
}

// The length is not needed: tools with 30 seconds left at the start get 30 again, however long the
// advertisement was.
void GoldenToolTimerAdjuster::OnAdEnded(int) {
    if (_secondsLeftPrevious <= 0) return;
    if (const auto inventory = PlayerInventory::Current()) inventory->EnableGoldenTools(_secondsLeftPrevious, false);
}

void PetTimerAdjuster::OnAdStarted() {
    _petActive = SaveManager::I->GetPetSave()->IsPetEquipped();
}

void PetTimerAdjuster::OnAdEnded(int adDurationSeconds) {
    PetSave& pets = *SaveManager::I->GetPetSave();
    // An unlocked pet is left alone, since it is not on loan.
    if (!_petActive || pets.IsPetUnlocked(pets.CurrentPetId())) return;
    // A later activation means a later end: a pet activated at 1000 counts as activated at 1020
    // after a 20-second advertisement.
    pets.GetTemporaryPetSave().petActivationEpochTime += adDurationSeconds;
    pets.Save(true);
    const Ref<Level> level = LevelManager::CurrentLevel;
    // Comes after the change to the save, so the new activation time is in place when the timer
    // starts.
    if (const Ref<Pets::Pet> pet = level ? level->GetPet() : nullptr) pet->StartTimer();
}

void BoosterModifierTimerAdjuster::OnAdStarted() {
    _boosterActive = !SaveManager::I->Game()->BonusModifierKey().empty();
}

void BoosterModifierTimerAdjuster::OnAdEnded(int adDurationSeconds) {
    if (!_boosterActive) return;
    GameSave& game = *SaveManager::I->Game();
    game.SetBonusModifierFinishTime(game.BonusModifierFinishTime() + adDurationSeconds);
    game.Save(true);
    // Raised last, so that listeners find the new finish time already set.
    EventManager::Events.OnBoosterWheelTimerAdjusted.Raise();
}

void TimerAdjusterManager::Initialize(Ref<ADStopWatch> stopWatch) {
    _goldenToolTimerAdjuster.Initialize(stopWatch);
    _petTimerAdjuster.Initialize(stopWatch);
    _boosterTimerAdjuster.Initialize(stopWatch);
}

void TimerAdjusterManager::Teardown() {
    _goldenToolTimerAdjuster.Teardown();
    _petTimerAdjuster.Teardown();
    _boosterTimerAdjuster.Teardown();
}

}  // namespace TimerAdjuster
