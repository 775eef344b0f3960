#pragma once

#include "engine/core/enum.h"

namespace Pellucor {

/// The feelings that a vibration can convey.
ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None);

}  // namespace Pellucor
