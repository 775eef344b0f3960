/*
 * Keeps the unlocked pets, the pet that follows the player and the state of the temporary one.
 * Equipping is separate from unlocking, so a temporary pet can be current without being in the
 * unlocked list. Initialize subscribes a check to the next level load, which takes away a current
 * pet that isn't unlocked once the temporary time is over. Changes of the current pet go through
 * EquipPet, which marks the record and raises the event; only Migrate clears it silently.
 */
#include "persistence/records/pet_save.h"

#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace {

/// Offline the running server time counts from 1970, so the temporary pet's clock is then the device's, for its
/// activation as for its time left: one activated offline no longer ends the moment it comes.
std::int64_t PetClockNow() {
    return GameManager::I->InternetIsOn() ? GameManager::I->CurrentServerTime() : DateTime::UtcNow().ToUnixSeconds();
}

}  // namespace

void PetSaveRecord::Describe(Fields& fields) {
    fields("id", id);
}

void TemporaryPetSave::Describe(Fields& fields) {
    fields("a", petActivationEpochTime);
    fields("b", usedPickupIndexes);
    fields("c", freeActivationCount);
}

void PetSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("c", _currentPetId);
    fields("a", _unlockedPetRecords);
    fields("b", _temporaryPetSave);
}

std::string PetSaveRecord::ToString() const {
    return "PetSaveRecord { id = " + id + " }";
}

void TemporaryPetSave::ActivatePet() {
    // The count stops at the configured number, but the activation itself goes ahead regardless.
    if (freeActivationCount < Remotes::Config().petFreeActivationCount) ++freeActivationCount;
    petActivationEpochTime = PetClockNow();
    SaveManager::I->GetPetSave()->Save(true);
}

void TemporaryPetSave::SetPickupUsed(int id) {
    if (AppendOnce(usedPickupIndexes, id)) SaveManager::I->GetPetSave()->Save(true);
}

// For an activation at 1000 and a duration of 300, a clock of 1100 gives 1000 + (300 - 1100) = 200
// seconds. A pet that was never activated has time 0 and so comes out far below zero.
int TemporaryPetSave::GetRemainingTime() const {
    return SaturatingSum(petActivationEpochTime, Remotes::Config().petActiveDuration - PetClockNow());
}

void PetSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // An imported record is initialised twice.
    EventManager::Events.LevelLoaded.RemoveOwner(this);
    EventManager::Events.LevelLoaded.Add(this, &PetSave::CheckTemporaryPetOnLevelLoad);
}

void PetSave::Migrate(std::string_view) {
    // Only a save without a version goes on. It loses its current pet, and the temporary state is
    // reset only if the pet named here was in the unlocked list.
    if (!SavedVersion().value_or("").empty()) return;
    _currentPetId.clear();
    if (RemoveFirst(_unlockedPetRecords, {CLOUDY_ID})) _temporaryPetSave = {};
}

void PetSave::CheckTemporaryPetOnLevelLoad() {
    // The check runs once per Initialize: it unsubscribes itself, so a pet whose time ends later
    // isn't removed by further level loads.
    EventManager::Events.LevelLoaded.RemoveOwner(this);
    if (_temporaryPetSave.GetRemainingTime() < 1 && (!IsPetEquipped() || !IsPetUnlocked(_currentPetId)))
        DeletePet(_currentPetId);
}

void PetSave::UnlockPet(const std::string& id, bool equip) {
    const bool added = AppendOnce(_unlockedPetRecords, {id});
    if (equip) EquipPet(id);
    // EquipPet has already marked the record; this covers a new pet that isn't equipped, and a
    // known one adds no mark.
    SaveIf(added);
}

void PetSave::EquipPet(const std::string& id) {
    _currentPetId = id;
    Save(true);
    EventManager::Events.OnCurrentPetChanged.Raise();
}

// The id is taken by value because the level-load check passes _currentPetId itself. UnequipPet
// empties that member, and a reference would then look for an empty id in the unlocked list.
void PetSave::DeletePet(std::string id) {
    if (IsCurrent(id)) UnequipPet();
    RemoveFirst(_unlockedPetRecords, {id});
    Save(true);
}

std::optional<PetSaveRecord> PetSave::GetPetSaveRecord(const std::string& id) const {
    const PetSaveRecord record{id};
    return Holds(_unlockedPetRecords, record) ? std::optional(record) : std::nullopt;
}
