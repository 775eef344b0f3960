/*
 * Describes a product as a key, links to the data of its kind, and references to its pictures and
 * pickup. The links are assets, while pictures and pickup are loaded through callbacks when asked
 * for.
 */
#pragma once

#include "shell/assets/asset_manager.h"

class ArmorData;
class MountableData;
class PickupObject;
class ResourceData;
class Sprite;
class ToolData;

/// Something that refineries, loot and offers hand out: a resource, a tool, an armor piece or a mount.
class ProductData : public AssetObject {
public:
    void GetSprite(Action<Asset<Sprite>> callback) const;
    void GetSpriteAsset(Action<Asset<SpriteAsset>> callback) const;
    void GetSpriteAssetOverlay(Action<Asset<SpriteAsset>> callback) const;
    // T is the type the caller wants the template as, PickupObject by default. The body stays in
    // the header so that callers can instantiate it for other types.
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pickupTemplateAddress, callback, true);
    }

    void Describe(Fields& fields) override;

    std::string key;
    std::string pickupTemplateAddress;
    Asset<ResourceData> resourceData;
    Asset<ToolData> toolData;
    Asset<ArmorData> armorData;
    Asset<MountableData> mountableData;
    AssetReference spriteReference;
    AssetReference spriteAssetReference;
    AssetReference spriteAssetOverlayReference;
};
