/*
 * Turns a module type into the controller object that runs it. The shop manager calls the one
 * public function here for each type it needs, stores the result and then starts it. Types with
 * behaviour of their own map to a derived class, and the rest share the base class, whose offers
 * come from its switch over the type.
 */
#include "shop/core/shop_module_controller.h"

#include "shop/modules/ad_reward_controller.h"
#include "shop/modules/character_list.h"
#include "shop/modules/character_offers.h"
#include "shop/modules/combo_pack.h"
#include "shop/modules/currency_packs.h"
#include "shop/modules/daily_bonus.h"
#include "shop/modules/daily_currency_packs.h"
#include "shop/modules/daily_offers.h"
#include "shop/modules/equipment_upgrade.h"
#include "shop/modules/golden_tools.h"
#include "shop/modules/home_offer_controllers.h"
#include "shop/modules/limited_resources.h"
#include "shop/modules/planet_offers.h"
#include "shop/modules/planet_resources.h"
#include "shop/modules/regular_resource_offers.h"
#include "shop/modules/season_event_limited_offer.h"
#include "shop/modules/vip_daily_reward.h"
#include "shop/modules/vip_offer.h"

namespace Shop::Modules {

namespace {

// Gives each class back as the base type, so every controller named in the switch must derive from
// ShopModuleController and have a constructor taking these three arguments in this order.
template <class Controller>
Shared<ShopModuleController> Make(Asset<ShopData> shopData, ShopModuleType type,
                                  Shared<ShopModuleController::ModuleEntity> moduleEntity) {
    return MakeShared<Controller>(std::move(shopData), type, std::move(moduleEntity));
}

}  // namespace

Shared<ShopModuleController> CreateShopModuleController(Asset<ShopData> shopData, ShopModuleType type,
                                                        Shared<ShopModuleController::ModuleEntity> moduleEntity) {
    // Each case returns, so the arguments are moved from at most once. A new type with a class of
    // its own needs a case here: without one it still compiles and falls through to the base
    // controller.
    switch (type) {
        case ShopModuleType::RewardedTickets:
            return Make<TicketShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        // TokensOffer and TokenOffer are separate types: this one has its own class, while
        // TokenOffer reaches the default and lists the shop's token offer data.
        case ShopModuleType::TokensOffer:
            return Make<TokensShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::CoinsOffer:
            return Make<CoinsShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::BucksOffer:
            return Make<BucksShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::AdReward:
            return Make<AdRewardShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::DailyOffer:
            return Make<DailyOfferShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        // Not to be confused with PlanetResourcePacks further down, which has a different
        // controller class.
        case ShopModuleType::PlanetResources:
            return Make<PlanetResourcesShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::DailyBonus:
            return Make<DailyRewardShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::VIP:
            return Make<VIPOfferShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::VipDailyReward:
            return Make<VipDailyRewardShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::GoldenTools:
            return Make<GoldenToolsShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::EquipmentUpgrade:
            return Make<EquipmentShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::LimitedResources:
            return Make<LimitedResourcesShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::SeasonEventLimitedOffer:
            return Make<SeasonEventLimitedOfferModuleController>(std::move(shopData), type, std::move(moduleEntity));
        // The enumerator and the class have different names here, so a search for one doesn't lead
        // to the other.
        case ShopModuleType::ResourcesOfferFirst:
            return Make<RegularResourcesShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::CharacterList:
            return Make<CharacterListShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::Characters:
            return Make<CharactersShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::HomePlanetOffer:
            return Make<HomePlanetOfferModuleController>(std::move(shopData), type, std::move(moduleEntity));
        // Two types share one class; the type passed to the constructor is kept and ModuleType
        // gives it back, which is what tells the two controllers apart.
        case ShopModuleType::HomePlanetTileOffer:
        case ShopModuleType::HomePlanetDecorationsOffer:
            return Make<HomeCategoryOfferModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::HomePlanetComboOffer:
            return Make<HomeComboOfferModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::HomePlanetWorkerOffer:
            return Make<HomeWorkerOfferModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::PlanetResourcePacks:
            return Make<PlanetOfferShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        case ShopModuleType::CompoPack:
            return Make<ComboPackShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
        // The base controller does nothing on Start, Drop or update and wants a dot until its
        // module is seen. ToolsOffer is one example: it has no case above, and the base class
        // lists the shop's tools offers for it. A type that is also absent from the base class's
        // switch gets a controller with no offers, so a ShopModule that relies on the standard
        // Refresh turns itself off.
        default: return Make<ShopModuleController>(std::move(shopData), type, std::move(moduleEntity));
    }
}

}  // namespace Shop::Modules
