#pragma once

#include "characters/attributes/attribute_modifier.h"
#include "characters/effects/effect_entity.h"
#include "characters/effects/effect_records.h"
#include "daily/booster_wheel/bonus_types.h"

namespace UI {

/// An attribute modifier or an effect, in the one form in which screens show either.
class UIModifierEntity {
public:
    explicit UIModifierEntity(const Pawns::Attributes::AttributeModifier& modifier);
    explicit UIModifierEntity(const Asset<EffectRecords::EffectRecord>& record);
    explicit UIModifierEntity(const EffectEntity& running);

    /// Names its description record.
    const std::string& Id() const { return _id; }
    bool IsPercentageValue() const { return valueType == ::Core::ValueType::Percentage; }
    /// A percentage in percent.
    float FormattedValue() const { return IsPercentageValue() ? value * 100 : value; }
    /// Whether it helps the player.
    bool IsPositiveModifier() const { return Helps(value); }
    bool Helps(float amount) const;
    bool IsAttributeOfType(Pawns::Attributes::AttributeModifierType kind) const {
        return attribute && attribute->type == kind;
    }
    bool IsModifierResourceRelated() const;
    /// Of a bounty or a gather increase; `None` for all others.
    ResourceType RelatedResource() const;

    float value = 0;  ///< A percentage as a fraction.
    ::Core::ValueType valueType;
    Data::ModifierType type;
    std::optional<Pawns::Attributes::AttributeModifier> attribute;
    Asset<EffectRecords::EffectRecord> effect;

private:
    std::string _id;
};

}  // namespace UI
