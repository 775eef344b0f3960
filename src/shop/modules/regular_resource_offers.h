#pragma once

#include "foundation/processes/process_handle.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class CustomContentSizeFitter;
class ResourceOfferObject;
class SpecialOfferData;
struct RegularResourceOffer;

namespace Shop::Modules {

/// The first of the regular resource offer modules; it behaves as the base controller.
class RegularResourcesShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;
};

}  // namespace Shop::Modules

class ResourcesOfferModule;

/// A card of a regular resource offer: its title and background, its ticket and resource cards, how many purchases
/// are left and the store price. A purchase is granted once, by the store's record of it, shown or not.
class ResourcesOfferModuleItem : public ShopModuleItem {
public:
    using ShopModuleItem::Setup;
    void Setup(Ref<ResourcesOfferModule> module, const RegularResourceOffer& regularOffer);
    void SetupPaidResources(const SpecialOfferData& mainOffer);
    void BuyButtonAction() override;

    void Describe(Fields& fields) override;

private:
    /// After the grant: the resources fly from the background to their counters, and the module is built again.
    void ResourcesOfferPurchaseSuccess(const std::string& purchaseId);

    Ref<Text> titleLabel;
    std::vector<Ref<ResourceOfferObject>> resourceObjects;
    Ref<Image> backgroundImage;
    Ref<Text> availableLabel;

    Asset<SpecialOfferData> _mainOffer;
    Ref<ResourcesOfferModule> _currentShopModule;
};

/// The regular resource offers of the planet reached last (modules `ResourcesOfferFirst` to `ResourcesOfferThird`):
/// one card each, made anew at every set-up; an offer shows once unlocked in the world until it has sold out.
class ResourcesOfferModule : public ShopModule {
public:
    void Setup() override;
    void Refresh() override;

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    Routine OffersInstantiateAndSetup();

    Ref<CustomContentSizeFitter> contentSizeFitter;
    Template<ResourcesOfferModuleItem> templateToInstantiate;

    std::vector<Ref<ResourcesOfferModuleItem>> _instantiatedItems;
    std::vector<RegularResourceOffer> _offerDatas;
    ProcessHandle _offersObjectSetupProcess{"ShopScreen/ResourcesOfferModule/Offers Setup"};
};
