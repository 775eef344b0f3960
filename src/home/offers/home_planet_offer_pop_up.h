#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "purchases/store/force_purchase_key_type.h"
#include "ui/popups/pop_up.h"

class GenericOfferReward;
class HomeItemData;
class HomeOffer;
class HomePlanetOfferData;
class Image;
class SpecialOfferReward;
class Text;
namespace Qivra::UI::Elements {
class Preview;
}

/// Presents one home offer with its price, discount marks, picture and contents, and buys it through the store.
class HomePlanetOfferPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    /// `offer` is the world stand that opened the popup, or none.
    void Setup(Asset<HomePlanetOfferData> homePlanetOfferData, Ref<HomeOffer> offer,
               ForcePurchaseKeyType forcePurchaseKeyType);
    void BuyButton();
    void BackButton();
    /// After the store has delivered the product that this popup bought.
    void OnBought(const std::string& id);
    /// What a purchase of the offer grants; the popup need not exist.
    static void GrantOffer(const Asset<HomePlanetOfferData>& offer);

    const Asset<HomePlanetOfferData>& CurrentOfferData() const { return currentOfferData; }

    void Describe(Fields& fields) override;

private:
    void SetupPreview();
    void SetupDecorations();
    void SetupTiles();
    void SetupResources();
    void ShowButtons(bool shown);

    Ref<Text> titleLabel, descriptionLabel, valueDescrLabel, priceText, priceBeforeDiscountLabel, priceDiscountedLabel;
    std::vector<Ref<GenericOfferReward>> decorationRewards;
    Ref<SpecialOfferReward> tileReward;
    Ref<Text> tileAmountLabel;
    std::vector<Ref<SpecialOfferReward>> resourceRewards;
    Ref<SceneObject> resourcesContainer;
    Ref<SceneObject> buyButtonObject, closeButtonObject, renderPreviewObject, iconObject, tilesObject;
    std::vector<Ref<SceneObject>> sideTileObjects;
    std::vector<Ref<SceneObject>> discountedObjects;
    Ref<Image> previewImage, iconImage;
    Ref<Qivra::UI::Elements::Preview> preview;

    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    Ref<HomeOffer> currentOffer;
    Asset<HomePlanetOfferData> currentOfferData;
    std::vector<Asset<HomeItemData>> items;
    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
};
