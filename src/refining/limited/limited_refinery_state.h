#pragma once

#include "engine/core/enum.h"

/// Flags, stored by number; not the numbering of StationState.
ENUM(LimitedRefineryState, Default, Locked, Unlocked);
