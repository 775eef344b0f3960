#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "purchases/store/force_purchase_key_type.h"
#include "ui/popups/pop_up.h"

class AnimatorEventHandler;
class CharacterData;
class CharacterHub;
class Offer;
class Image;
class RectTransform;
class SpecialOfferData;
class SpecialOfferReward;
class Text;
namespace UI::Screens::CharacterScreen {
class SkinShopModifierInfo;
}

namespace UI::PopUps {

/// Shows one special offer, its gear, resources and tickets with the chest or the character it brings, and sells it.
class SpecialOfferPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    /// `stand` is the world offer stand that opened the popup, whose show follows a purchase, or absent; so is
    /// `characterHub` the character hub.
    void SetData(Asset<SpecialOfferData> specialOfferData, Ref<Offer> stand, Ref<CharacterHub> characterHub,
                 ForcePurchaseKeyType forcePurchaseKeyType);
    void SetData(Asset<SpecialOfferData> specialOfferData, Ref<CharacterHub> characterHub,
                 ForcePurchaseKeyType forcePurchaseKeyType) {
        SetData(std::move(specialOfferData), nullptr, characterHub, forcePurchaseKeyType);
    }
    void BackButton();
    void BuyButton();
    /// The show after a purchase that this popup started has been granted.
    void Success(const std::string& id);
    /// What a purchase of the offer grants, with its ticket total; the popup need not exist.
    static void GrantOffer(const Asset<SpecialOfferData>& offer, int ticketReward);

    void Describe(Fields& fields) override;

private:
    void SetDiscountedObjects();
    void SetupCurrentGear();
    void SetupResources();
    Routine SuccessSequence(std::string id);
    void SpawnModifiers(const CharacterData& character);
    void ReturnModifiers();

    Ref<Text> titleText, priceText, priceBeforeDiscountLabel, priceDiscountedLabel;
    std::vector<Ref<SceneObject>> discountedObjects;
    Ref<SceneObject> resourcesContent, characterResourcesContent;
    Ref<SceneObject> chest, character;
    Ref<Image> chestPreview, characterPreview;
    Ref<SpecialOfferReward> ticketReward, characterTicketReward, characterTokenReward, packTokenReward;
    Ref<SpecialOfferReward> axeReward, swordReward, pickaxeReward, helmetReward, chestplateReward;
    std::vector<Ref<SpecialOfferReward>> resourceRewards;
    Ref<RectTransform> resourceBackgroundRectTransform;
    Ref<SceneObject> resourceGrid;
    float resourcesPerRow = 6;
    float resourceRowHeight = 300;
    Template<Screens::CharacterScreen::SkinShopModifierInfo> skinShopModifierTemplate;
    Ref<Transform> modifierParent;
    Ref<AnimatorEventHandler> animatorEvents;

    Asset<SpecialOfferData> _currentSpecialOfferData;
    Ref<CharacterHub> _currentCharacterHub;
    Ref<Offer> _currentOffer;
    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    std::vector<Ref<Screens::CharacterScreen::SkinShopModifierInfo>> _spawnedModifiers;
    int _currentTicketReward = 0;
    bool _succeeded = false;
    /// The product that the last buy press asked for.
    std::string _purchaseId;
};

}  // namespace UI::PopUps
