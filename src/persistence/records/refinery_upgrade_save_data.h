#pragma once

#include "refining/refineries/refinery_type.h"

class Fields;

/// The upgrades bought for one kind of refinery, kept in the game save: six production-time steps a tier, and the
/// conversion steps bought beside them.
struct RefineryUpgradeSaveData {
    static constexpr int MAX_PROGRESS = 6;

    RefineryType type{};       ///< "t"
    int progress = 0;          ///< "p": steps within the tier, 0 to 5
    int tier = 0;              ///< "ti"
    int tierUpgradeLevel = 0;  ///< "tl"

    /// The steps bought over all tiers.
    int GetProgressLevel() const;
    void Describe(Fields& fields);
};
