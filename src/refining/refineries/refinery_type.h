#pragma once

#include "engine/core/enum.h"

/// The kinds of refinery. Saves store the number; texts and keys use the name.
ENUM(RefineryType, None, Wood, Rock, Axe, Pickaxe, Sword, Trader, Tailor, Wool, Raft, Azurite, Amethyst, Ruby, Sulphur,
     Uranium, Diamond, Marble, Ship, HardPlank, TailorChestplate, TailorHelmet, HardRock, Milk, OravineBuck, Coin,
     TraderWood, TraderRock, TraderAzurite, TraderMeat, TraderDiamond, Cookie, CopperIngot, Tofu, Geode, PotionGreen);

/// The traders, which buy resources for coins rather than refine them.
constexpr bool IsTraderRefinery(RefineryType type) {
    using enum RefineryType;
    return type == Trader || type == TraderWood || type == TraderRock || type == TraderAzurite || type == TraderMeat ||
           type == TraderDiamond;
}

/// The two upgrade tracks of a refinery.
ENUM(RefineryUpgradeType, Production, Conversion);
