#pragma once

#include "engine/core/enum.h"

/// The stock sound of a trigger.
ENUM(TriggerSoundType, None, Plate, Button, Lever, Custom);

ENUM(ToolSoundType, Default, BossWeapon);
