#pragma once

#include "engine/scene/component.h"
#include "foundation/animation/scene_event_delayed.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "world/level/element_interfaces.h"

/// Throws the player along waypoints, flailing. Only one mover has him at a time.
class InteractablePlayerMover : public Component, public IInteractable {
public:
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override {}

    void Describe(Fields& fields) override;

private:
    void OnActivated() override { ResetValue(); }
    void OnDeactivated() override { KillProcesses(); }
    static void ResetValue() { _moving = false; }
    void KillProcesses();
    Routine MoveSequence();
    void TakePawn(Ref<Pawn> pawn);
    void ReleasePawn();

    float moveSpeed = 5;          ///< Units a second.
    float delayBeforeGoBack = 1;  ///< Seconds that the player must stay for it to fire again.
    std::vector<Ref<Transform>> wayPoints;
    Optional<SceneEventDelayed> onMovementStarted;
    Optional<SceneEventDelayed> onMovementCompleted;  ///< At the end of every leg.

    static inline bool _moving = false;
    Ref<Pawn> _pawn;      ///< During a trip.
    float _stayTime = 0;  ///< Seconds of game time.
    ProcessHandle _moveProcess{"InteractablePlayerMover/Move"};
    ProcessHandle _startMoveEventInvokeProcess{"InteractablePlayerMover/Start Move Event Invoke"};
};
