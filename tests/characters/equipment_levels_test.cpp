/*
 * Walks through the item assets level by level, from 0 to a fixed top, and checks that each file
 * exists, carries matching data and is no weaker than the one before. One template serves tools
 * and armor; the data type decides whether damage is checked too.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "support/test_scene.h"

namespace {

/// The highest levels that old item files and the forges can reach.
constexpr int TOP_TOOL_LEVEL = 57;
constexpr int TOP_ARMOR_LEVEL = 48;

// Returns the upper end of the first modifier of that type, or -1 if there is none, which is lower
// than the values expected here.
float ModifierOf(const std::vector<Pawns::Attributes::AttributeModifier>& modifiers,
                 Pawns::Attributes::AttributeModifierType type) {
    for (const auto& modifier : modifiers)
        if (modifier.type == type) return modifier.valueRange.max;
    return -1;
}

template <class Data>
void ExpectEveryLevel(const std::string& folder, const std::string& stem, int top, RefineryType refinery) {
    float damage = -1;
    float health = -1;
    for (int level = 0; level <= top; ++level) {
        const std::string name = Format("{0}{1}", stem, level);
        const Asset<Data> data = Assets::Find<Data>(Format("{0}/{1}.asset", folder, name));
        // A fatal failure leaves only this helper, so the remaining item families are still
        // checked.
        ASSERT_TRUE(data) << name;
        EXPECT_EQ(data->Name(), name);
        EXPECT_EQ(data->level, level) << name;
        EXPECT_EQ(data->refineryType, refinery) << name;
        const float nextHealth = ModifierOf(data->attributeModifiers, Pawns::Attributes::AttributeModifierType::Health);
        // Health may stay the same from one level to the next, whereas damage must rise strictly.
        EXPECT_GE(nextHealth, health) << name;
        // Level 0 needs a health modifier but its value may be 0; from level 1 on it must be
        // positive.
        EXPECT_GT(nextHealth, level == 0 ? -1 : 0) << name;
        health = nextHealth;
        if constexpr (std::is_same_v<Data, ToolData>) {
            const float nextDamage =
                ModifierOf(data->attributeModifiers, Pawns::Attributes::AttributeModifierType::Damage);
            EXPECT_GT(nextDamage, damage) << name;
            damage = nextDamage;
        }
    }
    // One level past the top must not exist, so adding item files means raising the constants as
    // well.
    EXPECT_FALSE(Assets::Exists(Format("{0}/{1}{2}.asset", folder, stem, top + 1)));
}

TEST(EquipmentLevels, EveryToolAndArmorLevelExistsWithItsForgeAndNeverGetsWeaker) {
    TestScene scene;
    ExpectEveryLevel<ToolData>("Axes", "ToolDataAxe", TOP_TOOL_LEVEL, RefineryType::Axe);
    ExpectEveryLevel<ToolData>("Pickaxes", "ToolDataPickaxe", TOP_TOOL_LEVEL, RefineryType::Pickaxe);
    ExpectEveryLevel<ToolData>("Swords", "ToolDataSword", TOP_TOOL_LEVEL, RefineryType::Sword);
    ExpectEveryLevel<ToolData>("Universals", "ToolDataUniversal", TOP_TOOL_LEVEL, RefineryType::None);
    ExpectEveryLevel<ArmorData>("Armors", "ArmorDataChestplate", TOP_ARMOR_LEVEL, RefineryType::TailorChestplate);
    ExpectEveryLevel<ArmorData>("Armors", "ArmorDataHelmet", TOP_ARMOR_LEVEL, RefineryType::TailorHelmet);
}

}  // namespace
