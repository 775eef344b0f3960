#pragma once

#include "engine/core/enum.h"
#include "purchases/offers/offer_types.h"

/// What a reward of the prestige track grants. Stored in the track's data by number.
ENUM(PrestigeRewardType, None, Building, Resource, Bucks, Skill, ToolUpgrade, ArmorUpgrade, RefineryUpgrade, Skin, Tile,
     Blueprint, Capacity);
/// Which side of an intermediate reward: the free one, or the one the prestige pass unlocks.
ENUM(PrestigeUnlockType, Free, Paid);
