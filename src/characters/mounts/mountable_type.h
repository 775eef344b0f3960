#pragma once

#include "engine/core/enum.h"

/// The kinds of mount.
ENUM(MountableType, Raft = 1);
