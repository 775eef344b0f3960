/*
 * Answers the shop's questions about a pack of characters (picture, price, whether it can still be
 * sold, preview) from its authored fields, the player's save and the store, handing most answers
 * to a callback.
 */
#include "purchases/offers/combo_offer_data.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/game_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(Data::IAP::ComboOfferData);

namespace Data::IAP {

void ComboOfferData::GetOfferSprite(Action<Asset<Sprite>> callback) const {
    callback(offerSprite);
}

void ComboOfferData::GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const {
    // The callback still runs, with an empty list, so a caller waiting for the pictures can go on.
    callback({});
}

void ComboOfferData::GetPriceString(Action<std::string> callback) const {
    // The type leads to the product id in the shop's purchase data, and that id to the store's
    // price text.
    callback(GamePurchaser::GetPrice(AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(type)));
}

bool ComboOfferData::IsRewardEligible() const {
    if (SaveManager::I->Game()->GetComboOfferBought(type)) return false;
    // A pack gives nothing but its characters: once the player owns them all, by any way, it has nothing left to sell.
    const SkinSave& skins = *SaveManager::I->Skins();
    // all_of is true for an empty list, so without the first test a pack with no characters would
    // count as fully owned.
    return characters.empty() || !std::ranges::all_of(characters, [&skins](const Asset<CharacterData>& character) {
               // A missing character counts as not owned and keeps the pack eligible, as does one
               // locked character out of three.
               return character && skins.CharacterUnlocked(character->key);
           });
}

void ComboOfferData::GetPreviewTemplate(Action<Template<SceneObject>> callback) const {
    AssetManager::LoadTemplate<SceneObject>("OfferPreviews/" + previewAddress + ".prefab", std::move(callback), true);
}

void ComboOfferData::Describe(Fields& fields) {
    fields("type", type);
    fields("characters", characters);
    fields("title", title);
    fields("description", description);
    fields.Optional("offerSprite", offerSprite);
    fields("previewAddress", previewAddress);
    fields.Optional("previewValueSprite", previewValueSprite);
    fields("previewOrientation", previewOrientation);
}

}  // namespace Data::IAP
