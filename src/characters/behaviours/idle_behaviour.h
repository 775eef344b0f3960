#pragma once

#include "characters/behaviours/npc_behaviour.h"
#include "engine/scene/local_point.h"

class Collider;

/// Stands about: walks home after a while, takes up targets in its aggro range and turns towards the player.
class IdleBehaviour : public NPCBehaviour {
public:
    static constexpr int PAWNS_IN_RANGE_MAX = 20;

    explicit IdleBehaviour(float delay = 0, bool resetMoveSpeed = true);

    std::string_view Name() const override { return "IdleBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

    /// The character on the collider, or the rider of a mount there, when it may be engaged.
    Ref<Pawn> FindTarget(Ref<Collider> targetCollider) const;
    bool IsTargetPacifist(Ref<Pawn> target) const;
    /// Local: towards the player inside the aggro range, else towards home.
    Vector3 GetTargetDirection() const;
    void ResetDecisionCooldown();

protected:
    virtual void FleeEnemy(Ref<Pawn> enemy);
    virtual void ApproachEnemy(Ref<Pawn> enemy);
    virtual void OnApproachComplete();

private:
    bool ReturnHome();
    /// Answers whether the step ends here.
    bool ScanForTargets();
    void DecideFacing();

    bool _slave = false;
    bool _resetMoveSpeed = true;
    float _activationTime = 0;    ///< Seconds of game time.
    float _nextDecisionTime = 0;  ///< Seconds of game time.
    float _homeReturnTime = 0;    ///< Seconds of game time.
    Vector3 _currentDirection{0, 0, 1};
    /// The player and home in the character's space, asked every step while it looks where to face.
    mutable LocalPoint _playerInSpace;
    mutable LocalPoint _homeInSpace;
    /// Whether the last direction looked for lay within the facing threshold of the current one, with both: a
    /// character that stands before a player who stands looks the same way from step to step.
    Vector3 _comparedFacing, _comparedDirection;
    bool _withinThreshold = false;
    bool _comparedKnown = false;
};
