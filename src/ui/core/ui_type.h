#pragma once

#include "engine/core/enum.h"

/// Which of its two looks a piece of interface takes.
ENUM(UIType, Default, New);
