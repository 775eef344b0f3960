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

/// The common part of the home offer controllers with dots: a list of offers gathered anew at every completed
/// purchase and prestige change, and a dot for each of its offers (or for the first only) until first shown.
class HomeOfferListController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Drop() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    /// After any completed purchase.
    void OnOfferBought();
    void OnPrestigeLevelChanged() { OnOfferBought(); }
    /// An offer was shown through one of the home modules' buttons or the HUD's offer button.
    void OnOfferShow(HomePlanetOfferType type);

    const HomeCategoryBreadcrumbActivator& BreadcrumbActivator() const { return _breadcrumbActivator; }

protected:
    virtual void Gather() = 0;
    /// Raises the dots of the list, or of `firstOnly` its first offer, unless the module is locked, the list empty or
    /// the home tutorial still running.
    void RaiseDots(bool firstOnly) const;

    std::vector<Asset<HomePlanetOfferData>> _list;

private:
    HomeCategoryBreadcrumbActivator _breadcrumbActivator;
};

/// The home offers of one category for the tile and decoration modules: the first eligible tile offer, or every
/// eligible decoration offer, each with a dot until it is first shown.
class HomeCategoryOfferModuleController : public HomeOfferListController {
public:
    HomeCategoryOfferModuleController(Asset<ShopData> shopData, ShopModuleType moduleType,
                                      Shared<ModuleEntity> moduleEntity);

    void TrySetBreadcrumbs() override { RaiseDots(false); }

    const std::vector<Asset<HomePlanetOfferData>>& Offers() const { return _list; }
    HomePlanetOfferCategory CategoryType() const { return _categoryType; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;
    void Gather() override;

private:
    HomePlanetOfferCategory _categoryType;
    HomeCategoryModuleActiveOfferGatherer _activeOffergatherer;
};

/// The combo packs of the home planet: every eligible one, of which the module sells the first; only the first one
/// ever gets a dot.
class HomeComboOfferModuleController : public HomeOfferListController {
public:
    using HomeOfferListController::HomeOfferListController;

    void TrySetBreadcrumbs() override { RaiseDots(true); }

    const std::vector<Asset<HomePlanetOfferData>>& ComboOffers() const { return _list; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;
    void Gather() override;
};

/// The worker offers of the home planet: the first three eligible ones have dots until first shown; the module's view
/// may show more.
class HomeWorkerOfferModuleController : public HomeOfferListController {
public:
    static constexpr int DottedOffers = 3;

    using HomeOfferListController::HomeOfferListController;

    void TrySetBreadcrumbs() override { RaiseDots(false); }

    const std::vector<Asset<HomePlanetOfferData>>& WorkerOffers() const { return _list; }

protected:
    ShopModuleController::Offers GetOffersByType() const override;
    void Gather() override;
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
