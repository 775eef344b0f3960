#pragma once

#include "engine/scene/component.h"
#include "foundation/animation/scene_event_delayed.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "world/level/element_interfaces.h"

class TriggerSoundHolder;

/// A pad that sends the player to its partner. Both then rest, so that he is not sent straight back.
class InteractableTeleport : public Component, public IInteractable {
public:
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override {}

    /// Runs the pad's event when the player leaves a new place by other means.
    void OnInteraction();
    void SetOnCooldown();
    Ref<Transform> ExitPoint() const { return exitPoint; }

    void Describe(Fields& fields) override;

private:
    Routine InteractionSequence();

    Ref<InteractableTeleport> destinationTeleport;
    Ref<Transform> exitPoint;
    Ref<TriggerSoundHolder> sound;
    Optional<SceneEventDelayed> onInteraction;
    bool newPlace = false;  ///< The partner becomes the player's way back.

    float _cooldownEndTime = 0;  ///< Game time.
    ProcessHandle _interactionProcess{"Teleport/Interaction"};
};
