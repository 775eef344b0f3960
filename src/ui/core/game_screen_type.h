#pragma once

#include "engine/core/enum.h"

/// Every full screen; its asset address is the member's name.
ENUM(GameScreenType, MainMenu, Gameplay, Settings = 4, Pause, Shop = 7, InventoryScreen, PlanetRename,
     DailyRewards = 12, PortalHub, Characters, QuestScreen, SaveConflict = 17, HomeResources, HomeEditor, IAPShop,
     ResourceTrading, HomeShop, RefineryUpgrade, Prestige, Leaderboard = 30, Challenges, ChallengeRewards,
     DailyActivityScreen, PetSelectionScreen, LevelMapScreen, DailyPuzzleScreen, DailyPuzzleBookCollectionScreen,
     DailyPuzzleBookScreen, SeasonEventScreen, RefineryOverview, SimpleMap, TilePass);
