#pragma once

#include "engine/core/enum.h"

/// Where the current event stands in its calendar window.
ENUM(SeasonEventStatusType, Disabled, Preevent, Active, Postevent);

/// What an event activity counts.
ENUM(SeasonEventDailyActivityType, Farm, Kill, Refine, Boss, Quest, Challenge, Construction);

/// What an entry of an event chest gives.
ENUM(SeasonEventChestRewardsType, Resource, Tickets, Skin, Building, Pets, Attribute, Effect, GoldenTools);
