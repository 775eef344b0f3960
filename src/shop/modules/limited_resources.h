#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class InfoPopup;
class LimitedResourceOfferData;
class RectTransform;

namespace Shop::Modules {

/// Fixed amounts of rare resources for tickets. Every offer is listed, open or not; a resource has a dot from the
/// build after its offer opens until its module's category is first shown.
class LimitedResourcesShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    /// Each time a category that holds the module is shown: clears the dots of the open offers for good.
    void OnShown();
    /// Pays the tickets and adds the resource, or opens the ticket offer when the player holds too few.
    void BuyResourceOffer(const LimitedResourceOfferData& offer, Action<> onSuccess);

    const std::vector<Asset<LimitedResourceOfferData>>& LimitedResourceOffers() const { return _limitedResourceOffers; }
    std::string OfferBreadcrumbPath(const LimitedResourceOfferData& offer) const;

private:
    /// Open offers whose resource has no cleared record in the time save.
    std::vector<Asset<LimitedResourceOfferData>> OffersWithDots() const;

    std::string _breadcrumbLeaf;
    std::vector<Asset<LimitedResourceOfferData>> _limitedResourceOffers;
};

}  // namespace Shop::Modules

class LimitedResourcesShopModule;

/// A card of a limited-resource offer, with its locked look until the offer's level is unlocked.
class LimitedResourcesModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void Refresh() override;
    void BuyButtonAction() override;
    void OnSuccess();

    bool Unlocked() const { return _unlocked; }

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> rectTransform;
    Ref<Text> amountLabel;
    Ref<InfoPopup> infoPopUp;
    std::vector<Ref<SceneObject>> activeContent, disabledContent;

    Ref<LimitedResourcesShopModule> _limitedResourcesModule;
    Asset<LimitedResourceOfferData> _resourceOfferData;
    bool _unlocked = true;
};

/// The shop's limited resources (module `LimitedResources`).
class LimitedResourcesShopModule : public ShopModule {
public:
    void Setup() override;
    void Refresh() override;

    /// Whether some card slot is unlocked; a slot without an offer keeps its first, unlocked state.
    bool ShouldShowModule() const;
    void OnPurchase(Ref<LimitedResourcesModuleItem> card, const LimitedResourceOfferData& offer);
    Shared<Shop::Modules::LimitedResourcesShopModuleController> Controller() const;
};
