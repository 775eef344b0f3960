/*
 * Chooses the offers of a shop module. GetOffersByType maps the module's type to a list in the
 * shop data, and GetEligibleOffers filters that list and cuts it to the number of slots.
 */
#include "shop/core/shop_module_controller.h"

#include "home/offers/home_planet_offer_data.h"
#include "persistence/level_save_ids.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/shop_data.h"
#include "season_events/catalogue/season_event_limited_offer_data.h"

namespace Shop::Modules {

namespace {

// Copies a typed list into one of the base offer type, so each record type must be complete here
// for its asset to convert.
template <class Record>
ShopModuleController::Offers AsOffers(const std::vector<Asset<Record>>& records) {
    return {records.begin(), records.end()};
}

}  // namespace

bool LevelIdUnlocked(const std::string& levelId) {
    // The leading colons matter: without them the name would find this function itself and recurse
    // without end.
    return !levelId.empty() && ::LevelIdUnlocked(levelId);
}

ShopModuleController::ShopModuleController(Asset<ShopData> shopData, ShopModuleType moduleType,
                                           Shared<ModuleEntity> moduleEntity)
    : _shopData(std::move(shopData)), _moduleEntity(std::move(moduleEntity)), _moduleType(moduleType) {}

bool ShopModuleController::CanBeShown() const {
    // A controller without a module entity is never shown.
    return _moduleEntity && LevelIdUnlocked(_moduleEntity->levelId);
}

ShopModuleController::Offers ShopModuleController::GetOffersByType() const {
    const ShopData& shop = *_shopData;
    switch (_moduleType) {
        case ShopModuleType::Characters: return AsOffers(shop.characterOffers);
        case ShopModuleType::PlanetResourcePacks: return AsOffers(shop.resourceOffers);
        case ShopModuleType::RewardedTickets: return AsOffers(shop.rewardTicketOffers);
        case ShopModuleType::LimitedResources: return AsOffers(shop.limitedResourceOffers);
        case ShopModuleType::DailyOffer: return AsOffers(shop.dailyResourceOffers);
        case ShopModuleType::AdReward: return AsOffers(shop.adRewardSmallOffers);
        case ShopModuleType::TokenOffer: return AsOffers(shop.tokenOfferData);
        case ShopModuleType::CompoPack: return AsOffers(shop.comboOffers);
        case ShopModuleType::ResourceCrates: return AsOffers(shop.resourceCrateOffers);
        case ShopModuleType::HomePlanetOffer: return AsOffers(shop.homePlanetOffers);
        // A single asset becomes a list of one; if it is empty, GetEligibleOffers skips it.
        case ShopModuleType::SeasonEventLimitedOffer: return {shop.seasonEventLimitedOfferData};
        case ShopModuleType::ToolsOffer: return AsOffers(shop.toolsOffers);
        case ShopModuleType::CharacterList: return AsOffers(shop.newZoriCharacterOffers);
        default: return {};
    }
}

ShopModuleController::Offers ShopModuleController::GetEligibleOffers(int itemCount) const {
    Offers eligible;
    for (const Asset<IAPOfferData>& offer : GetOffersByType()) {
        if (!offer) continue;
        // Limited resources are listed even when their reward isn't eligible.
        if (_moduleType == ShopModuleType::LimitedResources || offer->IsRewardEligible()) eligible.push_back(offer);
    }
    // With five eligible offers, a count of 3 keeps the first three, 0 keeps none and -1 keeps all
    // five.
    if (itemCount >= 0 && std::ssize(eligible) > itemCount) eligible.resize(itemCount);
    return eligible;
}

}  // namespace Shop::Modules
