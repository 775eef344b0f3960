#pragma once

#include "engine/core/enum.h"

/// Who has the level's camera: `Touch` is ordinary play.
ENUM(LevelCameraMode, Touch, Edit, Rename, Transition, ObjectiveTransition, LevelMap, SimpleMap);
