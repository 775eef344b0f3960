#pragma once

#include "characters/equipment/equipment_types.h"
#include "foundation/utilities/range.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_sound_override.h"
#include "shell/config/resource_type.h"

class PickupObject;
class Sprite;
struct ResourceSound;

/// How a resource behaves on one level.
struct ResourceLevelData {
    void Describe(Fields& fields);

    std::string levelKey;  ///< Empty for the resource's own values.
    int toolTier = 0;      ///< The tool level required, counted from 0.
    RangeF health;
    RangeF regenerationRate;
    RangeF resourcesPerDamage;
};

/// The configuration of one kind of resource, shared by all of its nodes.
class ResourceData : public AssetObject {
public:
    /// Takes the values for this level into `CurrentLevelData`.
    void Setup(const std::string& levelKey);
    const ResourceLevelData& CurrentLevelData() const { return _currentLevelData; }
    ResourceLevelData GetFallbackLevelData() const;
    bool IsRainbowResource() const;

    void LoadSprite(Action<Asset<Sprite>> callback) const;
    /// The icon when there is no offer sprite.
    void LoadOfferSprite(Action<Asset<Sprite>> callback) const;
    void LoadParticleSprite(Action<Asset<Sprite>> callback) const;
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pickupTemplateReference, callback, true);
    }

    void Describe(Fields& fields) override;

    std::string key;  ///< Matched by the remote per-level tables.
    AssetReference pickupTemplateReference;
    ResourceType type = ResourceType::None;
    ToolType toolType = ToolType::None;
    ResourceSoundOverride soundOverride = ResourceSoundOverride::None;
    Shared<ResourceSound> customSound;
    int requiredToolLevel = 0;
    RangeF health{6, 6};
    RangeF regenerationRate{10, 10};  ///< Seconds.
    RangeF resourcesPerDamage{1, 1};
    bool saveUsingQueue = true;  ///< Whether a payout is also due for the cloud.
    bool showInResourcePanel = true;
    bool showInInventory = true;
    bool canBeTracked = true;
    std::string title;
    std::string spriteAsset;  ///< The name of the inline icon.
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    AssetReference particleSpriteReference;

private:
    ResourceLevelData _currentLevelData;
};
