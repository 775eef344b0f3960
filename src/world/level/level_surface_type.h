#pragma once

#include "engine/core/enum.h"

/// The shape of the ground that a level is played on.
ENUM(LevelSurfaceType, Sphere, Flat);
