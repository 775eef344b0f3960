#pragma once

#include <string>
#include <vector>

#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Animator;
class InfoPopup;
class PetPickupUI;

namespace Pets {

/// Spins the pet model of a pickup when the player walks into its volume.
class PetPickupAnimationTrigger : public Component {
public:
    void SetPetAnimator(Ref<Animator> animator) { _petAnimator = animator; }

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<Animator> _petAnimator;
};

/// A place where the player can borrow a pet for a while. It shows the pet, a button that opens the activation
/// popup, and hides while its pet follows the player or is owned.
class PetPickup : public LevelElement, public IInteractable, public ILateStep {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void OnLateStep(float deltaTime, bool force) override;

    void UpdateActivity();
    bool GetActiveValue() const;
    void SetActive(bool value);
    bool AlreadyUsed() const;
    void OnInternetConnectionChanged();
    /// The button's action.
    void OpenPopup();
    static bool IsPetPickupEnabled();
    static bool IsSingleUse();
    const std::string& PetRecordId() const { return petRecordId; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    int id = 0;
    std::string petRecordId;
    std::vector<Ref<SceneObject>> assignedSceneObjects;
    Ref<Transform> petPivot;
    Ref<PetPickupUI> petPickupUI;
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;
    Ref<PetPickupAnimationTrigger> petPickupAnimationTrigger;
    Ref<InfoPopup> infoPopup;
    Ref<SceneObject> onlineContent;
    Ref<SceneObject> offlineContent;

    Ref<Transform> _transform;
    Ref<Transform> _worldCameraTransform;
    std::string _noInternetLocalized;
};

}  // namespace Pets
