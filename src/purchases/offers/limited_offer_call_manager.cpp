/*
 * Listens for prestige changes from construction to destruction and raises one untimed call per
 * home-planet offer that the shop lists for the new level; LimitedOfferButtonActivator receives
 * these calls and decides which get a slot.
 */
#include "purchases/offers/limited_offer_call_manager.h"

#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/offer_types.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"

LimitedOfferCallManager::LimitedOfferCallManager() {
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &LimitedOfferCallManager::TryCallHomePlanetOffer);
}

LimitedOfferCallManager::~LimitedOfferCallManager() {
    EventManager::Events.OnPrestigeLevelChanged.Remove(this, &LimitedOfferCallManager::TryCallHomePlanetOffer);
}

void LimitedOfferCallManager::TryCallHomePlanetOffer() {
    const int level = SaveManager::I->Prestige()->PrestigeLevel();
    const ShopData& shop = AssetManager::IAPShop();
    if (!shop.ContainsHomePlanetOfferByPrestigeLevel(level)) return;
    // Calls raised within one second cannot displace each other: with four empty slots and five
    // offers, the fifth finds no slot and is dropped.
    for (const HomePlanetOfferType type : shop.GetHomePlanetOfferTypeByPrestigeLevel(level)) {
        // An offer of the home planet has no time limit.
        EventManager::UI.OnLimitedOfferCalled.Raise(IAPType::HomePlanetOffer, static_cast<int>(type), 0,
                                                    LimitedOfferType::HomePlanet);
    }
}
