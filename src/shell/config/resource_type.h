/*
 * Numbers the resource kinds and derives the array size and the range check from the last of them,
 * Lock.
 */
#pragma once

#include "engine/core/enum.h"

/// Every kind of resource. Saves store the number: never reorder, only append.
ENUM(ResourceType, None, Wood, Rock, Plank, Brick, Steel, Wool, Coin, Uranium, Sulphur, Azurite, Amethyst, Diamond,
     SourceCore, Ruby, Meat, Mushroom, Cactus, Wheat, Coal, Marble, Opal, Apple, Fish, HardWood, HardPlank, HardRock,
     Lava, Gear, Cloth, Rope, Bone, Ghoststone, Milk, Egg, OravineBuck, Sand, Token, Glass, Clay, Iron, IronIngot,
     Copper, CopperIngot, Gold, GoldIngot, Silver, Ice, Snow, Water, Plazma, AlienShell, CorruptedAzurite,
     CorruptedRuby, FireCrystal, Bamboo, Acorn, Petal, Honey, Wax, Feather, Leather, Pearl, Coral, Seashell, Kelp,
     GradientCrystal, PuffinTree, Fireflies, Ornament, Gift, Chocolate, Cookie, Firework, CandyCorn, Pumpkin, Tofu,
     Soybean, Geode, PotionGreen, PotionRed, PotionBlue, Herb, ResourceCrate, Berry, Carrot, Corn, Flour, Bread, Cheese,
     Coconut, Banana, Rice, Tea, Silk, Paper, Ink, Amber, Resin, Obsidian, Granite, Sandstone, Salt, Emerald, Topaz,
     EventCoin, Sapphire, Jade, Quartz, Leaf, Vine, Moss, Fern, Lotus, Pinecone, Slime, Fang, Horn, Scale, Web, Bolt,
     Spring, Wire, Battery, Circuit, Magnet, Oil, Rubber, Meteorite, Stardust, Moonstone, Sunstone, Scarab, Papyrus,
     Relic, Rune, Scroll, Lantern, Snowflake, CoinZoriRedesign, Key, SilverKey, GoldenKey, CrystalKey, Lock);

// Counts None too, so a kind's number can directly index an array of this size, as EventManager's
// RefreshResources does. A kind appended after Lock must take its place here and in
// IsKnownResourceType.
constexpr int RESOURCE_TYPE_COUNT = static_cast<int>(ResourceType::Lock) + 1;

/// False for a number read from outside data that names no kind.
constexpr bool IsKnownResourceType(ResourceType type) {
    // The numbers run without gaps, so two comparisons are enough: -1 and RESOURCE_TYPE_COUNT both
    // fail. None passes, so a caller that needs a real resource must test for it separately.
    return type >= ResourceType::None && type <= ResourceType::Lock;
}
