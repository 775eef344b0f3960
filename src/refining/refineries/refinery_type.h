#pragma once

#include "engine/core/enum.h"

/// The kinds of refinery. Saves store the number; texts and keys use the name.
ENUM(RefineryType, None, Wood, Rock, Axe, Pickaxe, Sword, Trader, Tailor, Wool, Raft, Azurite, Amethyst, Ruby, Sulphur,
     Uranium, Diamond, Marble, Ship, HardPlank, TailorChestplate, TailorHelmet, HardRock, Milk, OravineBuck, Coin,
     TraderWood, TraderRock, TraderAzurite, TraderMeat, TraderDiamond, Cookie, CopperIngot, Tofu, Geode, PotionGreen);

/// The two upgrade tracks of a refinery.
ENUM(RefineryUpgradeType, Production, Conversion);
