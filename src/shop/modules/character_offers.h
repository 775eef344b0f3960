#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"
#include "shop/modules/offer_card_item.h"

class BreadCrumbActivator;
class SpecialOfferData;
enum class SpecialOfferType : int;

namespace Shop::Modules {

/// The special offers that bring an outfit: the first three that may still be bought, each with a dot until it is
/// first shown. Pressing one opens its special-offer popup, which sells it.
class CharactersShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    void GetAllCharacterOffers();
    /// After any completed purchase.
    void OnSpecialOfferBought();
    /// An offer of the kind was shown: its dot goes out for good.
    void OnOfferShow(SpecialOfferType type);

    const std::vector<Asset<SpecialOfferData>>& CharacterOffers() const { return _characterOffers; }
    std::string OfferBreadcrumbPath(SpecialOfferType type) const;

private:
    Offers GetOffersByType() const override;

    std::string _breadcrumbLeaf;
    std::vector<Asset<SpecialOfferData>> _characterOffers;
};

}  // namespace Shop::Modules

/// A card of an outfit's special offer: the outfit's title, its discount marks and a "get" button that opens the offer.
class CharacterShopModuleItem : public OfferCardItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void BuyButtonAction() override;
    void SetPriceLabel() override;

private:
    Asset<SpecialOfferData> _specialOfferData;
};
