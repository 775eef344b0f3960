#pragma once

#include <string>

#include "engine/math/vector.h"
#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class InfoPopup;
class PawnSkin;
class PreviewObject;
class Text;
namespace Data::Repositories::PetsRepository {
class PetEntity;
}
namespace Pets {
class Pet;
}
namespace Qivra::UI::Elements {
class Preview;
}

namespace UI::PopUps::ActivatePetPopUp {

using PetEntity = Data::Repositories::PetsRepository::PetEntity;

/// Words for how long a borrowed pet stays: "2 min", "1 min 30 s", "1 h 1 min".
class PetDurationParser {
public:
    static std::string GetTimeText(int seconds);
    /// Of the remote `petActiveDuration`.
    static std::string GetTimeText();
    static std::string GetSeconds(int seconds);
    static std::string GetMinutes(int seconds);
    static std::string GetHours(int seconds);
};

/// Puts the offered pet beside the player's character into the popup's preview.
class PetPreviewLoader : public Tracked {
public:
    Routine LoadPreview(Ref<Qivra::UI::Elements::Preview> preview, Shared<PetEntity> petEntity);
    /// The same beside the character at an asset address, both in their event pose.
    Routine LoadPreview(Ref<Qivra::UI::Elements::Preview> preview, Shared<PetEntity> petEntity, std::string skinName);
    void ReleasePreview();

private:
    void LoadPet(const Ref<Qivra::UI::Elements::Preview>& preview, const Shared<PetEntity>& petEntity);
    void LoadPlayerSkin(const Ref<Qivra::UI::Elements::Preview>& preview, const std::string& characterAddress);
    void SetPetAnimation() const;
    void SetPlayerAnimation() const;

    Ref<Pets::Pet> _pet;
    Ref<PawnSkin> _pawnSkin;
    Ref<Qivra::UI::Elements::Preview> _preview;
    Ref<PreviewObject> _petPreviewObject;
    Ref<PreviewObject> _playerPreviewObject;
    bool _eventPose = false;  ///< Every character takes the pose, not only the plain ones.
    Vector3 _petPosition{1.12f, -0.72f, 0};
    Vector3 _petScale{2.3f, 2.3f, 2.3f};
    Vector3 _playerPosition{-0.72f, -2.1f, 0};
    Vector3 _playerScale{2, 2, 2};
};

/// Lends the pet of a pickup for a while: free for the first activations, then for an advertisement or tickets.
class ActivatePetPopUp : public PopUp {
public:
    /// By the pickup, once the popup has loaded and before it opens.
    void SetPickupId(int id, const std::string& petRecordId);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void AdButton();
    void TicketButton();
    void SelectAdButton();
    void SelectTicketButton();
    /// Activates without payment.
    void ActivatePet();
    bool IsFreeActivation() const;
    void ActivatePetAfterUnscaledTimeRecalculate();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void OnCloseAnimationEnded();
    void ShowPaymentChoice();
    Routine ActivateAtEndOfFrame();

    Ref<Animator> buttonAnimator;
    Ref<Animator> buttonPivotAnimator;
    Ref<InfoPopup> pickupAdInfoPopup;
    Ref<Animator> freeButtonAnimator;
    Ref<Qivra::UI::Elements::Preview> petPreview;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Text> petName;
    Ref<Text> descriptionText;
    Ref<Text> ticketPrice;

    PetPreviewLoader _petPreviewLoader;
    Shared<PetEntity> _petEntity;
    int _pickupID = 0;
    std::string _petRecordId;
    ProcessHandle _loadPreviewProcess{"ActivatePetPopUp/PetPreviewLoader/LoadPreview"};
    ProcessHandle _activateProcess{"ActivatePetPopUp/Activate"};
};

}  // namespace UI::PopUps::ActivatePetPopUp
