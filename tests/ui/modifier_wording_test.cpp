/*
 * Checks the words a modifier is shown with: its signed value, its amount and the word for the
 * direction, for attribute modifiers and for effect records. Both are wrapped in the same entity,
 * which also tells whether the change counts as positive and gives an identifier.
 */
#include <gtest/gtest.h>

#include "support/test_services.h"
#include "ui/modifiers/ui_modifier_info_entity.h"

using Core::ValueType;
using Pawns::Attributes::AttributeModifier;
using Pawns::Attributes::AttributeModifierType;

namespace {

// Joins the three parts with bars so that one comparison covers them together.
std::string InWords(const UI::UIModifierEntity& entity) {
    const auto wording = UI::UIModifierInfoEntity(entity).GetWording();
    return wording.value + "|" + wording.amount + "|" + wording.word;
}

UI::UIModifierEntity Damage(ValueType valueType, RangeF range) {
    return UI::UIModifierEntity(AttributeModifier{AttributeModifierType::Damage, valueType, range});
}

}  // namespace

TEST(ModifierWording, SignsAndWordsFollowTheValue) {
    TestServices services;
    // The range 10 to 30 is shown by its middle, (10 + 30) / 2 = 20.
    EXPECT_EQ(InWords(Damage(ValueType::Percentage, {10, 30})), "+20%|20%|increase");
    EXPECT_EQ(InWords(Damage(ValueType::Percentage, {0, 0})), "0%|0%|decrease");
    // A flat zero takes a plus and counts as an increase; the zero percentage above takes no sign
    // and counts as a decrease.
    EXPECT_EQ(InWords(Damage(ValueType::Flat, {0, 0})), "+0|+0|increase");
    EXPECT_EQ(InWords(Damage(ValueType::Flat, {-5, -5})), "-5|-5|decrease");

    const auto gathering = MakeShared<EffectRecords::GatherIncreaseEffectRecord>();
    gathering->value = -3;
    EXPECT_EQ(InWords(UI::UIModifierEntity(Asset<EffectRecords::EffectRecord>(gathering))), "-3|-3|less");
}

TEST(ModifierWording, ASmallerAggroRangeHelpsAndAnImmunityIsNamedByItsDebuff) {
    const AttributeModifier unnoticed{AttributeModifierType::AggroRange, ValueType::Flat, {-2, -2}};
    EXPECT_TRUE(UI::UIModifierEntity(unnoticed).IsPositiveModifier());
    EXPECT_FALSE(Damage(ValueType::Flat, {-2, -2}).IsPositiveModifier());
    const Asset<EffectRecords::EffectRecord> immunity = MakeShared<EffectRecords::ImmunityEffectRecord>();
    // The record is left at its defaults, and its debuff's name stands before the name of the
    // record type.
    EXPECT_EQ(UI::UIModifierEntity(immunity).Id(), "FireImmunityEffectRecord");
}
