/*
 * Keeps one record per custom tile in _customTiles, looked up by level element index. Setters
 * fetch the record through GetCustomTileSaveData, change it in memory and end in SaveIf, so a
 * caller can pass save as false for a run of changes and true for the last one. The gathered and
 * delivered resource lists of a tile share two helpers, GetWorkerResource and AddWorkerResource.
 * ClearCustomTileSaveData looks with Find instead, so clearing an unknown tile creates nothing.
 */
#include <algorithm>

#include "persistence/records/level_save.h"
#include "persistence/stored_values.h"

// Empties the tile's content in place; dataAddress, stage and state keep their values. The index
// goes back to -1 and not 0, while the tier and the upgrades go back to 0.
void LevelSave::CustomTileSaveData::ClearContent() {
    extraContentIndex = -1;
    decorationKeys.clear();
    resourceKey.clear();
    resourceTier = resourceUpgrade = 0;
    slaveKey.clear();
    slaveLastSimulationTime = slaveToolUpgrade = slaveCapacityUpgrade = slaveRangeUpgrade = 0;
    slaveGatheredResources.clear();
    slaveDeliveredResources.clear();
    refineryKey.clear();
}

Shared<LevelSave::CustomTileSaveData> LevelSave::GetCustomTileSaveData(int levelElementIndex) {
    return GetOrCreate(_customTiles, levelElementIndex);
}

void LevelSave::SetCustomTileSaveData(int levelElementIndex, std::string dataAddress, int stage, int state, bool save) {
    const auto tile = GetCustomTileSaveData(levelElementIndex);
    tile->dataAddress = std::move(dataAddress);
    tile->stage = stage;
    tile->state = state;
    SaveIf(save);
}

void LevelSave::SetCustomTileResourceData(int levelElementIndex, int resourceTier, int resourceUpgrade, bool save) {
    GetCustomTileSaveData(levelElementIndex)->resourceTier = resourceTier;
    // The tier is already set at this point, so the single SaveIf inside this call covers both
    // values.
    SetCustomTileResourceUpgrade(levelElementIndex, resourceUpgrade, save);
}

void LevelSave::SetCustomTileResourceUpgrade(int levelElementIndex, int resourceUpgrade, bool save) {
    GetCustomTileSaveData(levelElementIndex)->resourceUpgrade = resourceUpgrade;
    SaveIf(save);
}

void LevelSave::SetCustomTileSlaveToolUpgrade(int levelElementIndex, int slaveToolUpgrade, bool save) {
    GetCustomTileSaveData(levelElementIndex)->slaveToolUpgrade = slaveToolUpgrade;
    SaveIf(save);
}

void LevelSave::SetCustomTileSlaveCapacityUpgrade(int levelElementIndex, int slaveCapacityUpgrade, bool save) {
    GetCustomTileSaveData(levelElementIndex)->slaveCapacityUpgrade = slaveCapacityUpgrade;
    SaveIf(save);
}

void LevelSave::SetCustomTileSlaveRangeUpgrade(int levelElementIndex, int slaveRangeUpgrade, bool save) {
    GetCustomTileSaveData(levelElementIndex)->slaveRangeUpgrade = slaveRangeUpgrade;
    SaveIf(save);
}

void LevelSave::SetCustomTileBlockedNodes(int levelElementIndex, std::vector<int> blockedNodeIndexes, bool save) {
    // The new list replaces the old one as a whole, so the caller must pass every blocked node and
    // not just the added ones.
    GetCustomTileSaveData(levelElementIndex)->blockedNodes = std::move(blockedNodeIndexes);
    SaveIf(save);
}

void LevelSave::SetCustomTileDynamicNodes(int levelElementIndex,
                                          std::vector<CustomTileDynamicNodeData> dynamicNodeIndexes, bool save) {
    GetCustomTileSaveData(levelElementIndex)->dynamicNodes = std::move(dynamicNodeIndexes);
    SaveIf(save);
}

Shared<ResourceSaveData> LevelSave::GetCustomTileSlaveGatheredResource(int levelElementIndex, ResourceType type,
                                                                       bool save) {
    // Asking for a type that has no entry yet adds one to the list, so this getter can change the
    // record; save decides whether that addition is saved.
    return GetWorkerResource(GetCustomTileSaveData(levelElementIndex)->slaveGatheredResources, type, save);
}

void LevelSave::AddCustomTileSlaveGatheredResource(int levelElementIndex, ResourceType type, int amount, bool save) {
    AddWorkerResource(GetCustomTileSaveData(levelElementIndex)->slaveGatheredResources, type, amount, save);
}

Shared<ResourceSaveData> LevelSave::GetCustomTileSlaveDeliveredResource(int levelElementIndex, ResourceType type,
                                                                        bool save) {
    return GetWorkerResource(GetCustomTileSaveData(levelElementIndex)->slaveDeliveredResources, type, save);
}

void LevelSave::AddCustomTileSlaveDeliveredResource(int levelElementIndex, ResourceType type, int amount, bool save) {
    AddWorkerResource(GetCustomTileSaveData(levelElementIndex)->slaveDeliveredResources, type, amount, save);
}

Shared<ResourceSaveData> LevelSave::GetWorkerResource(WorkerResources& resources, ResourceType type, bool save) {
    // The search runs from the back, so if a type is listed twice the later entry is the one
    // returned and changed.
    const auto found =
        std::find_if(resources.rbegin(), resources.rend(), [type](const auto& entry) { return entry->type == type; });
    if (found != resources.rend()) return *found;
    SaveIf(save);
    return resources.emplace_back(MakeShared<ResourceSaveData>(ResourceSaveData{.type = type}));
}

void LevelSave::AddWorkerResource(WorkerResources& resources, ResourceType type, int amount, bool save) {
    // The lookup gets false so that saving happens once, at the end. The local Shared copy also
    // keeps the entry alive while it is taken out of the list below.
    const Shared<ResourceSaveData> entry = GetWorkerResource(resources, type, false);
    Increase(entry->amount, amount);
    // Used-up entries leave the list: an amount of 3 changed by -3 gives 0 and is removed, while 3
    // changed by -2 stays as 1.
    if (entry->amount < 1) RemoveFirst(resources, entry);
    SaveIf(save);
}

void LevelSave::ClearCustomTileSaveData(int levelElementIndex, bool firstStage, bool save) {
    const auto tile = _customTiles.Find(levelElementIndex);
    if (!tile) return;
    // For the first stage the record survives with its content cleared. Otherwise the whole record
    // goes, and the next GetCustomTileSaveData starts a new one.
    if (firstStage) {
        tile->ClearContent();
    } else {
        _customTiles.Remove(levelElementIndex);
    }
    SaveIf(save);
}
