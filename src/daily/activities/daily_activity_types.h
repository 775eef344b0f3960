#pragma once

#include "engine/core/enum.h"

namespace Data::Repositories::DailyActivitiesRepository {

/// What an activity of the stamp card asks for.
ENUM(DailyActivityType, FarmResources, KillMonsters, RefineResources, FinishQuests, CompleteChallenge, OpenTile,
     SellResources, BuildBuilding, UpgradeBuilding, CollectWorkerResources);

}  // namespace Data::Repositories::DailyActivitiesRepository

namespace DailyActivities {

/// How far an activity has come. Saves store the number.
ENUM(DailyActivityProgressStatus, Active, ProgressReached, Completed);

}  // namespace DailyActivities
