/*
 * Keeps the saved state of level elements such as refineries, construction sites, spawners, mounts
 * and resource nodes, with a separate collection for each kind. The getters create a missing
 * record, so even a read can add one. Refineries hold most of the logic: products are queued,
 * SetRefiningStarted notes the start and the count, GetRemainingTime derives what is left from
 * those, and the dequeue methods take from the head of the queue. Refining times use the server
 * clock, while previousRefinedTime holds local DateTime ticks.
 */
#include <algorithm>

#include "engine/core/date_time.h"
#include "persistence/records/level_save.h"
#include "persistence/stored_values.h"
#include "shell/game/game_manager.h"

namespace {

// Needs a non-empty queue, because front() on an empty vector is undefined; both callers check
// first. Taking 2 from a head of 5 leaves 3, and taking 5 erases the head.
void TakeFromHead(LevelSave::RefinerySaveData& refinery, int amount) {
    refinery.previousRefinedTime = DateTime::Now().Ticks();
    int& left = refinery.productQueue.front().amount;
    // Widening before the minus sign matters for the lowest int: -2147483648 has no positive
    // counterpart in 32 bits but does in 64.
    Increase(left, -std::int64_t{amount});
    // left refers into the front element, so it must not be used after the erase.
    if (left <= 0) refinery.productQueue.erase(refinery.productQueue.begin());
}

}  // namespace

Shared<LevelSave::PickupSaveData> LevelSave::GetPickupSaveData(int levelElementIndex) {
    return GetOrCreate(_pickups, levelElementIndex);
}

void LevelSave::SetPickupSaveData(int levelElementIndex, bool completed, int repeatAmount) {
    const auto pickup = GetPickupSaveData(levelElementIndex);
    pickup->repeatAmount = repeatAmount;
    pickup->completed = completed;
    Save(true);
}

Shared<LevelSave::RefinerySaveData> LevelSave::GetRefinerySaveData(int levelElementIndex) {
    return GetOrCreate(_refineries, levelElementIndex);
}

// Returns the amount still queued, summed before the record is removed: entries of 3 and 4 give 7.
// An unknown refinery gives 0.
int LevelSave::RemoveRefinery(int levelElementIndex) {
    int remainingAmount = 0;
    if (const auto refinery = _refineries.Find(levelElementIndex)) {
        for (const RefineryQueueSaveData& queued : refinery->productQueue) Increase(remainingAmount, queued.amount);
    }
    _refineries.Remove(levelElementIndex);
    Save(true);
    return remainingAmount;
}

void LevelSave::EnqueueRefineryProducts(int levelElementIndex, int tier, int amount) {
    const auto refinery = GetRefinerySaveData(levelElementIndex);
    auto& queue = refinery->productQueue;
    // Must run before an entry is pushed, since it tests for an empty queue. The time is restarted
    // only if nothing was waiting or no time was set; adding to a waiting queue leaves the running
    // time alone.
    if (queue.empty() || refinery->previousRefinedTime < 1) refinery->previousRefinedTime = DateTime::Now().Ticks();
    if (queue.empty()) queue.push_back({.tier = tier});
    Increase(queue.back().amount, amount);
    Save(true);
}

int LevelSave::DequeueRefineryProduct(int levelElementIndex) {
    return DequeueRefineryProduct(GetRefinerySaveData(levelElementIndex));
}

// Takes one product and returns its tier, or -1 if nothing is queued, so callers must check for -1
// before using the result as a tier.
int LevelSave::DequeueRefineryProduct(const Shared<RefinerySaveData>& refinery) {
    if (refinery->productQueue.empty()) return -1;
    // The tier is read first because TakeFromHead may erase the head.
    const int tier = refinery->productQueue.front().tier;
    TakeFromHead(*refinery, 1);
    return tier;
}

void LevelSave::DequeueRefineryProducts(int levelElementIndex, int amount) {
    const auto refinery = GetRefinerySaveData(levelElementIndex);
    if (!refinery->productQueue.empty()) TakeFromHead(*refinery, amount);
}

void LevelSave::SetRefiningStarted(int levelElementIndex, int productsQueued) {
    const auto refinery = GetRefinerySaveData(levelElementIndex);
    refinery->productsQueuedOnRefineStart = productsQueued;
    // Time skipped in an earlier run must not shorten this one.
    refinery->timeSkipped = 0;
    refinery->activationEpochTime = GameManager::I->CurrentServerTime();
    Save(true);
}

// Start plus queued time, less skipped time and the current server time. With a start of 1000, 5
// products of 10 each, 20 skipped and a clock of 1010, 20 remain. The result is not held at 0: at
// 1040 it is -10, so callers must treat negative values as finished.
int LevelSave::GetRemainingTime(int levelElementIndex, float refineDuration) {
    const auto refinery = GetRefinerySaveData(levelElementIndex);
    const std::int64_t end =
        std::int64_t{refinery->activationEpochTime} + GetQueuedTime(levelElementIndex, refineDuration);
    return Saturate(end - refinery->timeSkipped - GameManager::I->CurrentServerTime());
}

// Uses the count noted when refining started, so taking products out during the run does not
// change the total. Fractions are cut off: 3 products of 2.5 each give 7.
int LevelSave::GetQueuedTime(int levelElementIndex, float refineDuration) {
    return SaturatingTruncate(static_cast<float>(GetRefinerySaveData(levelElementIndex)->productsQueuedOnRefineStart) *
                              refineDuration);
}

void LevelSave::AddSkippedTime(int levelElementIndex, int skippedTime) {
    Increase(GetRefinerySaveData(levelElementIndex)->timeSkipped, skippedTime);
    Save(true);
}

Shared<LevelSave::ConstructionSaveData> LevelSave::GetConstructionSaveData(int levelElementIndex) {
    return GetOrCreate(_constructions, levelElementIndex);
}

void LevelSave::SetConstructionData(int levelElementIndex, int stage, std::vector<ConstructionResourceData> resources,
                                    bool save) {
    const auto site = GetConstructionSaveData(levelElementIndex);
    site->stage = stage;
    site->resources = std::move(resources);
    SaveIf(save);
}

void LevelSave::UnlockConstruction(int levelElementIndex, bool save) {
    GetConstructionSaveData(levelElementIndex)->unlocked = true;
    SaveIf(save);
}

void LevelSave::CompleteConstruction(int levelElementIndex, bool save) {
    const auto site = GetConstructionSaveData(levelElementIndex);
    if (site->completed && site->unlocked) return;
    site->completed = true;
    SaveIf(save);
}

Shared<LevelSave::SpawnerSaveData> LevelSave::GetSpawnerSaveData(int levelElementIndex) {
    return GetOrCreate(_spawners, levelElementIndex);
}

void LevelSave::IncreaseSpawnerDeaths(int levelElementIndex) {
    Increase(GetSpawnerSaveData(levelElementIndex)->deaths);
    Save(true);
}

void LevelSave::UnlockSpawner(int levelElementIndex) {
    GetSpawnerSaveData(levelElementIndex)->unlocked = true;
    Save(true);
}

Shared<LevelSave::MountableSaveData> LevelSave::GetMountableSaveData(int mountableIndex) {
    return GetOrCreate(_mountables, mountableIndex);
}

void LevelSave::UpdateMountable(int mountableIndex, Vector3 position, Quaternion rotation) {
    const auto mount = GetMountableSaveData(mountableIndex);
    mount->position = position;
    mount->rotation = rotation;
    Save(true);
}

// Takes out the mount's own record only; a spawner's list of mounts is changed through
// RemoveMountableSpawnerMountable.
void LevelSave::RemoveMountable(int mountableIndex) {
    _mountables.Remove(mountableIndex);
    Save(true);
}

// Indexes 2, 7 and 4 give 7. No mounts at all gives 0, the same result as a single mount with
// index 0.
int LevelSave::GetHighestMountableIndex() const {
    int highest = 0;
    for (const auto& mount : _mountables) highest = std::max(highest, mount->index);
    return highest;
}

Shared<LevelSave::MountableSpawnerSaveData> LevelSave::GetMountableSpawnerSaveData(int levelElementIndex) {
    return GetOrCreate(_mountableSpawners, levelElementIndex);
}

void LevelSave::AddMountableSpawnerMountable(int levelElementIndex, int mountableIndex) {
    // Appended without a check for duplicates, so an index added twice is listed twice.
    GetMountableSpawnerSaveData(levelElementIndex)->mountableIndexes.push_back(mountableIndex);
    Save(true);
}

void LevelSave::RemoveMountableSpawnerMountable(int levelElementIndex, int mountableIndex) {
    RemoveFirst(GetMountableSpawnerSaveData(levelElementIndex)->mountableIndexes, mountableIndex);
    Save(true);
}

Shared<LevelSave::MovableObjectSaveData> LevelSave::GetMovableObjectSaveData(int levelElementIndex) {
    return GetOrCreate(_movableObjects, levelElementIndex);
}

// Overwrites the whole record in the order index, scale, position, rotation. The index has to be
// passed again, or the record would no longer carry the key it is stored under.
void LevelSave::UpdateMovableObject(int levelElementIndex, Vector3 scale, Vector3 position, Quaternion rotation) {
    *GetMovableObjectSaveData(levelElementIndex) = {levelElementIndex, scale, position, rotation};
    Save(true);
}

Shared<LevelSave::BoolSaveData> LevelSave::GetBoolSaveData(int levelElementIndex) {
    return GetOrCreate(_bools, levelElementIndex);
}

void LevelSave::SetBoolSaveData(int levelElementIndex, bool active) {
    GetBoolSaveData(levelElementIndex)->value = active;
    Save(true);
}

// The separate Find tells an existing node from a new one, because totalHealth may only fill a new
// record. A node saved with health 40 still returns 40 when totalHealth is 100. The new record is
// not saved here.
Shared<LevelSave::LevelResourceSaveData> LevelSave::GetLevelResourceSaveData(int levelElementIndex, float totalHealth) {
    if (auto node = _levelResources.Find(levelElementIndex)) return node;
    auto node = GetOrCreate(_levelResources, levelElementIndex);
    node->health = totalHealth;
    return node;
}

// Replaces the full record; the values are listed in field order, with health before the two
// regeneration times, unlike the parameters.
void LevelSave::SetLevelResourceSaveData(int levelElementIndex, double regenerationDuration, double regenerationEndTime,
                                         float health, bool save) {
    *GetOrCreate(_levelResources, levelElementIndex) = {levelElementIndex, health, regenerationDuration,
                                                        regenerationEndTime};
    SaveIf(save);
}

// Changes health alone and leaves the regeneration times of an existing record as they are.
void LevelSave::SetLevelResourceHealth(int levelElementIndex, float health, bool save) {
    GetOrCreate(_levelResources, levelElementIndex)->health = health;
    SaveIf(save);
}

void LevelSave::DeleteLevelResourceSaveData(int levelElementIndex, bool save) {
    _levelResources.Remove(levelElementIndex);
    SaveIf(save);
}
