/*
 * Checks how an attribute computes its value from a base and a set of keyed modifiers. Flat values
 * are added first, then the sum of all percentages is applied, and the result is limited to the
 * base's range. The integer variant also rounds.
 */
#include "characters/attributes/attribute.h"

#include <gtest/gtest.h>

using namespace Pawns::Attributes;

namespace {

PawnAttributeModifier Flat(float value, const char* key = "a") {
    return {key, {AttributeModifierType::Health, Core::ValueType::Flat, RangeF(value)}};
}
PawnAttributeModifier Percent(float value, const char* key = "a") {
    return {key, {AttributeModifierType::Health, Core::ValueType::Percentage, RangeF(value)}};
}

}  // namespace

TEST(Attribute, CombinesItsBaseWithTheModifiersThatItAllows) {
    const BaseAttribute clamped(RangeF(2), {0.5f, 4});
    const BaseAttribute flatOnly(RangeF(3), {}, AttributeAllowedValueType::Flat);
    // Worked out: (10 + 5) * 1.5 = 22.5, whatever the order of adding. 2 * (1 + 0.1 + 0.2) = 2.6,
    // as percentages add up and do not multiply. 2 * 2.3 = 4.6 is cut to 4. The last two bases
    // ignore the kind of modifier that they don't allow.
    const struct {
        BaseAttribute base;
        std::vector<PawnAttributeModifier> modifiers;
        float value;
    } cases[] = {
        {RangeF(10), {Percent(50), Flat(5)}, 22.5f}, {clamped, {Percent(10), Percent(20)}, 2.6f},
        {clamped, {Percent(30), Percent(100)}, 4},   {BaseAttributes::Resistance(), {Percent(25), Flat(3)}, 0.25f},
        {flatOnly, {Percent(25), Flat(3)}, 6},
    };
    for (const auto& [base, modifiers, value] : cases) {
        Attribute attribute(AttributeModifierType::Health);
        attribute.UpdateBaseAttribute(base);
        for (const auto& modifier : modifiers) attribute.Add(modifier);
        EXPECT_FLOAT_EQ(attribute.Value(), value);
    }
}

TEST(Attribute, TakesBackOneCopyOrAWholeKeyAndStaysStaleAfterAReset) {
    IntAttribute health(AttributeModifierType::Health);
    health.UpdateBaseAttribute(RangeF(10));
    for (const auto& modifier : {Flat(5), Flat(5), Flat(1), Percent(50, "b")}) health.Add(modifier);
    // Only one of the two equal modifiers goes: (10 + 5 + 1) * 1.5 = 24.
    health.Remove(Flat(5));
    EXPECT_EQ(health.Value(), 24);
    health.Remove(Flat(1));
    EXPECT_EQ(health.Value(), 22) << "22.5 rounds to the even neighbour";
    health.RemoveAll("a");
    EXPECT_EQ(health.Value(), 15);
    // Reset drops the modifiers, but the value is computed again only with the next base: 10,
    // without the 50 percent.
    health.Reset();
    EXPECT_EQ(health.Value(), 15);
    health.UpdateBaseAttribute(RangeF(10));
    EXPECT_EQ(health.Value(), 10);
}
