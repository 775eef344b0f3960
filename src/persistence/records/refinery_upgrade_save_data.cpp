/*
 * Describes one refinery's upgrades for the save and counts the steps bought over its tiers.
 */
#include "persistence/records/refinery_upgrade_save_data.h"

#include <cstdint>

#include "engine/data/fields.h"
#include "persistence/stored_values.h"

int RefineryUpgradeSaveData::GetProgressLevel() const {
    // Progress 2 in tier 3 gives 2 + 6 * 3 = 20. The 64-bit product can't overflow before the sum
    // is limited to int.
    return SaturatingSum(progress, std::int64_t{MAX_PROGRESS} * tier);
}

void RefineryUpgradeSaveData::Describe(Fields& fields) {
    fields("t", type);
    fields("p", progress).AtLeast(0);
    fields("ti", tier).AtLeast(0);
    fields("tl", tierUpgradeLevel).AtLeast(0);
}
