/*
 * Keeps an attribute as a range worked out from its base and its modifiers, and draws a number
 * from that range on each read. An accepted Add, both removals and a new base end in Recompute,
 * which replaces the range and raises OnAttributeUpdated. Reads never recompute.
 */
#include "characters/attributes/attribute.h"

#include "engine/math/scalar.h"

namespace Pawns::Attributes {

namespace {

float Draw(RangeF range) {
    return range.min == range.max ? range.min : range.GetRandom();
}

}  // namespace

bool IAttribute::Accepts(const PawnAttributeModifier& modifier) const {
    // A modifier of (0, 0) would change nothing, so it is dropped without an update event.
    if (modifier.value == RangeF()) return false;
    switch (_baseAttribute.allowedValueType) {
        case AttributeAllowedValueType::Both: return true;
        case AttributeAllowedValueType::Flat: return modifier.valueType == ::Core::ValueType::Flat;
        case AttributeAllowedValueType::Percentage: return modifier.valueType == ::Core::ValueType::Percentage;
    }
    return false;
}

void IAttribute::Add(const PawnAttributeModifier& modifier) {
    if (!Accepts(modifier)) return;
    _modifiers.push_back(modifier);
    Recompute();
}

void IAttribute::Remove(const PawnAttributeModifier& modifier) {
    // Equal modifiers can be present more than once, and each call takes away one of them. The
    // event is raised even if none was found.
    if (const auto found = std::ranges::find(_modifiers, modifier); found != _modifiers.end()) _modifiers.erase(found);
    Recompute();
}

void IAttribute::RemoveAll(const std::string& key) {
    std::erase_if(_modifiers, [&key](const PawnAttributeModifier& modifier) { return modifier.key == key; });
    Recompute();
}

void IAttribute::UpdateBaseAttribute(const BaseAttribute& baseAttribute) {
    _baseAttribute = baseAttribute;
    Recompute();
}

void IAttribute::Recompute() {
    // Percentages scale the range only where flat values are allowed too; elsewhere the attribute is itself a share.
    const bool scales = _baseAttribute.allowedValueType == AttributeAllowedValueType::Both;
    RangeF range = _baseAttribute.valueRange;
    RangeF percentage;
    for (const PawnAttributeModifier& modifier : _modifiers) {
        // Where only percentages are allowed, they add up directly: a base of 0.1 and a modifier
        // of 20 percent, held as 0.2, give 0.3.
        RangeF& sum = scales && modifier.valueType == ::Core::ValueType::Percentage ? percentage : range;
        sum = sum + modifier.value;
    }
    // Drawn once, so both ends grow by the same share until the next change. A base of 10 to 20
    // with a flat 2 and 50 percent becomes 12 to 22, then 18 to 33.
    const float increase = Draw(percentage);
    _value = range + RangeF(range.min * increase, range.max * increase);

    // Limits of (0, 0) stand for no limits.
    if (const RangeF limits = _baseAttribute.ValueClamp(); limits != RangeF()) {
        _value = {Math::Clamp(_value.min, limits.min, limits.max), Math::Clamp(_value.max, limits.min, limits.max)};
    }
    OnAttributeUpdated.Raise();
}

float Attribute::Value() const {
    return Draw(_value);
}

float Attribute::ValueSqr() const {
    // Squares a single draw. Two calls of Value could multiply two different numbers.
    const float value = Value();
    return value * value;
}

int IntAttribute::Value() const {
    const RangeI range(Math::RoundToInt(_value.min), Math::RoundToInt(_value.max));
    return range.min == range.max ? range.min : range.GetRandom();
}

}  // namespace Pawns::Attributes
