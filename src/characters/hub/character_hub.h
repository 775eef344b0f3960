#pragma once

#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Animator;
class AnimatorEventHandler;
class CharacterHubUI;
class Collider;
class SpecialOfferData;

/// A station where the player changes characters: it wakes when the player comes near, and stepping onto its centre
/// or tapping its button opens the characters screen.
class CharacterHub : public LevelElement, public ILateStep, public IInteractable {
public:
    /// Within this distance of the centre the hub activates.
    static constexpr float ACTIVATION_DISTANCE = 1;
    /// After activating, the player must have been this far away before the centre activates it again.
    static constexpr float REARM_DISTANCE = 2;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    void ToggleInteractionState(bool enable, bool force);
    void Activate(Ref<Pawn> pawn);
    /// The characters screen or the offer popup has closed.
    void Exit();
    bool OfferAvailable() const;
    const Optional<Asset<SpecialOfferData>>& SpecialOffer() const { return specialOfferData; }
    void UnlockCharacterButton();

    bool Activated() const { return _activated; }
    void SetActivated(bool activated) { _activated = activated; }
    bool InteractionStateEnabled() const { return _interactionStateEnabled; }

    void Describe(Fields& fields) override;

private:
    Routine OpenCharacters();

    Ref<CharacterHubUI> ui;
    Ref<Transform> billboard;
    Ref<SceneObject> interactable;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Optional<Asset<SpecialOfferData>> specialOfferData;  ///< The hub's special offer.
    Ref<Pawn> pawn;

    bool _forced = false;
    bool _interactionStateEnabled = false;
    bool _activated = false;
};
