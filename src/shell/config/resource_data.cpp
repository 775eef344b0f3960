/*
 * Holds a resource's authored values and picks the set that applies to a level. Setup asks the
 * resource repository for the level's data and stores it in the object, while GetFallbackLevelData
 * builds the same structure from the resource's own fields. The sprite loaders work independently
 * of Setup.
 */
#include "shell/config/resource_data.h"

#include "audio_input/sound/sound_sets.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/resource_repository.h"

REGISTER_ASSET(ResourceData);

void ResourceLevelData::Describe(Fields& fields) {
    // These short names are the data format and differ from the members. Ranges are split into two
    // entries, 0 for the minimum and 1 for the maximum: health from 5 to 8 is h0 = 5 and h1 = 8.
    fields("l", levelKey);
    fields("t", toolTier);
    fields("h0", health.min);
    fields("h1", health.max);
    fields("r0", regenerationRate.min);
    fields("r1", regenerationRate.max);
    fields("g0", resourcesPerDamage.min);
    fields("g1", resourcesPerDamage.max);
}

void ResourceData::Describe(Fields& fields) {
    fields("key", key);
    fields("pickupTemplateReference", pickupTemplateReference);
    fields("type", type);
    fields("toolType", toolType);
    fields("soundOverride", soundOverride);
    fields.Optional("customSound", customSound);
    fields("requiredToolLevel", requiredToolLevel);
    fields("health", health);
    fields("regenerationRate", regenerationRate);
    fields("resourcesPerDamage", resourcesPerDamage);
    fields("saveUsingQueue", saveUsingQueue);
    fields("showInResourcePanel", showInResourcePanel);
    fields("showInInventory", showInInventory);
    fields("canBeTracked", canBeTracked);
    fields("title", title);
    fields("spriteAsset", spriteAsset);
    fields("spriteReference", spriteReference);
    fields("offerSpriteReference", offerSpriteReference);
    fields("particleSpriteReference", particleSpriteReference);
}

void ResourceData::Setup(const std::string& levelKey) {
    // The repositories must exist before this call. Each call replaces the previous level's data,
    // so everyone sharing this object sees the level set last.
    _currentLevelData = AssetManager::Repositories().resource->Get(*this, levelKey);
}

ResourceLevelData ResourceData::GetFallbackLevelData() const {
    // The values are matched by position, so their order must follow the members of
    // ResourceLevelData. The level key stays empty, and requiredToolLevel fills the tool tier.
    return {{}, requiredToolLevel, health, regenerationRate, resourcesPerDamage};
}

bool ResourceData::IsRainbowResource() const {
    using enum ResourceType;
    return type == Uranium || type == Sulphur || type == Azurite || type == Amethyst || type == Diamond || type == Ruby;
}

void ResourceData::LoadSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(spriteReference, callback, true);
}

void ResourceData::LoadOfferSprite(Action<Asset<Sprite>> callback) const {
    // Falls back to the normal sprite when no offer reference is set; the particle sprite below
    // has no such fallback.
    AssetManager::LoadAsset<Sprite>(offerSpriteReference ? offerSpriteReference : spriteReference, callback, true);
}

void ResourceData::LoadParticleSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(particleSpriteReference, callback, true);
}
