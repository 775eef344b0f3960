#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/resource_info.h"

namespace Qivra::Data {

/// The price of one upgrade step.
struct UpgradeRequirement {
    void Describe(Fields& fields);

    ResourceCollection resourceRequirements;
    int ticketRequirement = 0;
};

struct ProductionTimeUpgrade {
    void Describe(Fields& fields);

    UpgradeRequirement upgradeRequirements;
    float decreasePercent = 0;  ///< The share of the duration that it removes: 0.1 is 10 %.
};

struct ConversionRateUpgrade {
    void Describe(Fields& fields);

    int requiredTier = 0;  ///< Of production.
    UpgradeRequirement upgradeRequirements;
    ResourceCollection productRequirements;  ///< What one refine takes from then on.
    int productAmount = 0;
};

/// The two tables of upgrade steps of one kind of refinery.
class RefineryUpgradeData : public AssetObject {
public:
    /// Six for each production tier.
    const std::vector<ProductionTimeUpgrade>& ProductionTimeUpgrades() const { return productionTimeUpgrades; }
    /// Entry 0 is never sold.
    const std::vector<ConversionRateUpgrade>& ConversionRateUpgrades() const { return conversionRateUpgrades; }
    int BonusPerTier() const { return bonusPerTier; }
    int PrestigePerTier() const { return prestigePerTier; }

    /// The last step once all are bought; none for an empty table.
    std::optional<ConversionRateUpgrade> FindNextConversionUpgrade(RefineryType refineryType) const;

    /// Each replaces its table with the import text, and empties that.
    void ParseTimeUpgradesJSON();
    void ParseConversionRateUpgradesJSON();

    void Describe(Fields& fields) override;

    std::string timeUpgradesJSON;
    std::string conversionUpgradesJSON;

private:
    std::vector<ProductionTimeUpgrade> productionTimeUpgrades;
    std::vector<ConversionRateUpgrade> conversionRateUpgrades;
    int bonusPerTier = 0;  ///< Percent.
    int prestigePerTier = 0;
};

}  // namespace Qivra::Data
