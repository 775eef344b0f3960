#include "purchases/offers/limited_offer_call_manager.h"

#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

LimitedOfferCallManager::LimitedOfferCallManager() {
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &LimitedOfferCallManager::TryCallHomePlanetOffer);
}

LimitedOfferCallManager::~LimitedOfferCallManager() {
    EventManager::Events.OnPrestigeLevelChanged.Remove(this, &LimitedOfferCallManager::TryCallHomePlanetOffer);
}

void LimitedOfferCallManager::TryCallHomePlanetOffer() {
    [[maybe_unused]] const int level = SaveManager::I->Prestige()->PrestigeLevel();
    // TODO(home): for each type of ShopData::GetHomePlanetOfferTypeByPrestigeLevel(level), when the catalogue
    // ContainsHomePlanetOfferByPrestigeLevel(level), raise OnLimitedOfferCalled(HomePlanetOffer, type, 0, HomePlanet).
}
