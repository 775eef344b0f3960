#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;
class SpecialOfferData;
class Sprite;
enum class SpecialOfferType : int;

namespace Shop::Modules {

/// The resource packs of the planet reached last, each with a dot until it is first shown (bought ones too).
class PlanetOfferShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    /// Every pack of the planet reached last, bought or not, in catalogue order.
    std::vector<Asset<SpecialOfferData>> GetAllPlanetOffers() const;
    /// After any completed purchase.
    void OnSpecialOfferBought();
    /// A pack of any planet was shown: its dot goes out for good.
    void OnOfferShow(SpecialOfferType tier);

    const std::vector<Asset<SpecialOfferData>>& PlanetOffers() const { return _planetOffers; }
    std::string OfferBreadcrumbPath(SpecialOfferType tier) const;

private:
    std::string _breadcrumbLeaf;
    std::vector<Asset<SpecialOfferData>> _planetOffers;
};

}  // namespace Shop::Modules

/// The ribbon and button pictures of a planet pack card, by the pack's position among its planet's packs.
struct OfferGraphics {
    void Describe(Fields& fields);

    Asset<Sprite> ribbonSprite;
    Asset<Sprite> buttonSprite;
};

/// The card of one planet resource pack: its title, whether it holds tools, its picture and a "get" button that opens
/// the pack's special offer, which sells it.
class ResourcesShopModuleItem : public ShopModuleItem {
public:
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData, const OfferGraphics& graphics);
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void Refresh() override;
    void SetPriceLabel() override;
    void BuyButtonAction() override;
    void EnableDiscountObjects(bool enable);

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleLabel;
    Ref<Text> descriptionLabel;
    Ref<Image> buttonGraphics;
    Ref<Image> ribbonGraphics;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;

    Asset<SpecialOfferData> _specialOfferData;
};

/// The planet reached last, its icon and name over a card per pack of it that is still for sale.
class PlanetOfferShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override;

    void Describe(Fields& fields) override;

private:
    /// The pictures of a pack's position among the planet's packs; the first for a pack that is not among them.
    const OfferGraphics& GraphicsOf(const Asset<SpecialOfferData>& pack) const;

    Ref<Image> planetImage;
    Ref<Text> planetTitle;
    std::vector<OfferGraphics> offerGraphics;

    std::vector<Ref<ResourcesShopModuleItem>> _shopItems;
    Shared<Shop::Modules::PlanetOfferShopModuleController> _currentModuleController;
    bool _planetShown = false;
};
