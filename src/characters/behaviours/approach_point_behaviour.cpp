/*
 * Walks through up to two levels of points: the global list given by the caller, and the local
 * path a search finds to the current global point. Both step handlers first ask Waiting, which
 * holds them back during the delay and while a search runs, and which takes over the result. The
 * fixed step measures how far the character moves, and the late step uses that sum to detect a
 * blocked walk. Arrival and being stuck call the same completion callback.
 */
#include "characters/behaviours/approach_point_behaviour.h"

#include <algorithm>

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace {

// Compared with a sum of 30 squared moves. At 0.002 per step the sum is 0.00012 and counts as
// walking; at 0.001 it is 0.00003 and counts as stuck.
constexpr float STUCK_MOVEMENT_SQR = 0.0001f;

}  // namespace

ApproachPointBehaviour::ApproachPointBehaviour(Vector3 point, bool usePathfinding, Action<> onComplete,
                                               Action<> onTeardown, float pointReachedDistanceSqr, float delay)
    : onComplete(std::move(onComplete)),
      onTeardown(std::move(onTeardown)),
      targetGlobal(point),
      activationTime(Time::Now() + delay),
      usePathfinding(usePathfinding),
      pointReachedDistanceSqr(pointReachedDistanceSqr) {}

ApproachPointBehaviour::ApproachPointBehaviour(std::vector<Vector3> points, bool usePathfinding, Action<> onComplete,
                                               Action<> onTeardown, float pointReachedDistanceSqr, float delay)
    : ApproachPointBehaviour(points.empty() ? Vector3{} : points.back(), usePathfinding, std::move(onComplete),
                             std::move(onTeardown), pointReachedDistanceSqr, delay) {
    // The list is moved only here, after the delegated constructor has read its last point as the
    // destination.
    pathGlobal = std::move(points);
}

void ApproachPointBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    if (pointReachedDistanceSqr <= 0) pointReachedDistanceSqr = BehaviourData().nodeReachedRangeSqr;
    previousPosition = _npcTransform->Position();
    movementDeltaSqrAll.fill(0);
    // The samples start at zero, which would pass for stuck, so the test waits one second beyond
    // the delay for them to fill.
    movementDeltaCheckTime = activationTime + 1;
    // Has to precede UpdateLocalPath, which reads the last global point and needs a list that is
    // not empty.
    UpdateGlobalPath();
    UpdateLocalPath();
    ListenToDamage();
    if (!_resetsActions) return;
    npc->Actions()->ExecuteAction(PawnActions::State::Idle, 0, 0, 0);
    ClearToolInterruption(true);
}

void ApproachPointBehaviour::Teardown() {
    onTeardown();
    StopListeningToDamage();
    if (_search) _search->dropped = true;
}

void ApproachPointBehaviour::UpdateGlobalPath() {
    if (!pathGlobal.empty()) return;
    pathGlobal = {targetGlobal};
    pathPointIndexGlobal = 0;
}

// Searches for one global point at a time. Without pathfinding, or once the global points are used
// up, the walk heads straight for the last of them.
void ApproachPointBehaviour::UpdateLocalPath() {
    pathPointIndexLocal = 0;
    if (usePathfinding && pathPointIndexGlobal < static_cast<int>(pathGlobal.size())) {
        _search = PathSearch::Start(_npc, pathGlobal[pathPointIndexGlobal]);
        return;
    }
    pathFound = false;
    targetLocal = pathGlobal.back();
}

bool ApproachPointBehaviour::Waiting() {
    if (Time::Now() < activationTime) return true;
    if (!_search) return false;
    if (_search->searching.load(std::memory_order_acquire)) return true;
    pathFound = _search->found;
    pathLocal = std::move(_search->path);
    // When no path is found the target is the last global point, not the current one.
    targetLocal = pathFound ? pathLocal.front() : pathGlobal.back();
    _search = nullptr;
    return false;
}

void ApproachPointBehaviour::OnFixedStep(float deltaTime) {
    if (Waiting()) return;
    UpdateMovementDelta();
}

void ApproachPointBehaviour::UpdateMovementDelta() {
    const Vector3 position = _npcTransform->Position();
    const float moved = SqrDistance(position, previousPosition);
    // Keeps a running sum over the window instead of adding up all samples: if the oldest is 0.04
    // and the new one 0.01, the sum falls by 0.03. The oldest must be subtracted before the shift
    // overwrites it.
    movementDeltaSqrTotal += moved - movementDeltaSqrAll.front();
    std::shift_left(movementDeltaSqrAll.begin(), movementDeltaSqrAll.end(), 1);
    movementDeltaSqrAll.back() = moved;
    previousPosition = position;
}

void ApproachPointBehaviour::OnLateStep(float deltaTime) {
    if (Waiting()) return;
    const bool stuck = Time::Now() > movementDeltaCheckTime && movementDeltaSqrTotal < STUCK_MOVEMENT_SQR;
    if (stuck || _npc->PositionReached(targetGlobal, pointReachedDistanceSqr)) {
        onComplete();
        // The callback may have put another behaviour in place of this one, so nothing here is
        // touched after it.
        return;
    }
    const float reachedSqr = BehaviourData().nodeReachedRangeSqr;
    if (PlanarDistanceSqr(targetLocal) > reachedSqr) {
        WalkTowards(targetLocal, deltaTime);
        return;
    }
    // The target is then already the last point, with none to advance to; the arrival or stuck
    // test above ends the walk.
    if (!pathFound) return;
    ++pathPointIndexLocal;
    if (pathPointIndexLocal < static_cast<int>(pathLocal.size())) {
        targetLocal = pathLocal[pathPointIndexLocal];
        return;
    }
    ++pathPointIndexGlobal;
    UpdateLocalPath();
}
