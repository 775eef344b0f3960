#pragma once

#include "engine/core/enum.h"

/// How a level is played; it follows the type of its planet.
ENUM(LevelType, Debug, Manual, Random, Home, Challenge);

/// What kind of place a level is.
ENUM(PlanetType, Default, Dungeon, Home = 3, Hub, Challenge);
