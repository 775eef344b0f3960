/*
 * Brings attribute modifiers, effect records and running effects into one form with a value, a
 * value type and an id. Each constructor sets either the attribute or the effect, and the queries
 * go by which one is there.
 */
#include "ui/modifiers/ui_modifier_entity.h"

#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace UI {

using namespace EffectRecords;
using Pawns::Attributes::AttributeModifierType;

UIModifierEntity::UIModifierEntity(const Pawns::Attributes::AttributeModifier& modifier)
    : value(modifier.Value().GetMean()),
      valueType(modifier.valueType),
      type(Data::ModifierType::Attribute),
      attribute(modifier),
      _id(EnumName(modifier.type)) {}

UIModifierEntity::UIModifierEntity(const Asset<EffectRecord>& record)
    : value(record->Value()),
      valueType(record->GetValueType()),
      type(Data::ModifierType::Effect),
      effect(record),
      _id(record->Type()) {
    // The immunity's kind goes in front, so that immunities of different kinds get different ids.
    if (const auto immunity = record.As<ImmunityEffectRecord>()) _id = EnumName(immunity->immunityType) + _id;
}

// Takes the id and effect from the record, then replaces its value and value type with the running
// ones.
UIModifierEntity::UIModifierEntity(const EffectEntity& running) : UIModifierEntity(running.Record()) {
    value = running.Value();
    valueType = running.GetValueType();
}

bool UIModifierEntity::Helps(float amount) const {
    // For the aggro range only a decrease helps, so 0 does not; for anything else 0 counts as
    // helping.
    return IsAttributeOfType(AttributeModifierType::AggroRange) ? amount < 0 : amount >= 0;
}

bool UIModifierEntity::IsModifierResourceRelated() const {
    return effect.Is<BountyEffectRecord>() || effect.Is<GatherIncreaseEffectRecord>();
}

// A bounty names its resource by a product key that has to be looked up, while a gather increase
// holds the type itself. Other modifiers give None.
ResourceType UIModifierEntity::RelatedResource() const {
    if (const auto bounty = effect.As<BountyEffectRecord>()) {
        return AssetManager::Assets().GetProductDataResourceType(bounty->productDataResourceKey);
    }
    const auto gatherIncrease = effect.As<GatherIncreaseEffectRecord>();
    return gatherIncrease ? gatherIncrease->resourceType : ResourceType::None;
}

}  // namespace UI
