/*
 * Moves the character along a shared list of transforms, one late step at a time, and hands over
 * to another behaviour at the end. A step walks towards the current point, waits at it or advances
 * the index; once the index has run past the list, OnCompletedPath picks the successor. A hit cuts
 * the patrol short through the combat event, which Initialize joins and Teardown leaves.
 */
#include "characters/behaviours/patrol_behaviour.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/attack_behaviour.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/combat/pawn_combat.h"
#include "characters/npc/npc.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Pawns::Behaviours {

PatrolBehaviour::PatrolBehaviour(std::shared_ptr<std::vector<Ref<Transform>>> pathTransforms, PatrolType patrolType,
                                 float patrolPathPointWaitTime, Action<> onComplete)
    : _patrolType(patrolType),
      _patrolPathPointWaitTime(patrolPathPointWaitTime),
      _onCompleteCallback(std::move(onComplete)),
      _targetPath(std::move(pathTransforms)) {}

void PatrolBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    npc->Combat()->OnDamaged.Add(this, &PatrolBehaviour::OnAttacked);
}

void PatrolBehaviour::Teardown() {
    if (_npc) _npc->Combat()->OnDamaged.Remove(this, &PatrolBehaviour::OnAttacked);
}

void PatrolBehaviour::OnLateStep(float deltaTime) {
    // A missing or empty path counts as completed and ends in the idle state.
    if (!_targetPath || _targetPath->empty() || _currentPathPointIndex >= static_cast<int>(_targetPath->size())) {
        OnCompletedPath();
        return;
    }
    const Ref<Transform> point = GetCurrentPathPoint();
    // A point whose transform is gone is skipped at the cost of one step.
    if (!point) {
        ++_currentPathPointIndex;
        return;
    }
    const Vector3 position = point->Position();
    if (!DidReachPosition(position)) {
        _npc->Movement()->MoveToPoint(position, 1, false);
        return;
    }
    if (_patrolPathPointWaitTime > 0) {
        // `_patrolWaitTime` is a deadline, and 0 means that no wait has begun. Arriving at 10 with
        // a wait of 2 sets it to 12, and the first step later than 12 moves on. The reset to 0
        // lets the next point start its own wait.
        if (_patrolWaitTime <= 0) _patrolWaitTime = Time::Now() + _patrolPathPointWaitTime;
        if (Time::Now() <= _patrolWaitTime) return;
        _patrolWaitTime = 0;
    }
    ++_currentPathPointIndex;
}

void PatrolBehaviour::OnCompletedPath() {
    // Runs at the end of the first lap only, since the follow-up patrols below get an empty
    // callback.
    _onCompleteCallback();
    if (_targetPath && !_targetPath->empty()) {
        switch (_patrolType) {
            case PatrolType::PingPong:
                // A, B, C becomes C, B, A, so the next patrol starts with the point just reached
                // and, given a wait time, waits there again.
                std::ranges::reverse(*_targetPath);
                _npc->SetBehaviour<PatrolBehaviour>(_targetPath, _patrolType, _patrolPathPointWaitTime, Action<>{});
                return;
            case PatrolType::Looping:
                _npc->SetBehaviour<PatrolBehaviour>(_targetPath, _patrolType, _patrolPathPointWaitTime, Action<>{});
                return;
            case PatrolType::Once:
                if (const Ref<Transform> last = _targetPath->back()) _npc->Movement()->SetSpawnPoint(last);
                break;
        }
    }
    _npc->SetBehaviour<IdleBehaviour>(0.0f, true);
}

Ref<Transform> PatrolBehaviour::GetCurrentPathPoint() const {
    const int last = static_cast<int>(_targetPath->size()) - 1;
    return (*_targetPath)[std::min(_currentPathPointIndex, last)];
}

bool PatrolBehaviour::DidReachPosition(const Vector3& position) const {
    // The threshold is squared: 0.25 means closer than 0.5 units, height left out.
    return PlanarDistanceSqr(position) < POINT_REACHED_DISTANCE_SQR_THRESHOLD;
}

void PatrolBehaviour::OnAttacked(Ref<Pawn> pawn) {
    // A hit without an attacker, like a debuff's tick, has nobody to turn on.
    if (!pawn) return;
    _npc->SetBehaviour<AttackBehaviour>(pawn);
}

}  // namespace Pawns::Behaviours
