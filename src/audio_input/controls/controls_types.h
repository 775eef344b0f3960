/*
 * Declares the input modes and the four directions that a swipe can have.
 */
#pragma once

#include "engine/core/enum.h"

/// The input modes.
ENUM(ControlsType, Touch, HomeEdit, HomeShop, Scroll, SkinShop, InventoryScreen, PauseScreen, LevelMap, ShopScreen,
     SkipCutscene, SimpleMap);

ENUM(Direction4, Up, Right, Down, Left);
