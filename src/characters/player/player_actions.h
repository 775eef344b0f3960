#pragma once

#include <optional>

#include "characters/actions/pawn_actions.h"
#include "characters/equipment/equipment_types.h"
#include "engine/scene/layers.h"

class Player;

namespace Interfaces {
class IAttackable;
}

/// The player has no buttons: it uses the most important thing in reach and swings at the closest target in view.
class PlayerActions : public PawnActions {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void OnFixedStep(float fixedDeltaTime) override;

    bool Available(Ref<IInteractable> interactable) const;
    /// The hands are free: nothing is carried and nothing is attached.
    bool InteractByDefault() const;
    static ToolType GetToolForTarget(Ref<Interfaces::IAttackable> target);

    /// After a respawn: as soon as the tools are back, the tool for the closest target in reach goes to hand, or
    /// with nothing in reach the best the actions start with is shown, instead of waiting for the next swing.
    void TakeToolAfterRespawn();

    bool ManualActions() const { return manualActions; }
    void SetManualActions(bool manual) { manualActions = manual; }

    using PawnActions::Interact;
    void Describe(Fields& fields) override;

private:
    void HandleNearbyColliders(bool attackUnavailable);
    void CollectInteractables(Ref<Collider> collider);
    void SortNearbyInteractions();
    Ref<IInteractable> ChooseInteractable() const;
    void Interact();
    void HandleInteractionExit();
    Ref<Collider> GetClosestTarget() const;
    void Attack(Ref<Interfaces::IAttackable> target);
    ToolType OwnedToolFor(Ref<Interfaces::IAttackable> target);
    void TakeToolForWhatIsInReach();

    bool manualActions = false;  ///< Builds only while `_holding`.

    Ref<Player> _player;
    LayerMask _actionsLayerMask;
    ToolType _currentToolType = ToolType::Axe;
    std::vector<Ref<IInteractable>> _nearbyInteractables;
    std::vector<Ref<Collider>> _nearbyTargets;
    bool _holding = false;
    std::optional<float> _toolAfterRespawnUntil;  ///< Game time; targets come in reach a few steps after a respawn.
};
