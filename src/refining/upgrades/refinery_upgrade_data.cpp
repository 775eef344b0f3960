/*
 * Holds a refinery's two tables of upgrade steps and can refill each from JSON text. An import is
 * read by ReadImport into small structs that mirror the text, then copied into the table's own
 * types, with ToCollection turning resource names into enum values. A table is cleared only once
 * its text has proved readable and has steps. FindNextConversionUpgrade picks the step to offer
 * from the level in the save.
 */
#include "refining/upgrades/refinery_upgrade_data.h"

#include <algorithm>

#include <cctype>
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_tier_data.h"

REGISTER_ASSET(Qivra::Data::RefineryUpgradeData);

namespace Qivra::Data {

namespace {

/// The import text of the production-time steps.
struct ProductionTimeUpgradeRemote {
    // These short keys are the import format itself: after renaming one, existing texts would no
    // longer fill that field.
    void Describe(Fields& fields) {
        fields("ur", resources);
        fields("tr", tickets);
        fields("dp", decreasePercent);
    }

    std::vector<TierResource> resources;
    int tickets = 0;
    float decreasePercent = 0;
};

struct ProductionTimeRemote {
    void Describe(Fields& fields) { fields("ptu", steps); }

    // ReadImport looks at this member by name, so each struct passed to it needs one called steps.
    std::vector<ProductionTimeUpgradeRemote> steps;
};

/// The import text of the conversion-rate steps.
struct ConversionRateUpgradeRemote {
    void Describe(Fields& fields) {
        fields("rt", requiredTier);
        fields("ur", resources);
        fields("tr", tickets);
        fields("pr", productRequirements);
        fields("pa", productAmount);
    }

    int requiredTier = 0;
    std::vector<TierResource> resources;
    int tickets = 0;
    std::vector<TierResource> productRequirements;
    int productAmount = 0;
};

struct ConversionRateRemote {
    void Describe(Fields& fields) { fields("crr", steps); }

    std::vector<ConversionRateUpgradeRemote> steps;
};

/// A misspelt kind is reported and left out, as it would otherwise cost nothing.
ResourceCollection ToCollection(const std::vector<TierResource>& resources) {
    ResourceCollection collection;
    for (const TierResource& resource : resources) {
        if (const auto type = ParseEnum<ResourceType>(resource.key)) {
            collection.resources.emplace_back(*type, resource.count);
        } else {
            // Only this entry is dropped; the step and its other resources are still imported.
            Log::Error("Upgrade import names an unknown resource: {}", resource.key);
        }
    }
    return collection;
}

bool Blank(const std::string& text) {
    // The parameter is unsigned because isspace is undefined for negative values, which a plain
    // char can hold for bytes above 127. Empty text counts as blank, as all_of is true for an
    // empty range.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

/// None for a blank text, a broken one or one without steps.
template <class Remote>
std::optional<Remote> ReadImport(const std::string& text) {
    // Blank text is the normal state after an import, so it is passed over without an error in the
    // log.
    if (Blank(text)) return std::nullopt;
    Parsed<Remote> parsed = Json::ReadGeneral<Remote>(text);
    if (!parsed) {
        Log::Error("Upgrade import is broken: {}", parsed.error);
        return std::nullopt;
    }
    // Refused here so that an import without steps cannot wipe a filled table.
    if (parsed->steps.empty()) return std::nullopt;
    return std::move(*parsed);
}

}  // namespace

void UpgradeRequirement::Describe(Fields& fields) {
    fields("resourceRequirements", resourceRequirements);
    fields("ticketRequirement", ticketRequirement);
}

void ProductionTimeUpgrade::Describe(Fields& fields) {
    fields("upgradeRequirements", upgradeRequirements);
    fields("decreasePercent", decreasePercent).Within(0, 1);
}

void ConversionRateUpgrade::Describe(Fields& fields) {
    fields("requiredTier", requiredTier);
    fields("upgradeRequirements", upgradeRequirements);
    fields("productRequirements", productRequirements);
    fields("productAmount", productAmount);
}

void RefineryUpgradeData::Describe(Fields& fields) {
    fields("productionTimeUpgrades", productionTimeUpgrades);
    fields("conversionRateUpgrades", conversionRateUpgrades);
    fields("bonusPerTier", bonusPerTier);
    fields("prestigePerTier", prestigePerTier);
    fields("timeUpgradesJSON", timeUpgradesJSON);
    fields("conversionUpgradesJSON", conversionUpgradesJSON);
    fields.Method("ParseTimeUpgradesJSON", &RefineryUpgradeData::ParseTimeUpgradesJSON);
    fields.Method("ParseConversionRateUpgradesJSON", &RefineryUpgradeData::ParseConversionRateUpgradesJSON);
}

std::optional<ConversionRateUpgrade> RefineryUpgradeData::FindNextConversionUpgrade(RefineryType refineryType) const {
    // Also protects the clamp below: an empty table would make last -1, and std::clamp is
    // undefined when the upper bound is under the lower one.
    if (conversionRateUpgrades.empty()) return std::nullopt;
    const int level = SaveManager::I->Game()->GetRefineryUpgrade(refineryType)->tierUpgradeLevel;
    const int last = static_cast<int>(conversionRateUpgrades.size()) - 1;
    // With 4 entries, level 0 gives entry 1 and level 2 gives entry 3. Level 3 gives entry 3
    // again, so a result does not mean that something is left to buy; callers must check for the
    // maximum themselves.
    return conversionRateUpgrades[static_cast<std::size_t>(std::clamp(level + 1, 0, last))];
}

void RefineryUpgradeData::ParseTimeUpgradesJSON() {
    const auto imported = ReadImport<ProductionTimeRemote>(timeUpgradesJSON);
    // Table and text both stay as they were, so a broken text can be corrected and read again.
    if (!imported) return;
    productionTimeUpgrades.clear();
    for (const ProductionTimeUpgradeRemote& step : imported->steps) {
        // Filled by position, so this depends on the order of the members in ProductionTimeUpgrade
        // and UpgradeRequirement.
        productionTimeUpgrades.push_back({{ToCollection(step.resources), step.tickets}, step.decreasePercent});
    }
    timeUpgradesJSON.clear();
}

void RefineryUpgradeData::ParseConversionRateUpgradesJSON() {
    const auto imported = ReadImport<ConversionRateRemote>(conversionUpgradesJSON);
    if (!imported) return;
    conversionRateUpgrades.clear();
    for (const ConversionRateUpgradeRemote& step : imported->steps) {
        // The required tier and the product amount are both int, so swapping them or reordering
        // the struct would still compile.
        conversionRateUpgrades.push_back({step.requiredTier,
                                          {ToCollection(step.resources), step.tickets},
                                          ToCollection(step.productRequirements),
                                          step.productAmount});
    }
    // Emptied only after the table is filled; a second call then finds blank text and leaves the
    // new steps alone.
    conversionUpgradesJSON.clear();
}

}  // namespace Qivra::Data
