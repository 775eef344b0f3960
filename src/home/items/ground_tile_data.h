#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "home/editor/home_editor_category.h"
#include "home/items/extra_content.h"
#include "home/items/requirement_tier.h"

class Sprite;

/// A kind of home tile: the plain hexagon and pentagon, one per content category, and the generic one.
class GroundTileData : public AssetObject {
public:
    const AssetReference& BiomeDataAddress() const { return _biomeDataReference; }
    /// In the player's language; empty for an empty key.
    std::string Title() const;
    const Asset<Sprite>& GetSprite() const { return sprite; }
    HomeEditorCategory Category() const { return category; }
    int PrestigeAmount() const { return prestigeAmount; }
    std::span<const ExtraContent> GroundTileContent() const { return groundTileContent; }
    /// By the number of tiles built on the current level's home planet plus `offset`.
    const RequirementTier* GetCurrentRequirementTier(int offset) const;
    const RequirementTier* GetRequirementTier() const { return GetCurrentRequirementTier(0); }
    const RequirementTier* PreviousRequirementTier() const { return GetCurrentRequirementTier(-1); }

    void Describe(Fields& fields) override;

private:
    AssetReference _biomeDataReference;
    std::string title;
    Asset<Sprite> sprite;
    HomeEditorCategory category = HomeEditorCategory::None;
    int prestigeAmount = 0;
    std::vector<RequirementTier> requirementTiers;
    std::vector<ExtraContent> groundTileContent;
    RequirementTierCache _cache;
};
