#pragma once

#include "engine/core/enum.h"

/// The player's lifetime counters.
ENUM(StatisticType, Resources, Kills, Deaths, Quests, Coins, Tiles, Skins, Prestige, Challenge, AchievementsCompleted,
     AchievementTotalScore);
