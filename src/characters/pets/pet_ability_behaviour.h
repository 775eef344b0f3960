#pragma once

#include "engine/core/enum.h"

/// What a pet's charged ability does.
ENUM(PetAbilityBehaviour, Base, Multishot, Heal, Aoe);
