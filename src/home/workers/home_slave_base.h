#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level_element.h"

class HomeGroundTile;
class HomeSlaveBaseUI;
class Collider;
class HomeSlaveData;
class PickupObject;
class Slave;
class SlaveBaseCapacityUpgrade;
class SlaveHome;
class Transform;

/// The building on a worker's tile: its storage stages fill as the worker delivers, and the player collects them.
class HomeSlaveBase : public LevelElement, public IPoolable, public ILateStep, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnSpawn() override {}
    void OnReturn() override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;
    /// The player is within the base's reach: the label opens its panel, and the wider volume takes over.
    void ToggleInteractionState(bool enable, bool force);

    void SetHomeData(Asset<HomeSlaveData> data, Ref<::HomeGroundTile> tile);
    /// Grows the hut in; `onBuilt` once it stands at its full size.
    void BuildAnimation(Action<> onBuilt = {});
    Ref<Transform> GetSlaveSpawnPoint() const;
    void OnSlaveSpawned();
    void UpdateCapacityTargets();
    void OnPlayerEnterTile();
    void OnPlayerExitTile();
    void CollectResources(float multiplier);
    void ResourcesCollected();
    void SpawnCurrentCapacityUpgradeGibs();
    bool UpdateCurrentCapacityTarget();
    int GetCurrentCapacitySpaceLeft() const;
    int GetCurrentCapacitySpaceTaken() const;
    int GetUpgradeIndexByResourceCount(int resourceCount) const;
    void UpdateCapacityTargetStates(bool force);

    Ref<SlaveBaseCapacityUpgrade> CurrentCapacityTarget() const { return _currentTarget; }
    const std::vector<Ref<SlaveBaseCapacityUpgrade>>& CapacityUpgrades() const { return capacityUpgrades; }
    Ref<::HomeGroundTile> HomeGroundTile() const { return _tile; }
    Ref<SlaveHome> GetSlaveHome() const { return _slaveHome; }
    float CurrentCapacityPerTarget() const { return _capacityPerTarget; }
    bool InteractionStateEnabled() const { return _interactionStateEnabled; }
    SceneEvent<> OnCapacityTargetChanged;

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void OnResourceDeliveryFinished(Ref<PickupObject> pickup, int targetIndex);
    void StopListening();
    Routine BuildSequence(Action<> onBuilt);

    Ref<Transform> content;
    Ref<Transform> billboard;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    std::vector<Ref<Transform>> pawnSpawnPoints;
    std::vector<Ref<SlaveBaseCapacityUpgrade>> capacityUpgrades;
    Ref<HomeSlaveBaseUI> ui;  ///< The label of what lies at the base; bases may go without.

    Ref<Slave> _slave;
    Ref<SlaveHome> _slaveHome;
    Asset<HomeSlaveData> _homeSlaveData;
    Ref<::HomeGroundTile> _tile;
    Ref<SlaveBaseCapacityUpgrade> _currentTarget;
    bool _playerEntered = false;
    bool _interactionStateEnabled = false;
    float _capacityTotal = 0;
    float _capacityPerTarget = 1;
    RoutineToken _buildRoutine;
};
