/*
 * Moves a character in late steps in one of two modes: chasing a pawn directly, or walking to
 * transforms along paths that a search delivers. A finished search is collected at the start of a
 * step, and no movement happens while one is running. The chase ends in an attack state when the
 * target is in range, and in idle when it gets too far away. A route ends by calling the callback,
 * moving the spawn point and going idle. The death subscription and the search are both released
 * in Teardown.
 */
#include "characters/behaviours/approach_behaviour.h"

#include <algorithm>

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/attack_behaviour.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "engine/scene/transform.h"

// Subscribes to the target's death on construction, before Initialize runs, so Teardown is needed
// to remove it. The target is dereferenced and must not be null.
ApproachBehaviour::ApproachBehaviour(Ref<Pawn> target)
    : targetPosition(target->GetTransform()->Position()),
      targetPawn(target),
      hasTargetPawn(true),
      hasTargetPawnByDefault(true),
      targetTransform(target->GetTransform()) {
    FollowTargetDeath(target);
}

ApproachBehaviour::ApproachBehaviour(Ref<Transform> target, Action<> callback)
    : targetTransform(target), destinationReachedCallback(std::move(callback)) {}

// Members are initialised in the order of their declaration, and targetTransform is declared
// before targetPath. The front is therefore read before the vector is moved; swapping the
// declarations would break this. An empty path leaves no transform, and the first late step goes
// idle.
ApproachBehaviour::ApproachBehaviour(std::vector<Ref<Transform>> path, bool allowCombat, Action<> callback)
    : allowCombat(allowCombat),
      targetTransform(path.empty() ? nullptr : path.front()),
      destinationReachedCallback(std::move(callback)),
      targetPath(std::move(path)) {}

void ApproachBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    // A chase starts no search, because it walks straight towards the pawn's current position.
    if (!hasTargetPawn && targetTransform) UpdatePath(targetTransform);
    ListenToDamage();
    npc->Actions()->ExecuteAction(PawnActions::State::Idle, 0, 0, 0);
}

void ApproachBehaviour::Teardown() {
    StopListeningToDamage();
    UnfollowTargetDeath();
    if (_search) _search->dropped = true;
}

void ApproachBehaviour::FollowTargetDeath(Ref<Pawn> target) {
    _deathFollowed = target;
    target->OnDeathEvent.Add(this, &ApproachBehaviour::OnTargetDeath);
}

// Clears the reference after removing the handler, so a second call, as from Teardown after a
// target's death, does nothing.
void ApproachBehaviour::UnfollowTargetDeath() {
    if (_deathFollowed) _deathFollowed->OnDeathEvent.Remove(this, &ApproachBehaviour::OnTargetDeath);
    _deathFollowed = nullptr;
}

// A search still running for the former transform is marked dropped and replaced, so its answer is
// never read here.
void ApproachBehaviour::UpdatePath(Ref<Transform> target) {
    pathPointIndex = 0;
    targetTransform = target;
    if (_search) _search->dropped = true;
    _search = PathSearch::Start(_npc, target->Position());
}

bool ApproachBehaviour::SearchDone() {
    if (!_search) return true;
    // The acquire load keeps the reads of path and found below from moving ahead of it. They may
    // be read only once searching is false.
    if (_search->searching.load(std::memory_order_acquire)) return false;
    pathLocal = std::move(_search->path);
    pathFound = _search->found;
    // A found path must hold at least one point, since its front is taken unchecked. Without a
    // path the walk heads straight for the transform.
    if (pathFound) {
        targetPosition = pathLocal.front();
    } else if (targetTransform) {
        targetPosition = targetTransform->Position();
    }
    _search = nullptr;
    return true;
}

void ApproachBehaviour::OnLateStep(float deltaTime) {
    // Must come first: until the answer is taken, targetPosition and pathLocal belong to the
    // previous goal.
    if (!SearchDone()) return;
    if (!targetTransform || (targetPawn && targetPawn->State()->Teleporting())) {
        SetIdleBehaviour();
        return;
    }
    if (BeyondHomeMaximum()) {
        SetIdleBehaviour();
        return;
    }

    const float distanceSqr = PlanarDistanceSqr(targetTransform->Position());
    if (hasTargetPawn && targetPawn) {
        // A dead target is handled by its death event.
        if (targetPawn->Alive()) TargetRangeCheck(distanceSqr, deltaTime);
        return;
    }
    WalkToTransform(deltaTime, distanceSqr);
}

void ApproachBehaviour::WalkToTransform(float deltaTime, float distanceSqr) {
    const float reachedSqr = BehaviourData().nodeReachedRangeSqr;
    if (distanceSqr > reachedSqr) {
        // The speed builds up over the steps, and the clamp limits what the movement receives: 0.9
        // with an acceleration of 4 over 0.05 s gives 1.1, passed on as 1.
        _npc->SetMoveSpeed(_npc->MoveSpeed() + Data().moveAcceleration * deltaTime);
        _npc->Movement()->MoveToPoint(targetPosition, std::clamp(_npc->MoveSpeed(), 0.0f, 1.0f), false);
        // Without a path this goes on until the transform itself is in reach. With one, passing
        // the last point falls through to the next transform, even if this transform is still out
        // of reach.
        if (!pathFound || PlanarDistanceSqr(targetPosition) >= reachedSqr) return;
        ++pathPointIndex;
        if (pathPointIndex < static_cast<int>(pathLocal.size())) {
            targetPosition = pathLocal[pathPointIndex];
            return;
        }
    }
    NextTransform();
}

// For three transforms the index runs 1, 2 and then 3, which ends the route. A null entry also
// ends it. A walk to a single transform has an empty list and ends on the first call.
void ApproachBehaviour::NextTransform() {
    ++targetPathPointIndex;
    if (targetPathPointIndex < static_cast<int>(targetPath.size())) {
        if (const Ref<Transform> next = targetPath[targetPathPointIndex]) {
            UpdatePath(next);
            return;
        }
    }
    DestinationReached();
}

void ApproachBehaviour::TargetRangeCheck(float targetDistanceSqr, float deltaTime) {
    if (targetDistanceSqr > Data().ChaseDistanceSqr()) {
        SetIdleBehaviour();
        return;
    }
    if (!targetPawn) return;
    // Both sides are squared to avoid a root: with a range of 1.5 the limit is 2.25, so a target
    // 1.2 away (1.44) is attacked and one 2 away (4) is followed.
    const float attackRange = _npc->Attributes()->AttackRange().Value();
    if (targetDistanceSqr <= attackRange * attackRange) {
        TargetReached();
        return;
    }
    FollowTarget(deltaTime);
}

void ApproachBehaviour::FollowTarget(float deltaTime) {
    if (BehaviourData().moveWhileAttacking || _npc->Actions()->CurrentState() != PawnActions::State::UsingTool) {
        WalkTowards(targetPawn->GetTransform()->Position(), deltaTime);
    } else {
        _npc->SetMoveSpeed(0);
    }
}

void ApproachBehaviour::TargetReached() {
    _npc->SetBehaviour<AttackBehaviour>(targetPawn);
}

void ApproachBehaviour::SetIdleBehaviour() {
    _npc->SetBehaviour<IdleBehaviour>(0.0f, true);
}

void ApproachBehaviour::DestinationReached() {
    destinationReachedCallback();
    // The idle state walks back to the spawn position, so without this the character would leave
    // the place it has just reached.
    if (targetTransform) _npc->Movement()->SetSpawnPoint(targetTransform);
    SetIdleBehaviour();
}

// A chase given at construction ends with its target. A target picked up through OnDamaged is only
// cleared, which sends the next late step to the walking branch, or to idle if no transform is
// left.
void ApproachBehaviour::OnTargetDeath(AttackType attackType) {
    if (hasTargetPawnByDefault) {
        SetIdleBehaviour();
        return;
    }
    UnfollowTargetDeath();
    targetPawn = nullptr;
    hasTargetPawn = false;
    targetTransform = targetPath.empty() ? nullptr : targetPath.front();
    if (targetTransform) targetPosition = targetTransform->Position();
}

void ApproachBehaviour::OnDamaged(Ref<Pawn> attacker) {
    if (!attacker || !_npc->Alive() || !allowCombat) return;
    // The old subscription has to go before the new one, as only one followed pawn is remembered
    // and the former could no longer be removed.
    UnfollowTargetDeath();
    targetPawn = attacker;
    hasTargetPawn = true;
    targetTransform = attacker->GetTransform();
    targetPosition = targetTransform->Position();
    FollowTargetDeath(attacker);
}
