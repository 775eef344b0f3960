/*
 * Binds a product's fields to data and loads its pictures on request. The product stores
 * references only, and each getter passes one to AssetManager along with the caller's callback, so
 * results arrive through that callback and not as a return value.
 */
#include "shell/config/product_data.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/mounts/mountable_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "shell/config/resource_data.h"

REGISTER_ASSET(ProductData);

void ProductData::Describe(Fields& fields) {
    fields("key", key);
    fields("pickupTemplateAddress", pickupTemplateAddress);
    // Each of the four kinds is optional, and nothing here checks that one is set, so test a link
    // before following it.
    fields.Optional("resourceData", resourceData);
    fields.Optional("toolData", toolData);
    fields.Optional("armorData", armorData);
    fields.Optional("mountableData", mountableData);
    fields("spriteReference", spriteReference);
    fields("spriteAssetReference", spriteAssetReference);
    fields("spriteAssetOverlayReference", spriteAssetOverlayReference);
}

void ProductData::GetSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(spriteReference, callback, true);
}

void ProductData::GetSpriteAsset(Action<Asset<SpriteAsset>> callback) const {
    AssetManager::LoadSpriteAsset(spriteAssetReference, callback);
}

void ProductData::GetSpriteAssetOverlay(Action<Asset<SpriteAsset>> callback) const {
    AssetManager::LoadSpriteAsset(spriteAssetOverlayReference, callback);
}
