#pragma once

#include <vector>

#include "characters/behaviours/npc_behaviour.h"
#include "characters/combat/attack_type.h"
#include "engine/core/action.h"

/// Chases a character, or walks to a transform or along a list of them over the walking graph.
class ApproachBehaviour : public NPCBehaviour {
public:
    /// Chases the character until it is in reach, dead, or too far.
    explicit ApproachBehaviour(Ref<Pawn> target);
    ApproachBehaviour(Ref<Transform> target, Action<> callback);
    /// Walks the transforms in turn; with `allowCombat` a hit makes it chase the attacker on the way.
    ApproachBehaviour(std::vector<Ref<Transform>> path, bool allowCombat, Action<> callback);

    std::string_view Name() const override { return "ApproachBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;
    void OnDamaged(Ref<Pawn> attacker) override;

    void UpdatePath(Ref<Transform> target);
    void DestinationReached();
    void OnTargetDeath(AttackType attackType);

    Ref<Pawn> TargetPawn() const { return targetPawn; }

protected:
    virtual void TargetRangeCheck(float targetDistanceSqr, float deltaTime);
    virtual void TargetReached();
    virtual void SetIdleBehaviour();
    /// Walks on to the target's position unless a swing holds the character.
    void FollowTarget(float deltaTime);

    Vector3 targetPosition;
    Ref<Pawn> targetPawn;
    bool allowCombat = false;
    bool hasTargetPawn = false;
    bool hasTargetPawnByDefault = false;
    Ref<Transform> targetTransform;
    Action<> destinationReachedCallback;
    std::vector<Ref<Transform>> targetPath;
    int targetPathPointIndex = 0;
    std::vector<Vector3> pathLocal;
    bool pathFound = false;
    int pathPointIndex = 0;

private:
    void FollowTargetDeath(Ref<Pawn> target);
    void UnfollowTargetDeath();
    /// Takes the answer of a finished search; false while one is still running.
    bool SearchDone();
    void WalkToTransform(float deltaTime, float distanceSqr);
    void NextTransform();

    Shared<PathSearch> _search;
    Ref<Pawn> _deathFollowed;
};
