#pragma once

#include "engine/core/enum.h"

/// What a reward of the event pass or an item of the event shop gives.
ENUM(SeasonEventRewardType, None, Resource, Tickets, Skin, SpinChest, Building, Pets, Attribute, Effect, UpgradeTool,
     GoldenTools);
