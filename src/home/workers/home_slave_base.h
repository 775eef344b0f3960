#pragma once

#include <deque>
#include <vector>

#include "engine/core/scene_event.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level_element.h"

class HomeGroundTile;
class HomeSlaveBase;
class HomeSlaveBaseUI;
class Collider;
class HomeSlaveData;
class Mesh;
class MeshRenderer;
class PickupObject;
class SceneObject;
class Slave;
class SlaveHome;
class Transform;

enum class SlaveBaseCapacityUpgradeState { Upcoming, Current, Finished };

/// One storage stage of a worker base: hidden, being filled with pieces, or full.
class SlaveBaseCapacityUpgrade : public Component {
public:
    void Initialize(Ref<HomeSlaveBase> slaveBase, int index);
    void Toggle(bool enable, bool force);
    void SetState(SlaveBaseCapacityUpgradeState state, bool force);
    void AddResource(Ref<PickupObject> resourceGib);
    void ClearResources();
    void OnReturn();
    /// The mesh's scale animations, each replacing the running one, and only while the stage is active: showing
    /// shrinks it towards 0 and hiding grows it towards 1 (a state change always follows a show and pops the
    /// mesh from 0.8 to 1).
    void PlayShowAnimation();
    void PlayHideAnimation(Action<> callback);
    void PlayStateChangeAnimation();

    /// The next piece point, in this stage's fixed shuffled order.
    Ref<Transform> GibPoint();
    Ref<Transform> DeliveryPoint() const { return GetTransform(); }
    int GibPointCount() const { return static_cast<int>(gibPoints.size()); }
    int Index() const { return _index; }
    bool Active() const { return _active; }
    SlaveBaseCapacityUpgradeState CurrentState() const { return _state; }

    void Describe(Fields& fields) override;

private:
    void PlayScaleAnimation(Vector3 from, Vector3 to, Action<> callback);
    Routine ScaleSequence(Vector3 from, Vector3 to, Action<> callback);

    Ref<MeshRenderer> meshFilter;
    Asset<Mesh> meshEmpty;
    Asset<Mesh> meshFull;
    Ref<SceneObject> gibPointHolder;
    std::vector<Ref<Transform>> gibPoints;

    int _seed = 0;
    Ref<HomeSlaveBase> _slaveBase;
    int _gibIndex = 0;
    std::vector<int> _gibPointOrder;
    std::deque<Ref<PickupObject>> _resourceGibs;
    int _index = 0;
    bool _active = true;
    SlaveBaseCapacityUpgradeState _state = SlaveBaseCapacityUpgradeState::Upcoming;
    RoutineToken _animation;
};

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
    void BuildAnimation();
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
    Routine BuildSequence();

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
