#pragma once

#include <optional>

#include "home/items/home_item_data.h"

class Resource;
class ResourceData;

/// One tier of a home resource node: what stands there, what it yields, its build price and the steps within it.
class HomeResourceTier {
public:
    /// Counts the built items of `dataName`, the owning item's key.
    const RequirementTier* GetCurrentRequirementTier(const std::string& dataName, int offset) const;
    void GetResourceTemplate(Action<Template<Resource>> callback) const;
    void SetRequirementTier(std::vector<RequirementTier> tiers);
    void OverrideValues(int prestige, std::vector<RequirementTier> tiers, std::vector<Requirement> upgrades);

    void Describe(Fields& fields);

    std::string resourceTemplateAddress;  ///< Under "LevelResources/".
    Asset<ResourceData> resourceData;
    int prestigeAmount = 0;
    Asset<Sprite> sprite;
    std::vector<RequirementTier> requirementTiers;
    std::vector<Requirement> upgradeRequirements;  ///< The steps within the tier, in order.

private:
    RequirementTierCache _cache;
};

/// The price of the next step of a resource tile, and what kind of step it is.
struct ResourceStep {
    std::optional<RequirementTier> price;
    bool tierUpgrade = false;  ///< The node is replaced by the next tier.
    bool maxedOut = false;
};

/// A resource node that grows through tiers on a home tile.
class HomeResourceData : public HomeItemData {
public:
    Asset<Sprite> GetSprite() const override;
    int PrestigeAmount() const override;
    const RequirementTier* GetCurrentRequirementTier(int offset) const override;
    void GetPreviewTemplate(Action<Template<SceneObject>> callback) const override;
    const std::vector<HomeResourceTier>& Tiers() const { return tiers; }
    /// The next step of a tile at `tier` (from 0) with `upgrade` steps bought within it.
    ResourceStep GetRequirements(int tier, int upgrade) const;

    void Describe(Fields& fields) override;

private:
    const HomeShopInfo* Info() const override { return &info; }

    HomeShopInfo info;
    std::vector<HomeResourceTier> tiers;
};
