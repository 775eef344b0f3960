#pragma once

#include "engine/core/enum.h"

/// What a pet's charged ability does.
ENUM(PetAbilityBehaviour, Base, Multishot, Heal, Aoe);

/// What an ability that acts on the pet itself changes.
ENUM(PetEffect, None, Damage);

/// Where an ability is in its cycle. `Ready` is never entered.
ENUM(AbilityState, Charge, Ready, Casting, AfterCast);
