/*
 * Registers a tool's fields by name and fetches its sprites through `AssetManager`, which hands
 * them to the caller's callback.
 */
#include "characters/equipment/tool_data.h"

#include "characters/effects/effect_records.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"

REGISTER_ASSET(ToolData);

void ToolData::Describe(Fields& fields) {
    fields("toolTemplateReference", toolTemplateReference);
    fields("toolPickupReference", toolPickupReference);
    fields("type", type);
    fields("refineryType", refineryType);
    fields("hand", hand);
    fields("level", level);
    fields("actionAnimationId", actionAnimationId);
    fields("spriteReference", spriteReference);
    fields("offerSpriteReference", offerSpriteReference);
    fields("spriteAssetReference", spriteAssetReference);
    fields("cooldown", cooldown);
    fields("holsterDelay", holsterDelay);
    fields("isGolden", isGolden);
    fields("isSkin", isSkin);
    fields("effects", effects);
    fields("attributeModifiers", attributeModifiers);
}

void ToolData::LoadSprite(Action<Asset<Sprite>> callback) const {
    // Nothing is returned, so work that needs the sprite belongs in the callback. The offer sprite
    // has a reference of its own and isn't loaded here.
    AssetManager::LoadAsset<Sprite>(spriteReference, callback, true);
}

void ToolData::GetToolSpriteAsset(Action<Asset<SpriteAsset>> callback) const {
    // Goes through a separate loader and reference, so the result is a `SpriteAsset`, not the
    // `Sprite` of `LoadSprite`.
    AssetManager::LoadSpriteAsset(spriteAssetReference, callback);
}
