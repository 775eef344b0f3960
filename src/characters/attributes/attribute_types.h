#pragma once

#include "engine/core/enum.h"

namespace Core {

/// Whether a modifier adds to a value or scales it.
ENUM(ValueType, Flat, Percentage);

}  // namespace Core

namespace Pawns::Attributes {

/// The numeric attributes of a character.
ENUM(AttributeModifierType, Damage, Health, MovementIncreaseOnGround, MovementIncreaseInWater, AttackSpeed, GatherSpeed,
     KnockbackResistance, KnockbackUp, KnockbackBack, CombatStun, AttackDuration, AttackRange, FireResistance,
     PoisonResistance, FreezeResistance, CurseResistance, AggroRange);

}  // namespace Pawns::Attributes

namespace Pawns::Attributes {

/// The modifiers that an attribute accepts.
ENUM(AttributeAllowedValueType, Both, Flat, Percentage);

}  // namespace Pawns::Attributes
