#pragma once

#include "characters/attributes/attribute_types.h"
#include "foundation/utilities/range.h"

class DataNode;
class Fields;
class Reader;

namespace Pawns::Attributes {

/// The configured base of one attribute. In content: a number or `[min, max]`, or a map of the fields.
struct BaseAttribute {
    BaseAttribute() = default;
    /// A clamp of (0, 0) means none.
    BaseAttribute(RangeF valueRange, RangeF valueClamp = {},
                  AttributeAllowedValueType allowedValueType = AttributeAllowedValueType::Both)
        : allowedValueType(allowedValueType),
          valueRange(valueRange),
          clampValue(valueClamp != RangeF()),
          valueClamp(valueClamp) {}

    RangeF ValueClamp() const { return clampValue ? valueClamp : RangeF(); }
    void Describe(Fields& fields);

    AttributeAllowedValueType allowedValueType = AttributeAllowedValueType::Both;
    RangeF valueRange;
    bool clampValue = false;
    RangeF valueClamp;
};

bool ReadValue(BaseAttribute& attribute, const DataNode& node, Reader& reader);

/// The base values of a character kind.
struct BaseAttributes {
    /// A share from 0 to 100 that takes percentages only.
    static BaseAttribute Resistance(RangeF value = {}) {
        return {value, {0, 100}, AttributeAllowedValueType::Percentage};
    }

    /// Throws for a number that names no attribute.
    const BaseAttribute& GetBaseAttribute(AttributeModifierType type) const;
    void Describe(Fields& fields);

    BaseAttribute damage;
    BaseAttribute health{RangeF(10)};
    BaseAttribute groundMovementSpeedMultiplier{{}, {}, AttributeAllowedValueType::Percentage};
    BaseAttribute waterMovementSpeedMultiplier{{}, {}, AttributeAllowedValueType::Percentage};
    BaseAttribute knockbackResistance = Resistance();
    BaseAttribute knockbackUp;
    BaseAttribute knockbackBack;
    BaseAttribute fireResistance = Resistance();
    BaseAttribute poisonResistance = Resistance();
    BaseAttribute freezeResistance = Resistance();
    BaseAttribute curseResistance = Resistance();
    BaseAttribute combatStun{RangeF(0.1f)};
    BaseAttribute attackRange{RangeF(1)};
    BaseAttribute attackDuration{RangeF(0.5f)};
    BaseAttribute attackSpeed{RangeF(2), {0.5f, 4}};
    BaseAttribute gatherSpeed{RangeF(2), {0.5f, 4}};
    BaseAttribute aggroRange{RangeF(3)};
};

}  // namespace Pawns::Attributes
