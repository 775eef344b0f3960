#pragma once

#include <deque>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class HomeSlaveBase;
class Mesh;
class MeshRenderer;
class PickupObject;
class SceneObject;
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
