#pragma once

#include "engine/core/enum.h"

/// The modules of the shop; a module's id is the member's name.
ENUM(ShopModuleType, Characters = 1, EquipmentUpgrade, PlanetResourcePacks, RewardedTickets, LimitedResources,
     DailyOffer, AdReward, TokenOffer, GoldenTools, VIP, CompoPack, ResourceCrates, HomePlanetOffer, PlanetResources,
     DailyBonus, VipDailyReward, HomePlanetTileOffer, HomePlanetWorkerOffer, HomePlanetComboOffer,
     HomePlanetDecorationsOffer, SeasonEventLimitedOffer, ToolsOffer, ResourcesOfferFirst, ResourcesOfferSecond,
     ResourcesOfferThird, BucksOffer, TokensOffer, CoinsOffer, CharacterList = 30);
