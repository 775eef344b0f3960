#pragma once

#include "engine/core/enum.h"

/// What the booster wheel can give; 0 stands for no reward.
ENUM(BonusRewardType, GoldenTools = 1, Skin, AttackSpeedModifier, GatherSpeedModifier, MaxHPModifier, DamageModifier,
     MovementSpeedModifier, SwimmingSpeedModifier, PoisonImmunity, FireImmunity, CrystalGatheringModifier, Pacifist,
     ReflectionModifier, GrandGoldenTools);

/// Chooses the look and sound of a won card.
ENUM(RewardRarity, Rare, Epic, Legendary, Super);

namespace Data {

/// Whether a bonus changes an attribute or adds an effect.
ENUM(ModifierType, Attribute, Effect);

}  // namespace Data
