#pragma once

#include "engine/core/enum.h"

namespace Qivra::Data::Quests {

/// What a rotating quest asks for.
ENUM(QuestType, Delivery, Hunt);

}  // namespace Qivra::Data::Quests

/// The feature that a reward chest belongs to.
ENUM(GrandPrizeType, Quests, DailyActivities, SeasonPass, Puzzle);
