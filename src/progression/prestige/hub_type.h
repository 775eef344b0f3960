#pragma once

#include "engine/core/enum.h"

/// The rooms of the home planet that prestige opens.
ENUM(HubType, Tavern, Armory, Refineries, Mounts);
