#pragma once

#include "engine/core/enum.h"

/// What dealt a blow.
ENUM(AttackType, None, Melee, Shark, Debuff, Kraken, Permanent);
