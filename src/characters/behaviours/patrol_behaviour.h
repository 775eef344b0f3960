#pragma once

#include <vector>

#include "characters/behaviours/npc_behaviour.h"
#include "engine/core/action.h"
#include "engine/core/enum.h"

namespace Pawns::Behaviours {

/// How a patrol goes on at the end of its path.
ENUM(PatrolType, Once, Looping, PingPong);

/// Walks a path of transforms, waiting at each; a hit turns it on the attacker.
class PatrolBehaviour : public NPCBehaviour {
public:
    static constexpr float POINT_REACHED_DISTANCE_SQR_THRESHOLD = 0.25f;

    /// The path is shared with its owner: a ping-pong patrol reverses it in place.
    PatrolBehaviour(std::shared_ptr<std::vector<Ref<Transform>>> pathTransforms, PatrolType patrolType,
                    float patrolPathPointWaitTime, Action<> onComplete);

    std::string_view Name() const override { return "Pawns.Behaviours.PatrolBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

    PatrolType GetPatrolType() const { return _patrolType; }
    void OnCompletedPath();
    /// Capped at the last point.
    Ref<Transform> GetCurrentPathPoint() const;
    bool DidReachPosition(const Vector3& position) const;
    void OnAttacked(Ref<Pawn> pawn);

private:
    PatrolType _patrolType;
    float _patrolPathPointWaitTime;  ///< Seconds of game time.
    Action<> _onCompleteCallback;
    std::shared_ptr<std::vector<Ref<Transform>>> _targetPath;
    float _patrolWaitTime = 0;  ///< Seconds of game time.
    int _currentPathPointIndex = 0;
};

}  // namespace Pawns::Behaviours
