#pragma once

#include <string>
#include <vector>

#include "shop/core/shop_module.h"
#include "shop/modules/offer_card_item.h"

class BreadCrumbActivator;
class HomePlanetOfferData;
class SpecialOfferReward;
namespace Qivra::UI::Elements {
class Preview;
}
namespace Shop::Modules {
class HomeCategoryOfferModuleController;
class HomePlanetOfferModuleController;
}  // namespace Shop::Modules

namespace UI::Screens::ShopScreen::Modules {

/// Opens the home offer popup over the shop, set up with the offer and no world stand. The shop holds the popup
/// queue back while it is open, so the popup does not wait in it.
void OpenHomeOfferPopUp(const Asset<HomePlanetOfferData>& offer);
/// Shows every mark while the offer's product sells at a discount.
void EnableHomeOfferDiscountObjects(const std::vector<Ref<SceneObject>>& marks, const HomePlanetOfferData& offer);
/// The tile card of a home offer: "<sprite> N" once the tile sprites have loaded, shown only when it adds tiles.
void SetupHomeOfferTileCard(Ref<Component> owner, Ref<Text> tileCountLabel, Ref<SceneObject> tileReward,
                            int unlockTileCount);

/// The home offer that asks the highest prestige level among those still for sale (module `HomePlanetOffer`): its
/// banner, icon or turning model, title and value. Its button opens the offer's popup, which sells it.
class HomePlanetOfferModule : public ShopModule {
public:
    void Initialize() override;
    void Refresh() override;
    void OpenButton();
    void SetupPreview(const std::string& address);

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    Ref<Image> previewImage, iconImage;
    Ref<Text> titleLabel, valueDescrLabel;
    Ref<SceneObject> renderPreviewObject, iconObject;
    Ref<Qivra::UI::Elements::Preview> preview;

    Shared<Shop::Modules::HomePlanetOfferModuleController> _currentModuleController;
    int _refreshCount = 0;  ///< Drops what arrives for an earlier refresh.
};

/// The first tile pack still for sale (module `HomePlanetTileOffer`): banner, title, tile count, resources, discount
/// marks and its dot until first shown. Its button opens the pack's popup.
class HomeTileOfferModule : public ShopModule {
public:
    void Initialize() override;
    void Refresh() override;
    void SetupTileCard();
    void SetupResources();
    void EnableDiscountObjects();
    void OpenButton();

    void Describe(Fields& fields) override;

private:
    const Asset<HomePlanetOfferData>& Offer() const;

    Ref<Image> previewImage;
    Ref<Text> titleLabel, tileCountLabel;
    Ref<SceneObject> tileReward;
    std::vector<Ref<SpecialOfferReward>> resourceRewards;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;

    Shared<Shop::Modules::HomeCategoryOfferModuleController> _currentModuleController;
    int _refreshCount = 0;
};

/// The first home combo pack still for sale (module `HomePlanetComboOffer`): title, render, discount marks and a dot
/// while unseen. Its button opens the pack's popup; after the purchase the next pack shows.
class HomeComboOfferModule : public ShopModule {
public:
    void Initialize() override;
    void Refresh() override;
    void EnableDiscountObjects();
    void BuyButton();

    void Describe(Fields& fields) override;

private:
    Ref<Text> moduleTitleText, packTitleText;
    Ref<Image> offerImage;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;

    Asset<HomePlanetOfferData> _comboOfferData;
    int _refreshCount = 0;
};

}  // namespace UI::Screens::ShopScreen::Modules

namespace UI::Screens::ShopScreen::ShopModuleItems {

/// A card of a worker pack for the home planet: its short title, render, discount marks and dot, and a "get" button
/// that opens the pack's popup.
class WorkerShopModuleItem : public OfferCardItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    void SetPriceLabel() override;

private:
    Asset<HomePlanetOfferData> _workerOfferData;
};

}  // namespace UI::Screens::ShopScreen::ShopModuleItems
