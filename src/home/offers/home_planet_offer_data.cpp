/*
 * Describes one purchasable pack for the home planet and pays it out. Authored fields name the
 * items, tiles and resources; the getters turn them into a store product, pictures and asset
 * addresses for the popup. Grant is the entry point for paying: it marks the offer as bought,
 * hands over the resources through ResourceReward, then records items and tiles in the home save.
 * The bought mark is what IsRewardEligible reads to stop offering the pack.
 */
#include "home/offers/home_planet_offer_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_ASSET(HomePlanetOfferData, IAPOfferData);

void HomePlanetOfferData::Describe(Fields& fields) {
    fields("offerType", offerType);
    fields("offerCategory", offerCategory);
    fields("usedInPrestigeOffers", usedInPrestigeOffers);
    fields("prestigeLevel", prestigeLevel);
    fields("title", title);
    fields("shorTitle", shorTitle);
    fields("description", description);
    fields("valueDescr", valueDescr);
    fields("previewType", previewType);
    fields.Optional("offerRenderAddress", offerRenderAddress);
    fields.Optional("offerRenderReference", offerRenderReference);
    fields.Optional("previewAddress", previewAddress);
    fields.Optional("spriteReference", spriteReference);
    fields.Optional("offerSpriteReference", offerSpriteReference);
    fields("decorationKeys", decorationKeys);
    fields("levelResourceKeys", levelResourceKeys);
    fields("refineryKeys", refineryKeys);
    fields("slaveKeys", slaveKeys);
    fields("resources", resources);
    fields("unlockTileCount", unlockTileCount);
}

std::string HomePlanetOfferData::ProductId() const {
    // The product is looked up by offer type, so two assets with the same type share a product,
    // and also the bought mark that is kept under that type.
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offerType);
}

void HomePlanetOfferData::GetPriceString(Action<std::string> callback) const {
    // The price is at hand, so the callback runs before this method returns.
    callback(GamePurchaser::GetPrice(ProductId()));
}

bool HomePlanetOfferData::IsRewardEligible() const {
    // The level bound is inclusive: with prestigeLevel 3, a player at level 3 qualifies and one at
    // level 2 does not. A bought offer fails at any level.
    return !SaveManager::I->Game()->GetHomePlanetOfferBought(offerType) &&
           SaveManager::I->Prestige()->PrestigeLevel() >= prestigeLevel;
}

void HomePlanetOfferData::GetPreviewSprite(Action<Asset<Sprite>> callback) const {
    // Built from the banner's name alone: a name of "x" asks for "HomePlanetOfferBanners/x.png",
    // the form that the banner provider registered for this folder answers.
    AssetManager::LoadAsset<Sprite>(BANNER_FOLDER + offerRenderAddress + ".png", callback, false);
}

void HomePlanetOfferData::GetPreviewIcon(Action<Asset<Sprite>> callback) const {
    // Without a reference the callback is not called at all, so a caller must not wait for it.
    if (spriteReference) AssetManager::LoadAsset<Sprite>(spriteReference, callback, false);
}

void HomePlanetOfferData::GetOfferRender(Action<Asset<Sprite>> callback) const {
    if (offerRenderReference) AssetManager::LoadAsset<Sprite>(offerRenderReference, callback, false);
}

std::vector<std::string> HomePlanetOfferData::GetAddresses() const {
    std::vector<std::string> addresses;
    const auto add = [&addresses](const char* folder, const std::vector<std::string>& keys) {
        // A decoration key "x" becomes "Decorations/x.asset". The popup matches addresses to its
        // cards by index, so the order of the four calls below is the order of the cards: with two
        // decorations and one refinery, the refinery takes index 2.
        for (const std::string& key : keys) addresses.push_back(folder + key + ".asset");
    };
    add("Decorations/", decorationKeys);
    add("LevelResources/", levelResourceKeys);
    add("Refineries/", refineryKeys);
    add("Slaves/", slaveKeys);
    return addresses;
}

std::vector<std::string> HomePlanetOfferData::ItemKeys() const {
    std::vector<std::string> keys;
    // Keep the order of the lists equal to the one in GetAddresses, so that an index means the
    // same item in both results.
    for (const auto* list : {&decorationKeys, &levelResourceKeys, &refineryKeys, &slaveKeys})
        keys.insert(keys.end(), list->begin(), list->end());
    return keys;
}

void HomePlanetOfferData::ResourceReward() const {
    ResourceSave& save = *SaveManager::I->Resources();
    const std::string place = "Home Planet Offer: " + EnumName(offerType);
    for (const ResourceInfo& resource : resources) {
        Analytics::AnalyticsTracker::TrackSoftIncome(resource.resourceType, resource.amount, place);
        Analytics::AnalyticsTracker::TrackResourceMovement(resource.resourceType, resource.amount, "HomePLanetOffer",
                                                           false);
        save.AddResource(resource.resourceType, resource.amount, {.refresh = true});
    }
    // One save after the loop covers all resources of the pack.
    save.Save(true);
}

void HomePlanetOfferData::Grant() const {
    GameSave& game = *SaveManager::I->Game();
    // The check guards the mark alone, against a duplicate entry; the resources and tiles below
    // are added on each call.
    if (!game.GetHomePlanetOfferBought(offerType)) game.AddHomePlanetOfferBought(offerType);
    ResourceReward();
    HomeSave& home = *SaveManager::I->Home();
    // A key that names no item is recorded as owned all the same.
    for (const std::string& key : ItemKeys()) home.AddOwnedItem(key, true);
    if (unlockTileCount > 0) {
        home.IncreaseOfferTiles(unlockTileCount);
        if (LevelManager::CurrentLevel) {
            // The planet reads its new limit only after the save has been raised, so this follows
            // IncreaseOfferTiles. Outside a level, or in one without a home planet, there is
            // nothing to refresh and the saved count is enough.
            if (const Ref<HomePlanet> planet = LevelManager::CurrentLevel->GetHomePlanet())
                planet->RefreshMaxTileCount();
        }
    }
    home.Save(true);
}
