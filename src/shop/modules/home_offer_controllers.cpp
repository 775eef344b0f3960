/*
 * Decides which home offers each shop module may present and keeps a dot for those not yet looked
 * at. The list controllers gather their offers at the start and again after purchases and prestige
 * changes, then raise dots for offers without a seen record. When an offer is shown, the
 * controller holding it writes that record to the time save and lowers the dot.
 * HomePlanetOfferModuleController stands apart: it picks a single current offer by prestige level
 * and handles no dots per offer.
 */
#include "shop/modules/home_offer_controllers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "home/offers/home_planet_offer_data.h"
#include "persistence/records/home_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/shop_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace Shop {

namespace {

// Entries of another offer type are dropped and the order is kept, which matters because callers
// treat the front as the offer to prefer.
std::vector<Asset<HomePlanetOfferData>> AsHomeOffers(const Modules::ShopModuleController::Offers& offers) {
    std::vector<Asset<HomePlanetOfferData>> home;
    for (const Asset<IAPOfferData>& offer : offers) {
        if (const auto homeOffer = offer.As<HomePlanetOfferData>()) home.push_back(homeOffer);
    }
    return home;
}

bool HomeTutorial() {
    return SaveManager::I->Home()->IsTutorial();
}

}  // namespace

HomePlanetOfferCategory HomeOfferCategoryOf(ShopModuleType moduleType) {
    switch (moduleType) {
        case ShopModuleType::HomePlanetTileOffer: return HomePlanetOfferCategory::Tiles;
        case ShopModuleType::HomePlanetWorkerOffer: return HomePlanetOfferCategory::Worker;
        case ShopModuleType::HomePlanetComboOffer: return HomePlanetOfferCategory::Combo;
        case ShopModuleType::HomePlanetDecorationsOffer: return HomePlanetOfferCategory::Decorations;
        // The fallback still returns a usable category, so a controller built for a wrong module
        // type lists tile offers after the logged error.
        default:
            Log::Error("Home Planet Offer Category for module {0} does not exist", EnumName(moduleType));
            return HomePlanetOfferCategory::Tiles;
    }
}

Modules::ShopModuleController::Offers HomeOffersOfCategory(const ShopData& shop, HomePlanetOfferCategory category) {
    Modules::ShopModuleController::Offers offers;
    for (const Asset<HomePlanetOfferData>& offer : shop.homePlanetOffers) {
        if (offer && offer->OfferCategory() == category) offers.push_back(offer);
    }
    return offers;
}

bool HoldsOfferType(const std::vector<Asset<HomePlanetOfferData>>& offers, HomePlanetOfferType type) {
    return std::ranges::any_of(offers, [type](const auto& offer) { return offer && offer->OfferType() == type; });
}

HomeCategoryBreadcrumbActivator::HomeCategoryBreadcrumbActivator(ShopModuleType moduleType)
    : _breadcrumbLeaf(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType)) {}

std::string HomeCategoryBreadcrumbActivator::OfferPath(HomePlanetOfferType type) const {
    return _breadcrumbLeaf + Format(".{0}", EnumName(type));
}

// Records are kept by offer type alone, so any one record is enough whatever its time, and two
// offers of the same type share it.
bool HomeCategoryBreadcrumbActivator::Seen(HomePlanetOfferType type) {
    return std::ranges::any_of(
        SaveManager::I->Time()->HomePlanetOfferTimes(),
        [type](const HomePlanetOfferBreadcrumbsTimes& seen) { return seen.homeOfferType == type; });
}

void HomeCategoryBreadcrumbActivator::TrySetBreadcrumbs(const std::vector<Asset<HomePlanetOfferData>>& offers) const {
    for (const Asset<HomePlanetOfferData>& offer : offers) {
        if (offer && !Seen(offer->OfferType())) BreadcrumbManager::I->Increment(OfferPath(offer->OfferType()));
    }
}

void HomeCategoryBreadcrumbActivator::DecrementBreadcrumb(HomePlanetOfferType type) const {
    // This test limits the lowering to one per type: the record pushed below makes each later call
    // return here.
    if (Seen(type)) return;
    TimeSave& time = *SaveManager::I->Time();
    time.HomePlanetOfferTimes().push_back({GameManager::I->ServerEpochTime(), type});
    time.Save(true);
    BreadcrumbManager::I->Decrement(OfferPath(type));
}

std::vector<Asset<HomePlanetOfferData>> HomeCategoryModuleActiveOfferGatherer::GatherActiveOffers(
    const std::vector<Asset<IAPOfferData>>& offers) const {
    std::vector<Asset<HomePlanetOfferData>> active = AsHomeOffers(offers);
    // The limit is worked out from the home offers left after the filter, not from the incoming
    // list.
    const int count = GetMaxActiveOfferCount(static_cast<int>(active.size()));
    // This can only shorten the list. Five worker offers with a limit of 3 keep the first three;
    // two offers stay as they are.
    if (std::ssize(active) > count) active.resize(count);
    return active;
}

// Taking the minimum keeps the result within what exists: four tile offers give 1, none give 0,
// and six decoration offers give 6.
int HomeCategoryModuleActiveOfferGatherer::GetMaxActiveOfferCount(int allOfferCount) const {
    switch (_categoryType) {
        case HomePlanetOfferCategory::Tiles:
        case HomePlanetOfferCategory::Combo: return std::min(allOfferCount, 1);
        case HomePlanetOfferCategory::Worker: return std::min(allOfferCount, 3);
        case HomePlanetOfferCategory::Decorations: return allOfferCount;
    }
    // A category outside the cases above puts nothing on sale.
    return 0;
}

}  // namespace Shop

namespace Shop::Modules {

void HomeOfferListController::Start() {
    // The activator is built and the list gathered before TrySetBreadcrumbs at the end, which
    // needs the leaf for its paths and raises nothing for an empty list.
    _breadcrumbActivator = HomeCategoryBreadcrumbActivator(ModuleType());
    Gather();
    EventManager::UI.OnHomeOfferShown.Add(this, &HomeOfferListController::OnOfferShow);
    EventManager::Events.OnPurchaseMade.Add(this, &HomeOfferListController::OnOfferBought);
    // The popup's grant comes just before the store's completion; following it too keeps the lists right for views
    // that refresh on the completion before their controller hears of it.
    EventManager::Events.HomePlanetOfferBought.Add(this, &HomeOfferListController::OnOfferBought);
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &HomeOfferListController::OnPrestigeLevelChanged);
    TrySetBreadcrumbs();
}

// Each event subscribed in Start has its removal here, so a new subscription needs a line in both.
void HomeOfferListController::Drop() {
    EventManager::UI.OnHomeOfferShown.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    EventManager::Events.HomePlanetOfferBought.RemoveOwner(this);
    EventManager::Events.OnPrestigeLevelChanged.RemoveOwner(this);
}

// Gathering comes first so that an offer which has just become eligible gets its dot at once.
// Whether the whole list or only its front is dotted is up to the derived controller's
// TrySetBreadcrumbs.
void HomeOfferListController::OnOfferBought() {
    Gather();
    TrySetBreadcrumbs();
}

// The event reaches every list controller, whichever module the offer belongs to. Without the
// test, the tile controller could record a decoration offer as seen and lower a path under its own
// leaf; the decoration controller would then find the record and leave its dot raised.
void HomeOfferListController::OnOfferShow(HomePlanetOfferType type) {
    // An offer that is not on sale here now, after a prestige loss say, keeps its record and dot as they are.
    if (!HoldsOfferType(_list, type)) return;
    _breadcrumbActivator.DecrementBreadcrumb(type);
}

void HomeOfferListController::RaiseDots(bool firstOnly) const {
    // The test for an empty list also protects the call to front below.
    if (!CanBeShown() || _list.empty() || HomeTutorial()) return;
    _breadcrumbActivator.TrySetBreadcrumbs(firstOnly ? std::vector{_list.front()} : _list);
}

HomeCategoryOfferModuleController::HomeCategoryOfferModuleController(Asset<ShopData> shopData,
                                                                     ShopModuleType moduleType,
                                                                     Shared<ModuleEntity> moduleEntity)
    : HomeOfferListController(std::move(shopData), moduleType, std::move(moduleEntity)),
      _categoryType(HomeOfferCategoryOf(moduleType)),
      _activeOffergatherer(_categoryType) {}

// The category was fixed in the constructor from the module type, so one class serves several
// modules.
ShopModuleController::Offers HomeCategoryOfferModuleController::GetOffersByType() const {
    return HomeOffersOfCategory(*_shopData, _categoryType);
}

// The category's limit is applied by the gatherer, after eligibility, so an offer that is no
// longer eligible makes room for the next one.
void HomeCategoryOfferModuleController::Gather() {
    _list = _activeOffergatherer.GatherActiveOffers(GetEligibleOffers(-1));
}

ShopModuleController::Offers HomeComboOfferModuleController::GetOffersByType() const {
    return HomeOffersOfCategory(*_shopData, HomePlanetOfferCategory::Combo);
}

// The whole list is kept although only its front gets a dot, because RaiseDots(true) narrows it
// there.
void HomeComboOfferModuleController::Gather() {
    _list = AsHomeOffers(GetEligibleOffers(-1));
}

ShopModuleController::Offers HomeWorkerOfferModuleController::GetOffersByType() const {
    return HomeOffersOfCategory(*_shopData, HomePlanetOfferCategory::Worker);
}

// The limit goes into the request itself, so WorkerOffers, the dots and the test in OnOfferShow
// all work on this shortened list.
void HomeWorkerOfferModuleController::Gather() {
    _list = AsHomeOffers(GetEligibleOffers(DottedOffers));
}

void HomePlanetOfferModuleController::Start() {
    GetOffers();
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &HomePlanetOfferModuleController::OnPrestigeLevelIncreased);
    EventManager::Events.HomePlanetOfferBought.Add(this, &HomePlanetOfferModuleController::GetOffers);
}

void HomePlanetOfferModuleController::Drop() {
    EventManager::Events.OnPrestigeLevelChanged.RemoveOwner(this);
    EventManager::Events.HomePlanetOfferBought.RemoveOwner(this);
}

void HomePlanetOfferModuleController::GetOffers() {
    _homePlanetOffers = AsHomeOffers(GetEligibleOffers(-1));
    // With nothing to buy, the previous current offer stays in place, so callers must check the
    // list first.
    if (_homePlanetOffers.empty()) return;
    // The sort is stable, so equal levels keep the order in which they were gathered. Levels 3, 5
    // and 5 become 5, 5 and 3, and the earlier of the two fives becomes the current offer. The
    // stored list stays in this order too.
    std::ranges::stable_sort(_homePlanetOffers, std::ranges::greater{},
                             [](const Asset<HomePlanetOfferData>& offer) { return offer->PrestigeLevel(); });
    _currentHomePlanetOffer = _homePlanetOffers.front();
}

}  // namespace Shop::Modules
