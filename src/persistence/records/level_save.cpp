/*
 * Stores the state of one level and tracks which levels have changed for the cloud upload. Element
 * data sits in keyed lists whose raw storage is filled by loading or by migration, after which the
 * lookup caches are rebuilt. Each save that asks for an upload adds to an in-memory change count,
 * and the level's file name also goes into a preference that lists the changed levels. Records
 * that do not yet have a saved file index skip both saving and the compatibility check.
 */
#include "persistence/records/level_save.h"

#include <unordered_map>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/preference_keys.h"
#include "persistence/stored_values.h"
#include "platform/device/preferences.h"

// In this and the following Describe methods, the short names are distinct within one struct but
// reused between structs: "t" is a time here and a tier there. A new field needs a name its own
// struct does not use yet.
void LevelSave::PickupSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("c", completed);
    fields("r", repeatAmount);
    fields("e", endTime);
}

void LevelSave::RefineryQueueSaveData::Describe(Fields& fields) {
    fields("t", tier);
    fields("a", amount);
}

void LevelSave::RefinerySaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("t", previousRefinedTime);
    fields("q", productQueue);
    fields("a", activationEpochTime);
    fields("b", productsQueuedOnRefineStart);
    fields("c", timeSkipped);
}

void LevelSave::ConstructionResourceData::Describe(Fields& fields) {
    fields("t", type);
    fields("a", amount);
}

void LevelSave::ConstructionSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("s", stage);
    fields("u", unlocked);
    fields("c", completed);
    fields("r", resources);
}

void LevelSave::SpawnerSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("d", deaths);
    fields("u", unlocked);
}

void LevelSave::MountableSaveData::Describe(Fields& fields) {
    fields("i", index);
    fields("p", position);
    fields("r", rotation);
}

void LevelSave::MountableSpawnerSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("m", mountableIndexes);
}

void LevelSave::MovableObjectSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("s", scale);
    fields("p", position);
    fields("r", rotation);
}

void LevelSave::BoolSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("v", value);
}

void LevelSave::LevelResourceSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("h", health);
    fields("d", regenerationDuration);
    fields("t", regenerationEndTime);
}

void LevelSave::CustomTileDynamicNodeData::Describe(Fields& fields) {
    fields("i", resourceElementIndex);
    fields("p", pathNodeIndexes);
}

// Most single letters are taken here, and many do not match their field's initial, so check the
// whole list before adding one.
void LevelSave::CustomTileSaveData::Describe(Fields& fields) {
    fields("i", levelElementIndex);
    fields("k", dataAddress);
    fields("g", stage);
    fields("t", state);
    fields("o", contentRotation);
    fields("j", underConstructionEndTime);
    fields("l", underConstructionDuration);
    fields("z", variantIndex);
    fields("x", extraContentIndex);
    fields("v", decorationKeys);
    fields("r", resourceKey);
    fields("p", resourceTier);
    fields("u", resourceUpgrade);
    fields("a", slaveKey);
    fields("m", slaveLastSimulationTime);
    fields("b", slaveToolUpgrade);
    fields("c", slaveCapacityUpgrade);
    fields("d", slaveRangeUpgrade);
    fields("f", slaveGatheredResources);
    fields("h", slaveDeliveredResources);
    fields("n", refineryKey);
    fields("e", blockedNodes);
    fields("y", dynamicNodes);
}

void LevelSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    // The lists are described through their raw storage, which is why Initialize has to rebuild
    // the caches afterwards. A new keyed list must be added both here and there.
    fields("p", _pickups.Stored());
    fields("r", _refineries.Stored());
    fields("c", _constructions.Stored());
    fields("s", _spawners.Stored());
    fields("m", _mountables.Stored());
    fields("a", _mountableSpawners.Stored());
    fields("o", _movableObjects.Stored());
    fields("b", _bools.Stored());
    fields("l", _levelResources.Stored());
    fields("t", _customTiles.Stored());
    fields("k", _krakenKilled);
    fields("sq", _sequence);
    fields("ch", _startedChunk);
    fields("hx", _constructedHexes);
    fields("pP", _progressPercentage);
    fields("ot", _opennedTiles);
}

void LevelSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // A record that comes in with a cloud update still pending is put on the list of changed
    // levels again.
    if (CloudUpdateEnqueued()) TryEnqueueCloudUpdate();

    // The fold expression calls the rebuild on each list in turn, which lets one lambda serve
    // lists of different types. It runs after the base call, so the caches reflect the final
    // contents, without repeated indexes.
    const auto rebuild = [](auto&... lists) { (lists.RebuildCacheDroppingRepeats(), ...); };
    rebuild(_pickups, _refineries, _constructions, _spawners, _mountables, _mountableSpawners, _movableObjects, _bools,
            _levelResources, _customTiles);
}

void LevelSave::CheckBackwardsCompatibility(std::string_view data) {
    // A record with the unsaved index has no earlier file whose format could need converting.
    if (!NeverWritten()) SaveBase::CheckBackwardsCompatibility(data);
}

void LevelSave::Migrate(std::string_view data) {
    if (!HasLegacyFormat()) return;
    const auto old = SaveManagerOld::LoadSave<LevelSaveDataOld>(data, FileInfo().index);
    if (!old) return;
    // Assigning through Stored() bypasses the lookup caches, so nothing may look up entries by
    // index until Initialize has rebuilt them. The on/off list and the level-wide counters are not
    // taken from the old record.
    _pickups.Stored() = old->pickups;
    _refineries.Stored() = old->refineries;
    _constructions.Stored() = old->constructions;
    _spawners.Stored() = old->spawners;
    _mountables.Stored() = old->mountables;
    _mountableSpawners.Stored() = old->mountableSpawners;
    _movableObjects.Stored() = old->movableObjects;
    _levelResources.Stored() = old->levelResources;
    _customTiles.Stored() = old->customTiles;
}

void LevelSave::Save(bool enqueueCloudUpdate) {
    if (NeverWritten()) return;
    // Either branch counts the change exactly once, because listing a level also counts it. While
    // an update is already pending, only the count rises and the preference is not read again.
    if (enqueueCloudUpdate && !CloudUpdateEnqueued()) {
        TryEnqueueCloudUpdate();
    } else if (enqueueCloudUpdate) {
        CountLevelChange(FileInfo().fileName);
    }
    SaveBase::Save(enqueueCloudUpdate);
}

void LevelSave::TryEnqueueCloudUpdate() const {
    ListUpdatedLevel(FileInfo().fileName);
}

void LevelSave::OverrideFileInfo(SaveFileInfo fileInfo) {
    // The new file info is set before saving, so the new name is the one listed as changed. It
    // also decides whether Save does anything, since a record with the unsaved index returns
    // early.
    SetFileInfo(std::move(fileInfo));
    Save(true);
}

namespace {

std::unordered_map<std::string, int>& LevelChangeCounts() {
    // Created on first use and kept in memory only, so the counts start again from zero with each
    // run. There is no lock around the map.
    static std::unordered_map<std::string, int> counts;
    return counts;
}

}  // namespace

void CountLevelChange(const std::string& reference) {
    // A reference not counted before starts at 0 and becomes 1.
    ++LevelChangeCounts()[reference];
}

int LevelChanges(const std::string& reference) {
    // Uses find rather than the index operator, so that asking about an unchanged level does not
    // add an entry.
    const auto found = LevelChangeCounts().find(reference);
    return found == LevelChangeCounts().end() ? 0 : found->second;
}

void ListUpdatedLevel(const std::string& reference) {
    // Counted before the check for a listed level, so a level that is already listed still shows a
    // new change.
    CountLevelChange(reference);
    const std::string listed = Platform::Preferences().GetString(PreferenceKeys::UPDATED_LEVELS);
    // Whole entries are compared, so "Level1" is not taken for listed because "Level12" is. A
    // reference must not contain ';', or it would be split and never match.
    if (Holds(Split(listed, ';'), reference)) return;
    // With "A;B" listed, adding "C" stores "A;B;C". An empty list stores just "C", without a
    // leading separator.
    Platform::Preferences().SetString(PreferenceKeys::UPDATED_LEVELS,
                                      listed.empty() ? reference : listed + ";" + reference);
}

void LevelSave::IncreaseSequence() {
    Increase(_sequence);
    Save(true);
}

void LevelSave::SetStartedChunk(std::string name) {
    _startedChunk = std::move(name);
    Save(true);
}

void LevelSave::HexCompleted() {
    Increase(_constructedHexes);
    Save(true);
}

void LevelSave::AddNewCompletedTile() {
    Increase(_opennedTiles);
    Save(true);
}

void LevelSave::GetOpennedTiles(int levelElementIndex, bool unlockedInitially, int stageInitial, int stageCount) {
    // A missing entry is created with stage 0, which fails the test below, so an untouched site is
    // not counted.
    const auto site = GetConstructionSaveData(levelElementIndex);
    const bool built = site->stage > 0 && site->completed && (site->unlocked || unlockedInitially);
    // A site that starts with all its stages done does not count: starting at 0 of 3 counts once
    // built, starting at 3 of 3 does not. Nothing here remembers a counted site, so each one
    // should be passed only once.
    if (built && stageInitial < stageCount) Increase(_opennedTiles);
    // Saves even when the counter did not change.
    Save(true);
}
