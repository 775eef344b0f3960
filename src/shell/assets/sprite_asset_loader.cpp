/*
 * Requests the configured sheets without a callback; calling it again counts as a further request
 * for each sheet.
 */
#include "shell/assets/sprite_asset_loader.h"

#include "engine/data/fields.h"
#include "shell/assets/asset_manager.h"

REGISTER_COMPONENT(SpriteAssetLoader);

void SpriteAssetLoader::Describe(Fields& fields) {
    fields("spriteAssetKeys", spriteAssetKeys);
}

void SpriteAssetLoader::PreLoadSprites() {
    for (const std::string& address : spriteAssetKeys) AssetManager::LoadSpriteAsset(address);
}
