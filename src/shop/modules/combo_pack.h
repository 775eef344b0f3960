#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;
namespace Data::IAP {
class ComboOfferData;
enum class ComboOfferType : int;
}  // namespace Data::IAP

namespace Shop::Modules {

/// The combo packs not bought yet; only the first of them gets a dot, until it is first shown.
class ComboPackShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    void GetAllComboOffers();
    /// After any completed purchase.
    void OnOfferBought();
    /// The pack was shown by the module's button: its dot goes out for good.
    void OnOfferShow(Data::IAP::ComboOfferType type);

    const std::vector<Asset<Data::IAP::ComboOfferData>>& ComboOffers() const { return _comboOffers; }
    std::string OfferBreadcrumbPath(Data::IAP::ComboOfferType type) const;

private:
    std::string _breadcrumbLeaf;
    std::vector<Asset<Data::IAP::ComboOfferData>> _comboOffers;
};

}  // namespace Shop::Modules

namespace UI::Screens::ShopScreen::Modules {

/// The first combo pack not bought yet: its text, its outfits' pictures, discount marks and a button that opens the
/// combo offer popup, which sells it.
class ComboPackShopModule : public ShopModule {
public:
    void Refresh() override;
    void EnableDiscountObjects();
    void BuyButton();

    void Describe(Fields& fields) override;

private:
    Ref<Text> packTitleText;
    std::vector<Ref<Image>> characterImages;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;

    Asset<Data::IAP::ComboOfferData> _comboOfferData;
};

}  // namespace UI::Screens::ShopScreen::Modules
