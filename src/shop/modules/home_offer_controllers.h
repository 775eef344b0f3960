#pragma once

#include <string>
#include <vector>

#include "shop/core/shop_module_controller.h"

class HomePlanetOfferData;
enum class HomePlanetOfferCategory : int;
enum class HomePlanetOfferType : int;

namespace Shop {

/// The dots of single home offers under one module's dot path: "{leaf}.{offer type}". A dot is raised while the offer
/// has no seen record in the time save (`h`) and goes out for good at its first show, which writes that record.
class HomeCategoryBreadcrumbActivator {
public:
    HomeCategoryBreadcrumbActivator() = default;
    explicit HomeCategoryBreadcrumbActivator(ShopModuleType moduleType);

    /// Raises the dot of each offer without a seen record.
    void TrySetBreadcrumbs(const std::vector<Asset<HomePlanetOfferData>>& offers) const;
    /// The first show of the type: records it as seen and lowers its dot; nothing once it has a record.
    void DecrementBreadcrumb(HomePlanetOfferType type) const;

    std::string OfferPath(HomePlanetOfferType type) const;
    static bool Seen(HomePlanetOfferType type);

private:
    std::string _breadcrumbLeaf;
};

/// How many offers of a home category are on sale at once, and which.
class HomeCategoryModuleActiveOfferGatherer {
public:
    HomeCategoryModuleActiveOfferGatherer() = default;
    explicit HomeCategoryModuleActiveOfferGatherer(HomePlanetOfferCategory categoryType)
        : _categoryType(categoryType) {}

    /// The first of the eligible offers, as many as the category has on sale.
    std::vector<Asset<HomePlanetOfferData>> GatherActiveOffers(const std::vector<Asset<IAPOfferData>>& offers) const;
    int GetMaxActiveOfferCount(int allOfferCount) const;

private:
    HomePlanetOfferCategory _categoryType{};
};

/// The home category of a module type (17 to 20 in order); another type is logged and serves the tiles.
HomePlanetOfferCategory HomeOfferCategoryOf(ShopModuleType moduleType);
/// The catalogue's home offers of one category, in catalogue order.
Modules::ShopModuleController::Offers HomeOffersOfCategory(const ShopData& shop, HomePlanetOfferCategory category);
bool HoldsOfferType(const std::vector<Asset<HomePlanetOfferData>>& offers, HomePlanetOfferType type);

}  // namespace Shop

namespace Shop::Modules {

/// The home offers of one category for the tile and decoration modules: the first eligible tile offer, or every
/// eligible decoration offer, each with a dot until it is first shown. Dots wait for the end of the home tutorial.
class HomeCategoryOfferModuleController : public ShopModuleController {
public:
    HomeCategoryOfferModuleController(Asset<ShopData> shopData, ShopModuleType moduleType,
                                      Shared<ModuleEntity> moduleEntity);

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    /// After any completed purchase.
    void OnOfferBought();
    void OnPrestigeLevelChanged();
    /// An offer was shown through one of the home modules' buttons or the HUD's offer button.
    void OnOfferShow(HomePlanetOfferType type);

    const std::vector<Asset<HomePlanetOfferData>>& Offers() const { return _offers; }
    HomePlanetOfferCategory CategoryType() const { return _categoryType; }
    const HomeCategoryBreadcrumbActivator& BreadcrumbActivator() const { return _breadcrumbActivator; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;

private:
    void GetAllCategoryOffers();

    HomePlanetOfferCategory _categoryType;
    HomeCategoryBreadcrumbActivator _breadcrumbActivator;
    HomeCategoryModuleActiveOfferGatherer _activeOffergatherer;
    std::vector<Asset<HomePlanetOfferData>> _offers;
};

/// The combo packs of the home planet: every eligible one, of which the module sells the first; only the first one
/// ever gets a dot.
class HomeComboOfferModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    void GetAllComboOffers();
    void OnOfferBought();
    void OnPrestigeLevelChanged();
    void OnOfferShow(HomePlanetOfferType type);

    const std::vector<Asset<HomePlanetOfferData>>& ComboOffers() const { return _comboOffers; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;

private:
    HomeCategoryBreadcrumbActivator _breadcrumbs;
    std::vector<Asset<HomePlanetOfferData>> _comboOffers;
};

/// The worker offers of the home planet: the first three eligible ones have dots until first shown; the module's view
/// may show more.
class HomeWorkerOfferModuleController : public ShopModuleController {
public:
    static constexpr int DottedOffers = 3;

    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void TrySetBreadcrumbs() override;

    void GetAllWorkerOffers();
    void OnOfferBought();
    void OnPrestigeLevelChanged();
    void OnOfferShow(HomePlanetOfferType type);

    const std::vector<Asset<HomePlanetOfferData>>& WorkerOffers() const { return _workerOffers; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;

private:
    HomeCategoryBreadcrumbActivator _breadcrumbs;
    std::vector<Asset<HomePlanetOfferData>> _workerOffers;
};

/// One home offer of any category: of those the player may still buy, the one that asks the highest prestige level
/// (the earlier in the catalogue among equals). It has the module's own dot and none per offer.
class HomePlanetOfferModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;

    void GetOffers();
    void OnPrestigeLevelIncreased() { GetOffers(); }

    const std::vector<Asset<HomePlanetOfferData>>& HomePlanetOffers() const { return _homePlanetOffers; }
    /// Not read while `HomePlanetOffers` is empty.
    const Asset<HomePlanetOfferData>& CurrentHomePlanetOffer() const { return _currentHomePlanetOffer; }

private:
    std::vector<Asset<HomePlanetOfferData>> _homePlanetOffers;
    Asset<HomePlanetOfferData> _currentHomePlanetOffer;
};

}  // namespace Shop::Modules
