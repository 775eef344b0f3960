#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "persistence/keyed_list.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/save_base.h"

/// The state of one level's elements, by level element index, and a few level-wide counters.
/// A `Get...SaveData` creates a missing entry and marks the record; who changes an entry's fields marks it too.
class LevelSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"LevelSave", "Levels", "Level", "6.1.0"};

    /// A collectable pile.
    struct PickupSaveData {
        int levelElementIndex = 0;  ///< "i"
        bool completed = false;     ///< "c": collected for good
        int repeatAmount = -1;      ///< "r": collections left; -1 until first stored
        double endTime = 0;         ///< "e": of the refill, in device-clock seconds since year 1; 0 for none

        void Describe(Fields& fields);
    };

    /// Products of one tier that wait in a refinery.
    struct RefineryQueueSaveData {
        int tier = 0;    ///< "t"
        int amount = 0;  ///< "a"

        void Describe(Fields& fields);
    };

    /// A refinery and its production queue.
    struct RefinerySaveData {
        int levelElementIndex = 0;             ///< "i"
        std::int64_t previousRefinedTime = 0;  ///< "t": device-clock ticks from which the next product's time runs
        std::vector<RefineryQueueSaveData> productQueue;  ///< "q"
        std::int64_t activationEpochTime = 0;             ///< "a": server time at which the timed run started
        int productsQueuedOnRefineStart = 0;              ///< "b"
        int timeSkipped = 0;                              ///< "c": seconds

        void Describe(Fields& fields);
    };

    /// What was delivered of one kind towards a site's current stage.
    struct ConstructionResourceData {
        ResourceType type{};  ///< "t"
        int amount = 0;       ///< "a"

        void Describe(Fields& fields);
    };

    /// A construction site.
    struct ConstructionSaveData {
        int levelElementIndex = 0;                        ///< "i"
        int stage = 0;                                    ///< "s"
        bool unlocked = false;                            ///< "u"
        bool completed = false;                           ///< "c"
        std::vector<ConstructionResourceData> resources;  ///< "r"

        void Describe(Fields& fields);
    };

    /// A creature spawner.
    struct SpawnerSaveData {
        int levelElementIndex = 0;  ///< "i"
        int deaths = 0;             ///< "d"
        bool unlocked = false;      ///< "u"

        void Describe(Fields& fields);
    };

    /// A mount that stands in the level.
    struct MountableSaveData {
        int index = 0;        ///< "i": the mount index
        Vector3 position;     ///< "p"
        Quaternion rotation;  ///< "r"

        void Describe(Fields& fields);
    };

    /// A mount spawner.
    struct MountableSpawnerSaveData {
        int levelElementIndex = 0;          ///< "i"
        std::vector<int> mountableIndexes;  ///< "m": its living mounts

        void Describe(Fields& fields);
    };

    /// An object that can be carried or pushed.
    struct MovableObjectSaveData {
        int levelElementIndex = 0;  ///< "i"
        Vector3 scale;              ///< "s"
        Vector3 position;           ///< "p"
        Quaternion rotation;        ///< "r"

        void Describe(Fields& fields);
    };

    /// The on/off state of an element.
    struct BoolSaveData {
        int levelElementIndex = 0;  ///< "i"
        bool value = false;         ///< "v"

        void Describe(Fields& fields);
    };

    /// A resource node.
    struct LevelResourceSaveData {
        int levelElementIndex = 0;        ///< "i"
        float health = 0;                 ///< "h"
        double regenerationDuration = 0;  ///< "d": seconds
        double regenerationEndTime = 0;   ///< "t": device-clock seconds since year 1; 0 when not regrowing

        void Describe(Fields& fields);
    };

    /// The walking-graph nodes that one resource node of a tile blocks.
    struct CustomTileDynamicNodeData {
        int resourceElementIndex = 0;      ///< "i"
        std::vector<int> pathNodeIndexes;  ///< "p"

        void Describe(Fields& fields);
    };

    /// A tile of the home planet. Times are server Unix seconds.
    struct CustomTileSaveData {
        int levelElementIndex = 0;                                      ///< "i"
        std::string dataAddress;                                        ///< "k"
        int stage = -1;                                                 ///< "g"
        int state = -1;                                                 ///< "t"
        float contentRotation = 0;                                      ///< "o": degrees
        std::int64_t underConstructionEndTime = 0;                      ///< "j": server epoch seconds; 0 for none
        int underConstructionDuration = 0;                              ///< "l"
        int variantIndex = 0;                                           ///< "z"
        int extraContentIndex = -1;                                     ///< "x"
        std::vector<std::string> decorationKeys;                        ///< "v"
        std::string resourceKey;                                        ///< "r"
        int resourceTier = 0;                                           ///< "p"
        int resourceUpgrade = 0;                                        ///< "u"
        std::string slaveKey;                                           ///< "a"
        std::int64_t slaveLastSimulationTime = 0;                       ///< "m": server epoch seconds; 0 for none
        int slaveToolUpgrade = 0;                                       ///< "b"
        int slaveCapacityUpgrade = 0;                                   ///< "c"
        int slaveRangeUpgrade = 0;                                      ///< "d"
        std::vector<Shared<ResourceSaveData>> slaveGatheredResources;   ///< "f"
        std::vector<Shared<ResourceSaveData>> slaveDeliveredResources;  ///< "h"
        std::string refineryKey;                                        ///< "n"
        std::vector<int> blockedNodes;                                  ///< "e"
        std::vector<CustomTileDynamicNodeData> dynamicNodes;            ///< "y"

        /// Takes away what stands on the tile and leaves the tile.
        void ClearContent();
        void Describe(Fields& fields);
    };

    LevelSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Save(bool enqueueCloudUpdate) override;
    void Describe(Fields& fields) override;

    /// Lists the file among the levels changed since the last cloud upload.
    void TryEnqueueCloudUpdate() const;
    /// Moves the record to another file and marks it.
    void OverrideFileInfo(SaveFileInfo fileInfo);

    Shared<PickupSaveData> GetPickupSaveData(int levelElementIndex);
    void SetPickupSaveData(int levelElementIndex, bool completed, int repeatAmount);

    Shared<RefinerySaveData> GetRefinerySaveData(int levelElementIndex);
    /// Answers how many products were still queued.
    int RemoveRefinery(int levelElementIndex);
    /// A queue that is not empty takes the amount into its last entry, whatever the tier.
    void EnqueueRefineryProducts(int levelElementIndex, int tier, int amount);
    /// Answers the product's tier, or -1 for an empty queue. Dequeuing does not mark.
    int DequeueRefineryProduct(int levelElementIndex);
    int DequeueRefineryProduct(const Shared<RefinerySaveData>& refinery);
    void DequeueRefineryProducts(int levelElementIndex, int amount);
    void SetRefiningStarted(int levelElementIndex, int productsQueued);
    /// Seconds left of the timed run, and its whole length.
    int GetRemainingTime(int levelElementIndex, float refineDuration);
    int GetQueuedTime(int levelElementIndex, float refineDuration);
    void AddSkippedTime(int levelElementIndex, int skippedTime);

    bool ContainsConstruction(int levelElementIndex) const { return _constructions.Contains(levelElementIndex); }
    Shared<ConstructionSaveData> GetConstructionSaveData(int levelElementIndex);
    void SetConstructionData(int levelElementIndex, int stage, std::vector<ConstructionResourceData> resources,
                             bool save);
    void UnlockConstruction(int levelElementIndex, bool save);
    void CompleteConstruction(int levelElementIndex, bool save);

    Shared<SpawnerSaveData> GetSpawnerSaveData(int levelElementIndex);
    void IncreaseSpawnerDeaths(int levelElementIndex);
    void UnlockSpawner(int levelElementIndex);

    Shared<MountableSaveData> GetMountableSaveData(int mountableIndex);
    void UpdateMountable(int mountableIndex, Vector3 position, Quaternion rotation);
    void RemoveMountable(int mountableIndex);
    /// 0 when there are no mounts.
    int GetHighestMountableIndex() const;
    Shared<MountableSpawnerSaveData> GetMountableSpawnerSaveData(int levelElementIndex);
    void AddMountableSpawnerMountable(int levelElementIndex, int mountableIndex);
    void RemoveMountableSpawnerMountable(int levelElementIndex, int mountableIndex);

    Shared<MovableObjectSaveData> GetMovableObjectSaveData(int levelElementIndex);
    void UpdateMovableObject(int levelElementIndex, Vector3 scale, Vector3 position, Quaternion rotation);

    Shared<BoolSaveData> GetBoolSaveData(int levelElementIndex);
    void SetBoolSaveData(int levelElementIndex, bool active);

    /// A new entry starts at the total health.
    Shared<LevelResourceSaveData> GetLevelResourceSaveData(int levelElementIndex, float totalHealth);
    void SetLevelResourceSaveData(int levelElementIndex, double regenerationDuration, double regenerationEndTime,
                                  float health, bool save);
    void SetLevelResourceHealth(int levelElementIndex, float health, bool save);
    void DeleteLevelResourceSaveData(int levelElementIndex, bool save);

    Shared<CustomTileSaveData> GetCustomTileSaveData(int levelElementIndex);
    void SetCustomTileSaveData(int levelElementIndex, std::string dataAddress, int stage, int state, bool save);
    void SetCustomTileResourceData(int levelElementIndex, int resourceTier, int resourceUpgrade, bool save);
    void SetCustomTileResourceUpgrade(int levelElementIndex, int resourceUpgrade, bool save);
    void SetCustomTileSlaveToolUpgrade(int levelElementIndex, int slaveToolUpgrade, bool save);
    void SetCustomTileSlaveCapacityUpgrade(int levelElementIndex, int slaveCapacityUpgrade, bool save);
    void SetCustomTileSlaveRangeUpgrade(int levelElementIndex, int slaveRangeUpgrade, bool save);
    Shared<ResourceSaveData> GetCustomTileSlaveGatheredResource(int levelElementIndex, ResourceType type, bool save);
    Shared<ResourceSaveData> GetCustomTileSlaveDeliveredResource(int levelElementIndex, ResourceType type, bool save);
    /// An entry that falls below 1 is removed.
    void AddCustomTileSlaveGatheredResource(int levelElementIndex, ResourceType type, int amount, bool save);
    void AddCustomTileSlaveDeliveredResource(int levelElementIndex, ResourceType type, int amount, bool save);
    void SetCustomTileBlockedNodes(int levelElementIndex, std::vector<int> blockedNodeIndexes, bool save);
    void SetCustomTileDynamicNodes(int levelElementIndex, std::vector<CustomTileDynamicNodeData> dynamicNodeIndexes,
                                   bool save);
    /// With `firstStage` only the tile's content goes, else the whole entry.
    void ClearCustomTileSaveData(int levelElementIndex, bool firstStage, bool save);

    /// None of these marks.
    void ClearPickups() { _pickups.Clear(); }
    void ClearRefineries() { _refineries.Clear(); }
    void ClearConstructions() { _constructions.Clear(); }
    void ClearSpawners() { _spawners.Clear(); }
    void ClearMountables() { _mountables.Clear(); }
    void ClearMountableSpawners() { _mountableSpawners.Clear(); }

    void IncreaseSequence();
    /// Stores "ch" and marks.
    void SetStartedChunk(std::string name);
    void HexCompleted();
    void AddNewCompletedTile();
    /// Counts the ground tile of a construction site as opened if it is built, for saves older than the counter.
    void GetOpennedTiles(int levelElementIndex, bool unlockedInitially, int stageInitial, int stageCount);

    /// "p"
    const auto& Pickups() const { return _pickups; }
    /// "r"
    const auto& Refineries() const { return _refineries; }
    /// "c"
    const auto& Constructions() const { return _constructions; }
    /// "s"
    const auto& Spawners() const { return _spawners; }
    /// "m"
    const auto& Mountables() const { return _mountables; }
    /// "a"
    const auto& MountableSpawners() const { return _mountableSpawners; }
    /// "o"
    const auto& MovableObjects() const { return _movableObjects; }
    /// "b"
    const auto& Bools() const { return _bools; }
    /// "l"
    const auto& LevelResources() const { return _levelResources; }
    /// "t"
    const auto& CustomTiles() const { return _customTiles; }
    /// "k"
    bool KrakenKilled() const { return _krakenKilled; }
    void SetKrakenKilled(bool value) { _krakenKilled = value; }
    /// "sq": the number of the current chunk
    int Sequence() const { return _sequence; }
    void SetSequence(int value) { _sequence = value; }
    /// "ch"
    const std::string& StartedChunk() const { return _startedChunk; }
    /// "hx"
    int ConstructedHexes() const { return _constructedHexes; }
    void SetConstructedHexes(int value) { _constructedHexes = value; }
    /// "pP": 0 to 1
    float ProgressPercentage() const { return _progressPercentage; }
    void SetProgressPercentage(float value) { _progressPercentage = value; }
    /// "ot"
    int OpennedTiles() const { return _opennedTiles; }
    void SetOpennedTiles(int value) { _opennedTiles = value; }

private:
    using WorkerResources = std::vector<Shared<ResourceSaveData>>;

    void CheckBackwardsCompatibility(std::string_view data) override;
    void Migrate(std::string_view data) override;
    bool NeverWritten() const { return FileInfo().index == SaveFileInfo::UNSAVED_INDEX; }
    Shared<ResourceSaveData> GetWorkerResource(WorkerResources& resources, ResourceType type, bool save);
    void AddWorkerResource(WorkerResources& resources, ResourceType type, int amount, bool save);

    KeyedList<PickupSaveData, &PickupSaveData::levelElementIndex> _pickups;
    KeyedList<RefinerySaveData, &RefinerySaveData::levelElementIndex> _refineries;
    KeyedList<ConstructionSaveData, &ConstructionSaveData::levelElementIndex> _constructions;
    KeyedList<SpawnerSaveData, &SpawnerSaveData::levelElementIndex> _spawners;
    KeyedList<MountableSaveData, &MountableSaveData::index> _mountables;
    KeyedList<MountableSpawnerSaveData, &MountableSpawnerSaveData::levelElementIndex> _mountableSpawners;
    KeyedList<MovableObjectSaveData, &MovableObjectSaveData::levelElementIndex> _movableObjects;
    KeyedList<BoolSaveData, &BoolSaveData::levelElementIndex> _bools;
    KeyedList<LevelResourceSaveData, &LevelResourceSaveData::levelElementIndex> _levelResources;
    KeyedList<CustomTileSaveData, &CustomTileSaveData::levelElementIndex> _customTiles;
    bool _krakenKilled = false;
    int _sequence = 1;
    std::string _startedChunk;
    int _constructedHexes = 0;
    float _progressPercentage = 0;
    int _opennedTiles = 0;
};

/// Adds a level's file name or old index to the preference "UpdatedLevels", once.
void ListUpdatedLevel(const std::string& reference);
/// Counts a change of a level that asks for a cloud upload, also one already listed, so that an upload can tell a
/// level that changed while it was under way (main thread).
void CountLevelChange(const std::string& reference);
/// The changes counted in this run.
int LevelChanges(const std::string& reference);
