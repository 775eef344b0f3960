#pragma once

#include <optional>
#include <span>
#include <vector>

#include "characters/attributes/attribute_types.h"
#include "foundation/utilities/range.h"

class Fields;

namespace Pawns::Attributes {

/// A configured change of one attribute.
struct AttributeModifier {
    /// The range as it is applied: a percentage as a fraction.
    RangeF Value() const;
    bool AttributeAllowsOnlyPercentage() const;
    void Describe(Fields& fields);

    AttributeModifierType type = AttributeModifierType::Damage;
    ::Core::ValueType valueType = ::Core::ValueType::Flat;
    RangeF valueRange;  ///< In percent for a percentage.
};

/// Queries over a list of modifiers.
struct AttributeUtils {
    using Modifiers = std::span<const AttributeModifier>;

    /// The first of a kind.
    static std::optional<AttributeModifier> Get(Modifiers modifiers, AttributeModifierType type);
    static std::vector<AttributeModifier> GetExcept(Modifiers modifiers, AttributeModifierType type);
    /// The value of the first of a kind, or (0, 0).
    static RangeF GetValue(Modifiers modifiers, AttributeModifierType type);
    /// Removes the first of a kind and appends a flat modifier in its stead.
    static void ReplaceWithFlat(std::vector<AttributeModifier>& modifiers, AttributeModifierType type, RangeF value);
};

}  // namespace Pawns::Attributes
