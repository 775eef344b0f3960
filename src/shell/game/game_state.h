#pragma once

#include "engine/core/enum.h"

/// What the player is doing; also the key of the virtual cameras.
ENUM(GameState, MainMenu, Gameplay, LevelComplete = 3);
