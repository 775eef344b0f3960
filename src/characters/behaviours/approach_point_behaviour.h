#pragma once

#include <array>
#include <vector>

#include "characters/behaviours/npc_behaviour.h"
#include "engine/core/action.h"

/// Walks to a point, over the walking graph or straight, and reports its arrival, or that it is stuck.
class ApproachPointBehaviour : public NPCBehaviour {
public:
    static constexpr int MOVEMENT_SAMPLES = 30;

    /// A reach distance of 0 or less stands for the kind's `nodeReachedRangeSqr`; `delay` is in seconds.
    ApproachPointBehaviour(Vector3 point, bool usePathfinding, Action<> onComplete, Action<> onTeardown,
                           float pointReachedDistanceSqr, float delay);
    /// Through the points in turn, to the last.
    ApproachPointBehaviour(std::vector<Vector3> points, bool usePathfinding, Action<> onComplete, Action<> onTeardown,
                           float pointReachedDistanceSqr, float delay);

    std::string_view Name() const override { return "ApproachPointBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;
    void OnFixedStep(float deltaTime) override;

    void UpdateGlobalPath();
    void UpdateLocalPath();
    void UpdateMovementDelta();
    void Completed() { onComplete(); }
    const Vector3& Destination() const { return targetGlobal; }

protected:
    void SetOnComplete(Action<> action) { onComplete = std::move(action); }
    /// Off, the walk leaves the action state and the tool's interruption as they are.
    bool _resetsActions = true;

private:
    bool Waiting();

    Action<> onComplete;
    Action<> onTeardown;
    Vector3 targetGlobal;
    Vector3 targetLocal;
    std::vector<Vector3> pathGlobal;
    std::vector<Vector3> pathLocal;
    float activationTime = 0;  ///< Seconds of game time.
    int pathPointIndexGlobal = 0;
    int pathPointIndexLocal = 0;
    bool pathFound = false;
    bool usePathfinding = false;
    float pointReachedDistanceSqr = 0;
    Vector3 previousPosition;
    float movementDeltaSqrTotal = 0;
    float movementDeltaCheckTime = 0;  ///< Seconds of game time.
    std::array<float, MOVEMENT_SAMPLES> movementDeltaSqrAll{};
    Shared<PathSearch> _search;
};
