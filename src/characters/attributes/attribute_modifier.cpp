/*
 * Holds the configured form of attribute changes and searches lists of them by type. Percentages
 * are stored in percent, and Value turns them into fractions: 25 in valueRange comes out as 0.25.
 * Code that reads valueRange directly has to allow for that.
 */
#include "characters/attributes/attribute_modifier.h"

#include "engine/data/fields.h"

namespace Pawns::Attributes {

void AttributeModifier::Describe(Fields& fields) {
    fields("type", type);
    fields("valueType", valueType);
    fields("valueRange", valueRange);
}

RangeF AttributeModifier::Value() const {
    if (valueType != ::Core::ValueType::Percentage) return valueRange;
    return {valueRange.min / 100, valueRange.max / 100};
}

bool AttributeModifier::AttributeAllowsOnlyPercentage() const {
    using enum AttributeModifierType;
    return type == MovementIncreaseOnGround || type == MovementIncreaseInWater || type == KnockbackResistance;
}

std::optional<AttributeModifier> AttributeUtils::Get(Modifiers modifiers, AttributeModifierType type) {
    const auto found = std::ranges::find(modifiers, type, &AttributeModifier::type);
    // The result is a copy, so it stays valid when the list changes.
    return found == modifiers.end() ? std::nullopt : std::optional(*found);
}

std::vector<AttributeModifier> AttributeUtils::GetExcept(Modifiers modifiers, AttributeModifierType type) {
    std::vector<AttributeModifier> others;
    // Skips every modifier of the type, not just the first, and keeps the order of the rest.
    std::ranges::remove_copy(modifiers, std::back_inserter(others), type, &AttributeModifier::type);
    return others;
}

RangeF AttributeUtils::GetValue(Modifiers modifiers, AttributeModifierType type) {
    const auto modifier = Get(modifiers, type);
    // A missing modifier and one with a zero range look the same here. Get tells them apart.
    return modifier ? modifier->Value() : RangeF();
}

void AttributeUtils::ReplaceWithFlat(std::vector<AttributeModifier>& modifiers, AttributeModifierType type,
                                     RangeF value) {
    const auto found = std::ranges::find(modifiers, type, &AttributeModifier::type);
    if (found != modifiers.end()) modifiers.erase(found);
    // The new modifier goes to the end of the list, and is added even if there was none to
    // replace.
    modifiers.push_back({type, ::Core::ValueType::Flat, value});
}

}  // namespace Pawns::Attributes
