#pragma once

#include "engine/core/enum.h"

/// The graphics tiers. The settings store the number.
ENUM(QualityTierType, Low, Medium, High);
