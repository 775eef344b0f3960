#pragma once

#include "engine/core/enum.h"

namespace Data {

/// The kinds of harmful effect.
ENUM(PawnDebuffType, Fire, Poison, Freeze, Universal, Curse);

}  // namespace Data

namespace Data::Repositories::EffectsRepository::Effects::Records {

/// Flags for what a debuff takes away while it lasts.
ENUM(DebuffEffectOptions, None, DisableMovement, DisableInteractions, DisableHealthRegeneration = 4);

}  // namespace Data::Repositories::EffectsRepository::Effects::Records
