#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "purchases/store/force_purchase_key_type.h"
#include "ui/modifiers/ui_modifier_info_entity.h"
#include "ui/popups/pop_up.h"

class Animator;
class CustomButton;
class Image;
class RawImage;
class Text;
namespace Data::IAP {
class ComboOfferData;
}
namespace Qivra::UI::Elements {
class Preview;
}

namespace UI::PopUps {

namespace ComboOffer {

/// One row of the combo popup's modifier panel.
class ComboOfferModifierObject : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Text> Title, Description;
};

/// The panel that grows over the combo's preview with the modifiers of one of its characters.
class ComboOfferModifierList : public Component {
public:
    void Open();
    void Close();
    void SetupLabels(const std::vector<UIModifierEntity>& modifiers);
    bool IsOpen() const { return _isOpen; }

    void Describe(Fields& fields) override;

private:
    Routine OpenCloseRoutine(bool open);
    void StopAnimation();

    std::vector<Ref<ComboOfferModifierObject>> modifyObjects;
    Ref<RawImage> previewImage;  ///< Faded out while the panel covers it.
    Curve curve;
    float duration = 1;  ///< Seconds of unscaled time.

    bool _isOpen = false;
    RoutineToken _animationRoutine;
    /// The views of the rows shown now.
    std::vector<std::unique_ptr<UIModifierInfoEntity>> _views;
};

/// Writes one modifier into a row of the panel: its overlay icon and title, then its sentence.
class UIComboOfferModifierInfoEntity : public UIModifierInfoEntity {
public:
    UIComboOfferModifierInfoEntity(UIModifierEntity entity, Ref<ComboOfferModifierObject> row)
        : UIModifierInfoEntity(std::move(entity)), ModifierObject(row) {}

    Ref<ComboOfferModifierObject> ModifierObject;

protected:
    void LoadInfoRecord(Action<> callback) override;
    std::string GetRainbowEffectResourceSprites() const override;
};

}  // namespace ComboOffer

/// Shows one combo pack with a live preview of its characters and what each brings, and sells it.
class ComboOfferPopup : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Setup(Asset<Data::IAP::ComboOfferData> offer, ForcePurchaseKeyType forcePurchaseKeyType);
    void BuyButton();
    void BackButton();
    void OpenDescription(int characterIndex);
    void CloseDescription();

    void Describe(Fields& fields) override;

private:
    void InitializeCharacterModifiers();
    void SetDiscountedObjects();
    void ShowTexts();
    void SetupPreview();
    void SetupDescriptionButtons();
    void Success(const std::string& id);
    Routine SuccessSequence();

    Ref<Animator> animator;
    Ref<Text> titleText, descriptionText, priceText, priceBeforeDiscountLabel, priceDiscountedLabel;
    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<Image> previewValue;
    std::vector<Ref<CustomButton>> previewDescriptionButtons;
    std::vector<Ref<Text>> previewDescriptionTexts;
    Ref<ComboOffer::ComboOfferModifierList> descriptionPanel;
    std::vector<Ref<SceneObject>> highlightes;
    std::vector<Ref<SceneObject>> discountedObjects;

    std::map<int, std::vector<UIModifierEntity>> _characterModifiers;
    Asset<Data::IAP::ComboOfferData> _currentOfferData;
    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    /// The product that the last buy press asked for.
    std::string _purchaseId;
    /// Counts the fills of the description buttons, so that a late load of an earlier one writes nothing.
    int _descriptionFill = 0;
};

}  // namespace UI::PopUps
