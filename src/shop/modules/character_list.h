#pragma once

#include "foundation/processes/process_handle.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;
class CustomContentSizeFitter;
class RectTransform;
class ResourceOfferObject;
class SpecialOfferData;

namespace Shop::Modules {

/// The new outfit offers of the shop's skin tab, in catalogue order.
class CharacterListShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    bool AppearBreadCrumbNeeded() const override { return false; }

private:
    Offers GetOffersByType() const override;
};

}  // namespace Shop::Modules

/// An outfit offer of the skin tab: the outfit's title, its ticket and resource cards, the store price and a buy
/// button. The purchase is granted in place, once, by the store's record of it, whether or not the card still shows.
class NewCharacterShopModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    void SetPriceLabel() override;
    void SetupResources();

    void Describe(Fields& fields) override;

private:
    /// After the grant: the resources fly from the first card to their counters.
    void ResourcesOfferPurchaseSuccess(const std::string& productId);

    Ref<Text> title;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<ResourceOfferObject>> resourceObjects;

    Asset<SpecialOfferData> _specialOfferData;
};

/// The list of new outfit offers (module `CharacterList`): one card is made per catalogue offer, once; each shows an
/// offer that the player has come across in the world and may still buy.
class CharacterListModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override;

    void Describe(Fields& fields) override;

private:
    Routine InstantiateTemplates();

    Template<NewCharacterShopModuleItem> itemTemplate;
    Ref<CustomContentSizeFitter> contentSizeFitter;
    Ref<RectTransform> mainRectTransform;

    std::vector<Asset<SpecialOfferData>> _skinOffersData;
    bool _templatesMade = false;
    ProcessHandle _templateInstantiateProcess{"ShopScreen/CharacterListModule/Template Instantiate"};
};
