/*
 * Holds the starting values of a character's attributes, reads them from data and finds them by
 * type. The base that GetBaseAttribute returns has the form that IAttribute::UpdateBaseAttribute
 * takes, which is how a configured value can become the start of a live attribute.
 */
#include "characters/attributes/base_attributes.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/data/fields.h"

namespace Pawns::Attributes {

void BaseAttribute::Describe(Fields& fields) {
    fields("allowedValueType", allowedValueType);
    fields("valueRange", valueRange);
    fields("clampValue", clampValue);
    fields("valueClamp", valueClamp);
}

// Accepts a short and a full form. A node that is not a map is read as the value range alone, and
// the allowed value type and the clamp keep what they held before. A map is taken for the full
// record, so a bare range must not be written as a map.
bool ReadValue(BaseAttribute& attribute, const DataNode& node, Reader& reader) {
    return node.IsMap() ? ReadRecord(attribute, node, reader) : ReadData(attribute.valueRange, node, reader);
}

void BaseAttributes::Describe(Fields& fields) {
    fields("damage", damage);
    fields("health", health);
    // The keys are the member names, which differ from the enum in places: this one belongs to
    // MovementIncreaseOnGround, the next to MovementIncreaseInWater.
    fields("groundMovementSpeedMultiplier", groundMovementSpeedMultiplier);
    fields("waterMovementSpeedMultiplier", waterMovementSpeedMultiplier);
    fields("knockbackResistance", knockbackResistance);
    fields("knockbackUp", knockbackUp);
    fields("knockbackBack", knockbackBack);
    fields("fireResistance", fireResistance);
    fields("poisonResistance", poisonResistance);
    fields("freezeResistance", freezeResistance);
    fields("curseResistance", curseResistance);
    fields("combatStun", combatStun);
    fields("attackRange", attackRange);
    fields("attackDuration", attackDuration);
    fields("attackSpeed", attackSpeed);
    fields("gatherSpeed", gatherSpeed);
    fields("aggroRange", aggroRange);
}

// Returns a reference into this object, so it must not outlive the object.
const BaseAttribute& BaseAttributes::GetBaseAttribute(AttributeModifierType type) const {
    using enum AttributeModifierType;
    // There is no default case, so a compiler that checks enum switches can report a new type that
    // lacks one.
    switch (type) {
        case Damage: return damage;
        case Health: return health;
        case MovementIncreaseOnGround: return groundMovementSpeedMultiplier;
        case MovementIncreaseInWater: return waterMovementSpeedMultiplier;
        case KnockbackResistance: return knockbackResistance;
        case KnockbackUp: return knockbackUp;
        case KnockbackBack: return knockbackBack;
        case FireResistance: return fireResistance;
        case PoisonResistance: return poisonResistance;
        case FreezeResistance: return freezeResistance;
        case CurseResistance: return curseResistance;
        case CombatStun: return combatStun;
        case AttackRange: return attackRange;
        case AttackDuration: return attackDuration;
        case AttackSpeed: return attackSpeed;
        case GatherSpeed: return gatherSpeed;
        case AggroRange: return aggroRange;
    }
    // Each named type returns above, so only a number cast to the enum from outside its values
    // gets here.
    throw std::out_of_range(Format("Base attributes are not able to handle {0}", type));
}

}  // namespace Pawns::Attributes
