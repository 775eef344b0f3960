#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "purchases/offers/rewards/chest_reward_throw.h"
#include "purchases/store/force_purchase_key_type.h"
#include "ui/popups/pop_up.h"

class GenericOfferReward;
class GenericOfferRewardWorld;
class HomeItemData;
class HomePlanetOfferData;
class Image;
class Offer;
class SpecialOfferReward;
class SpecialOfferRewardWorld;
class Text;
class WorldChest;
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
    void Setup(Asset<HomePlanetOfferData> homePlanetOfferData, Ref<Offer> offer,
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
    Routine SuccessPresentation(Asset<HomePlanetOfferData> bought, Ref<Offer> stand, std::vector<ChestReward> rewards);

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
    Template<WorldChest> chestTemplate;
    Template<SpecialOfferRewardWorld> resourceRewardTemplate;
    Template<GenericOfferRewardWorld> genericRewardTemplate;
    Curve gibScaleCurve = Curve::Linear();

    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    Ref<Offer> currentOffer;
    Asset<HomePlanetOfferData> currentOfferData;
    std::vector<Asset<HomeItemData>> items;
    std::string _purchaseId;  ///< The product that this popup asked the store for.
    Asset<HomePlanetOfferData> _purchaseOffer;
    Ref<Offer> _purchaseStand;
    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
};
