/*
 * Finds inline sprites by name through a process-wide table that all texts share. FindSprite looks
 * there first, then among the glyphs, then in the asset folder, and registers what the folder gave
 * so that the next search ends at the table. Each registration raises a counter, which Text
 * compares with the one it last built its mesh at.
 */
#include "engine/ui/text/sprite_asset.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

REGISTER_ASSET(SpriteAsset);

namespace {

struct KnownAssets {
    // The transparent comparison lets FindSprite search by string_view without making a string.
    std::map<std::string, SpriteAsset, std::less<>> byName;
    int generation = 0;
};

const FrameHook forget(FramePhase::Shutdown, [] { ProcessWide<KnownAssets>().byName.clear(); });

Asset<SpriteAsset> LoadByName(std::string_view name) {
    // The leading slash makes the whole file name count: "Coin" finds
    // "SpriteAssets/Items/Coin.asset" but not "SpriteAssets/BigCoin.asset".
    const std::string ending = "/" + std::string(name) + ".asset";
    for (const std::string& address : Assets::Addresses()) {
        if (address.starts_with("SpriteAssets/") && address.ends_with(ending))
            return Assets::Find<SpriteAsset>(address);
    }
    return nullptr;
}

}  // namespace

void SpriteAsset::Describe(Fields& fields) {
    fields("sprites", sprites);
}

Asset<Sprite> SpriteAsset::FindSprite(std::string_view name, int index) {
    const auto& known = ProcessWide<KnownAssets>().byName;
    // A known name settles the search, even when the index is out of range and the answer is null.
    if (const auto found = known.find(name); found != known.end()) return found->second.At(index);
    if (Asset<Sprite> glyph = Assets::Find<Sprite>("glyphs/" + std::string(name))) return glyph;
    const Asset<SpriteAsset> asset = LoadByName(name);
    if (!asset) return nullptr;
    Register(*asset);
    return asset->At(index);
}

void SpriteAsset::Register(const SpriteAsset& asset) {
    KnownAssets& known = ProcessWide<KnownAssets>();
    // Replaces the sprites of an earlier asset with the same name.
    known.byName[asset.Name()].sprites = asset.sprites;
    ++known.generation;
}

int SpriteAsset::Generation() {
    return ProcessWide<KnownAssets>().generation;
}

Asset<Sprite> SpriteAsset::At(int index) const {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}
