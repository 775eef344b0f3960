#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "engine/core/shared.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/resource_info.h"

class Sprite;
struct RefineryTierData;
namespace Qivra::Data {
class RefineryUpgradeData;
}

/// What one refine of a tier consumes, and what it waits for.
struct ResourceCollections {
    void Describe(Fields& fields);

    int refineDuration = 0;  ///< Seconds for one product in the new interface; 0 is instant.
    std::vector<ResourceCollection> resourceCollections;
    bool availableIfConstructionCompleted = false;
    int constructionIndex = 0;
};

/// The tier tables in use. Their lengths may differ: a tier outside a table reads its nearest entry.
struct RefineryTiers {
    std::vector<Products> productTiers;
    std::vector<Products> productTiersForAd;
    std::vector<ResourceCollections> requirementTiers;
    std::vector<float> missingResourceMultiplierForAd;
    std::vector<int> refineDurations;
};

/// The configuration and the rules of one kind of refinery, shared by all that refer to it. Tiers count from 0.
class RefineryData : public AssetObject {
public:
    /// Rebuilds the tier tables and the durations from the asset and its remote record.
    void Setup();
    void ParseRemoteTiers(const std::vector<RefineryTierData>& remoteTiers);

    /// The saved tier of this kind. Only tools and armor ever leave tier 0.
    int CurrentTier() const;
    const RefineryTiers& GetRefineryTiers() const { return _refineryTiers; }

    // These answer nothing for an empty table.
    std::vector<ProductInfo> GetProducts(int tier) const;
    std::vector<ProductInfo> GetProductsCurrent() const { return GetProducts(CurrentTier()); }
    std::vector<ProductInfo> GetProductsForAd(int tier) const;
    std::vector<ProductInfo> GetProductsForAdCurrent() const { return GetProductsForAd(CurrentTier()); }
    std::vector<ResourceCollection> GetRequirements(int tier) const;
    std::vector<ResourceCollection> GetRequirementsCurrent() const { return GetRequirements(CurrentTier()); }
    ResourceCollections GetCurrentRequirementsTier() const;
    std::optional<ProductInfo> FirstProduct(int tier) const;
    /// The resources of the tier's first collection: what one refine takes.
    std::vector<ResourceInfo> Cost(int tier) const;
    /// Whether the current tier waits for this construction site.
    bool CurrentTierGatedBy(int constructionIndex) const;

    float GetMissingResourceMultiplierForAd(int tier) const;
    float GetMissingResourceMultiplierForAdCurrent() const { return GetMissingResourceMultiplierForAd(CurrentTier()); }
    /// Empty, with an error, for a kind without a placement.
    std::string GetRefineryAdsPlacement() const;

    /// Whole seconds of one product in the new interface. Away from home they know no speed modifiers.
    int GetRefineDuration(int tier) const;
    int GetRefineDurationCurrent() const { return GetRefineDuration(CurrentTier()); }
    std::vector<int> GetRefineDurations() const;
    /// Seconds of one product, after and before the speed modifiers.
    float RefiningDuration() const { return _refiningDuration; }
    float BaseRefiningDuration() const { return _baseRefiningDuration; }
    bool RefiningQueue() const { return _refiningQueue; }
    int BonusProductPercentAmount() const { return _bonusProductPercentAmount; }

    void ApplySpeedModifiers() { SetUpgradedDuration(0); }
    void SetUpgradedDuration(int progressLevel) { _refiningDuration = GetUpgradeDuration(progressLevel); }
    float GetUpgradeDuration(int progressLevel) const;
    /// Applies the saved upgrades.
    void UpdateRefineryData();
    void SetConversionData(int tier, int tierUpgradeLevel);
    /// Whether it is upgradable and the current level is the home planet.
    bool UpgradesApply() const;

    bool IsTraderRefinery() const;
    bool MakesTools() const;
    bool MakesArmor() const;
    bool MakesMounts() const { return refineryType == RefineryType::Raft || refineryType == RefineryType::Ship; }

    void Describe(Fields& fields) override;

    std::string key;  ///< Selects the remote record.
    Asset<Sprite> refineryIcon;
    Asset<Sprite> mapLegendIcon;
    RefineryType refineryType = RefineryType::None;
    ToolType toolType = ToolType::None;
    std::vector<ArmorType> armorTypes;
    bool refiningQueue = true;   ///< Without a queue a refine pays out at once.
    float refiningDuration = 2;  ///< Seconds of game time.
    int timePerTicket = 120;     ///< Seconds that one skip removes.
    bool refiningDisablesButtons = false;
    bool limitMaxProductsReached = false;
    std::vector<Products> productTiers;
    std::vector<Products> productTiersForAd;
    std::vector<ResourceCollections> requirementTiers;
    bool canUseSmartRewardLogic = false;
    std::vector<float> missingResourceMultiplierForAd;
    bool upgradable = false;
    Asset<Qivra::Data::RefineryUpgradeData> upgradeData;

private:
    RefineryTiers _refineryTiers;
    bool _refiningQueue = true;
    float _refiningDuration = 0;      ///< Seconds of game time.
    float _baseRefiningDuration = 0;  ///< Seconds of game time.
    int _bonusProductPercentAmount = 0;
};
