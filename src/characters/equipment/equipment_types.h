#pragma once

#include "engine/core/enum.h"

/// The kinds of tool. Saves store the number.
ENUM(ToolType, None, Axe, Pickaxe, Sword, Universal);

/// The kinds of armor. Saves store the number.
ENUM(ArmorType, None, Chestplate, Helmet);

/// Which hand holds a tool.
ENUM(Hand, Left, Right, Both);

/// How a skin is obtained.
ENUM(CharacterPurchaseType, Default, ComboPack, VIP, CollectedResources, AnnualEventPass, AnnualEventChestSpin,
     TilePass);

constexpr int TOOL_TYPE_COUNT = static_cast<int>(ToolType::Universal) + 1;
constexpr int ARMOR_TYPE_COUNT = static_cast<int>(ArmorType::Helmet) + 1;
