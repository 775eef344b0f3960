/*
 * Asks each sprite's texture, or the asset itself where it is a texture, for its pixels while a
 * log capture is open; other assets are passed over.
 */
#include "content_check/picture_check.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

std::vector<std::string> CheckPictures(const std::string& prefix) {
    Log::Capture log;
    for (const std::string& address : Assets::Addresses()) {
        if (!address.starts_with(prefix)) continue;
        const Asset<AssetObject> asset = Assets::Find(address);
        const Asset<Sprite> sprite = asset.As<Sprite>();
        const Asset<Texture> texture = sprite ? sprite->texture : asset.As<Texture>();
        if (texture) texture->Pixels();
    }
    return log.Take();
}
