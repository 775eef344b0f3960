#pragma once

#include <string>
#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "characters/attributes/base_attributes.h"
#include "engine/core/scene_event.h"

namespace Pawns::Attributes {

/// A modifier in force, with the key of whoever contributed it.
struct PawnAttributeModifier {
    PawnAttributeModifier(std::string key, const AttributeModifier& modifier)
        : key(std::move(key)), valueType(modifier.valueType), value(modifier.Value()) {}
    bool operator==(const PawnAttributeModifier&) const = default;

    std::string key;
    ::Core::ValueType valueType;
    RangeF value;  ///< A percentage as a fraction.
};

/// A live attribute: a range made of a base and of the modifiers in force.
class IAttribute {
public:
    explicit IAttribute(AttributeModifierType type) : _type(type) {}

    AttributeModifierType Type() const { return _type; }
    const std::vector<PawnAttributeModifier>& Modifiers() const { return _modifiers; }

    /// Drops a modifier of no value, or of a value type that the base does not allow.
    void Add(const PawnAttributeModifier& modifier);
    /// The first equal one only.
    void Remove(const PawnAttributeModifier& modifier);
    void RemoveAll(const std::string& key);
    void UpdateBaseAttribute(const BaseAttribute& baseAttribute);
    /// Forgets the modifiers, but keeps the range until the next change.
    void Reset() { _modifiers.clear(); }

    SceneEvent<> OnAttributeUpdated;

protected:
    RangeF _value;

private:
    bool Accepts(const PawnAttributeModifier& modifier) const;
    void Recompute();

    AttributeModifierType _type;
    BaseAttribute _baseAttribute;
    std::vector<PawnAttributeModifier> _modifiers;
};

/// Every read draws anew from the range.
class Attribute : public IAttribute {
public:
    using IAttribute::IAttribute;

    float Value() const;
    float ValueSqr() const;
};

/// Every read draws anew from the rounded range.
class IntAttribute : public IAttribute {
public:
    using IAttribute::IAttribute;

    int Value() const;
};

}  // namespace Pawns::Attributes
