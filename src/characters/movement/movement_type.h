#pragma once

#include "engine/core/enum.h"

/// How a character is moving. The animator's "MovementType" gets the number.
ENUM(MovementType, Grounded, Swimming, HillClimbing, VehiclePuzzle, Puzzle, CaveExploring, Lava, Swamp, Dungeon,
     Vehicle, Underwater, LandMid, LandHigh, Sleeping);
