/*
 * Splits a home worker into three cooperating parts. Slave decides where to go and holds the
 * target node, the bag and the connection state; SlaveActions swings the tools; SlaveHome holds
 * the tile, the limits and the counts that the other two consult before they act. A load moves
 * through SlaveHome in steps, gathered, sent off and landed, and its events let others follow,
 * such as the bag that resizes itself. A worker may have no home and a home no tile, so both are
 * checked before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/npc/npc.h"
#include "characters/pawn/pawn_component.h"
#include "engine/core/ordered_map.h"
#include "engine/core/scene_event.h"
#include "home/items/dynamic_amount.h"
#include "persistence/records/level_save.h"
#include "shell/config/resource_type.h"

class HomeGroundTile;
class HomePlanet;
class HomeSlaveData;
class PickupObject;
class Resource;
class SlaveBag;
class SlaveData;
class SlaveHome;
class SlaveUI;
// Declared without its values. A scoped enum has int underneath unless told otherwise, so
// SlaveHome can hold one by value without the full definition.
enum class SlaveType;

/// A worker of the home planet: it gathers on the tiles of its range into a bag and brings the load to its base.
class Slave : public NPC {
public:
    void Initialize(Ref<::Level> level, Action<> onInitialized = {}) override;
    void SetData(Asset<Data::Pawns::PawnData> data) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;
    // Only AttackType::Permanent sends the worker back to its pool; any other type respawns it
    // after a delay.
    void Death(AttackType attackType, Ref<Pawn> killer) override;
    void ForceSetup() override;
    void UpdatePawnPause() override;
    void OnReturn() override;

    Ref<SlaveHome> Home() const { return home; }
    const Asset<SlaveData>& GetSlaveData() const { return _slaveData; }
    bool Connected() const { return _connected; }
    std::int64_t LastSimulationTime() const { return _lastSimulationTime; }
    // Compares with the behaviour's name as text. Renaming the class without this string would
    // make it false forever, and the worker would swing at nodes during a delivery.
    bool Delivering() const { return CurrentBehaviourName() == "DeliverResourcesBehaviour"; }
    bool ApproachingPoint() const { return CurrentBehaviourName() == "ApproachPointBehaviour"; }
    Ref<Resource> TargetResource() const { return _targetResource; }
    bool BagSet() const { return _bag != nullptr; }
    Ref<SlaveBag> Bag() const { return _bag; }

    void UpdateLastSimulationTime(bool save);
    /// Walks to the delivery point of the base's current pile; nothing without one.
    void DeliverResources();
    // Setting the node that is already the target does nothing, not even a new approach. A new
    // node starts the approach and is listened to for being gathered.
    void SetTargetResource(Ref<Resource> resource);
    // Forgets the target. It runs when the target reports that it was gathered.
    void UpdateTargetResource();
    // Ignored while another respawn is under way; a delay of 0 or less skips the wait.
    void Respawn(float delay);
    /// Takes a bag of this template from its pool and carries it; one carried before goes back to its pool.
    void SetBag(Template<SlaveBag> bagTemplate);
    // Only forgets the bag and returns nothing to a pool. SlaveBag::OnReturn calls it once the bag
    // itself is on its way back.
    void ClearBag() { _bag = nullptr; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void UpdateConnection();
    void StopListeningToTarget();
    Routine RespawnSequence(float delay);

    // Found among the children in ForceSetup, or in Initialize if still empty.
    Ref<SlaveHome> home;
    Ref<SlaveUI> _ui;
    // True from the call of Respawn until the new skin is set and the components are initialized.
    bool _respawning = false;
    Ref<Resource> _targetResource;
    Ref<SlaveBag> _bag;
    Asset<SlaveData> _slaveData;
    // The last connection state acted on, not a live reading; UpdateConnection compares against it
    // to notice a change.
    bool _connected = false;
    std::int64_t _lastSimulationTime = 0;  ///< Server epoch seconds of the last simulated output.
    RoutineToken _respawnRoutine;
};

/// A worker's swings: at characters of other gangs, and at resource nodes while its bag has room.
class SlaveActions : public NPCActions {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void OnFixedStep(float fixedDeltaTime) override;

private:
    bool AttackTest(const Ref<Collider>& collider);
    bool GatherTest(const Ref<Collider>& collider);

    Ref<Slave> _slave;
    // When set, a full bag or a running delivery no longer stops swings at nodes.
    bool _carefreeMode = false;
    // Attackable and interactable layers together, so one overlap query serves both the attack and
    // the gather test.
    LayerMask _layers;
};

/// Ties a worker to its base's tile: the tiles it serves, its tool and capacities, and its bag and storage.
class SlaveHome : public PawnComponent {
public:
    static constexpr int MAX_RANGE_DISTANCE = 2;
    // The bag's share of the total capacity. A total of 35 gives 3.5 and so 4; a total of 5 gives
    // 0.5 and so 0, a bag without room.
    static constexpr float GATHERING_CAPACITY_RATIO = 0.1f;
    using Store = OrderedMap<ResourceType, DynamicAmount>;

    void Initialize(Ref<Pawn> pawn) override;
    void Setup() override;
    void OnReturn() override;

    void SetHomeData(Asset<HomeSlaveData> data, Ref<::HomeGroundTile> tile);
    void UpgradeTool();
    void UpgradeCapacity();
    void UpgradeRange(std::vector<Ref<::HomeGroundTile>>& newTiles);
    void UpdateRange(std::vector<Ref<::HomeGroundTile>>& newTiles, bool clearActiveTiles);
    // The result tells whether closest was filled. The worker's step passes true for
    // mustHaveHealth.
    bool GetClosestResource(const Vector3& position, Ref<Resource>& closest, bool mustHaveHealth) const;
    void AddNearbyResource(Ref<Resource> resource);
    void RemoveNearbyResource(Ref<Resource> resource);

    void GatherResource(ResourceType type, int amount);
    // Called as a portion leaves the worker, before its piece is in the air.
    void StartResourceDelivery(ResourceType type, int amount);
    // Called as the piece lands. targetIndex is the pile that was current at the throw, which may
    // no longer be the current one.
    void FinishResourceDelivery(ResourceType type, int amount, Ref<PickupObject> pickup, int targetIndex);
    void AddGatheredResource(ResourceType type, int amount);
    void SaveGatheredResource(ResourceType type, int amount, bool check, bool save);
    void AddDeliveredResource(ResourceType type, int amount);
    void SaveDeliveredResource(ResourceType type, int amount, bool check, bool save);
    void CompleteResourceDelivery(ResourceType type, int amount);
    void SetGatheredResources(const std::vector<Shared<ResourceSaveData>>& records);
    void SetDeliveredResources(const std::vector<Shared<ResourceSaveData>>& records);
    void CheckGatheredResources();
    void CheckDeliveredResources();
    void ResetHome();

    const Store& GatheredResources() const { return gatheredResources; }
    const Store& DeliveredResources() const { return deliveredResources; }
    Ref<::HomeGroundTile> HomeGroundTile() const { return _tile; }
    const Asset<HomeSlaveData>& GetHomeSlaveData() const { return _homeSlaveData; }
    const std::vector<Ref<::HomeGroundTile>>& SlaveGroundTilesTotal() const { return _tilesTotal; }
    const std::vector<Ref<::HomeGroundTile>>& SlaveGroundTilesActive() const { return _tilesActive; }
    const std::vector<Ref<Resource>>& NearbyResources() const { return nearbyResources; }
    // Turns an idle worker from gathering to delivering.
    bool MaxResourcesGathered() const { return _maxGathered; }
    // Keeps an idle worker from seeking any work, and ends a delivery in progress.
    bool MaxResourcesDelivered() const { return _maxDelivered; }
    // What the bag's fill is drawn from.
    int ResourcesGatheredCurrent() const { return _gatheredCurrent; }
    // What decides whether a trip to the base is worthwhile: at least 1 is needed.
    int ResourcesGatheredSaved() const { return _gatheredSaved; }
    int ResourcesDeliveredCurrent() const { return _deliveredCurrent; }
    int ResourcesDeliveredSaved() const { return _deliveredSaved; }
    // May be 0, so it must be checked before dividing by it, as SlaveBag::Fill does.
    int CapacityGathering() const { return _capacityGathering; }
    int CapacityTotal() const { return _capacityTotal; }
    int Range() const { return _range; }
    /// Changes whenever the worker leaves its base, so that portions still in the air land nowhere.
    int Generation() const { return _generation; }
    /// Bag capacity for a total: a tenth, rounded half to even.
    static int GatheringCapacity(int total);

    void Describe(Fields& fields) override;

    SceneEvent<ResourceType, int> OnResourceGathered;
    SceneEvent<ResourceType, int> OnResourceDeliveryStarted;
    SceneEvent<ResourceType, int, Ref<PickupObject>, int> OnResourceDeliveryFinished;
    SceneEvent<ResourceType, int> OnResourceDeliveryCollected;

protected:
    void Teardown() override;

private:
    Shared<LevelSave::CustomTileSaveData> Record() const;
    void StopListeningToTiles();
    void ServeTile(const Ref<::HomeGroundTile>& tile);
    bool CarriesToolFor(const Resource& resource) const;
    static void AddTo(Store& store, ResourceType type, int amount, bool saved);
    static void AddToRecord(std::vector<Shared<ResourceSaveData>>& records, ResourceType type, int amount);

    SlaveType slaveType{};
    Ref<HomePlanet> homePlanet;
    std::vector<Ref<Resource>> nearbyResources;
    Store gatheredResources;
    Store deliveredResources;
    Ref<Slave> _slave;
    Asset<HomeSlaveData> _homeSlaveData;
    Ref<::HomeGroundTile> _tile;
    std::vector<Ref<::HomeGroundTile>> _tilesTotal;
    std::vector<Ref<::HomeGroundTile>> _tilesActive;
    bool _maxGathered = false;
    bool _maxDelivered = false;
    int _gatheredCurrent = 0;
    int _gatheredSaved = 0;
    int _deliveredCurrent = 0;
    int _deliveredSaved = 0;
    int _capacityGathering = 0;
    int _capacityTotal = 0;
    int _range = 0;
    // Copied at each throw and compared at landing; a piece whose copy no longer matches goes back
    // to its pool uncredited.
    int _generation = 0;
};
