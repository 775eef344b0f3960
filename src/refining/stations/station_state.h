#pragma once

#include "engine/core/enum.h"

/// Flags, stored by number; not the numbering of LimitedRefineryState.
ENUM(StationState, Default, Unlocked, Locked);
