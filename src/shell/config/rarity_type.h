#pragma once

#include "engine/core/enum.h"

/// How rare a pet, a skin or a home item is.
ENUM(RarityType, Common, Uncommon, Rare, Epic, Legendary, Super);
