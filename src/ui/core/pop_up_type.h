#pragma once

#include "engine/core/enum.h"

/// Every popup; its asset address is the member's name.
ENUM(PopUpType, None = -1, GoldenTools, OfflineBonus, CloudSaveVersion, VersionPopUp, NoAds, RateUs, DiscordInvite,
     CantSave, TicketOffer, SpecialOffer, TicketOfferExt, RewardReceived, VIPOffer, VIPDaily, LoginPopUp,
     CloudWarningPopUp, ComboOffer, SaveConflictPopUp, CrateOffer, DeviceWarning, CollectPopUp, PrestigePassPopUp,
     DailyBonus, HomePlanetOffer, PrestigeCollectPopUp = 31, HomePlanetReleasedPopUp = 34, ConfirmPopUp, RespawnPopUp,
     VIPSorryBonusPopUp, WhatsNewPopUp, GrandPrizeRewardPopUp, GrandPrizeChestBoostPopUp, GrandPrizeInfoPopUp,
     ActivatePetPopUp, BonusModifierChestSpinPopUp, RefineryResourcePopup, RefineryToolPopup, RefineryArmorPopup,
     RefineryTraderPopup, RefineryMountablePopup, MapLegendPopUp, SeasonEventPassBuyLevelsPopup,
     SeasonEventRewardChestSpinPopup, SeasonEventInfoPopup, SeasonEventEndedPopup, SeasonEventPassPurchasePopup,
     SeasonEventStartingPopup, SeasonEventUpgradeToolPopup, DailyPuzzleCompletePopUp, DailyPuzzleSplashArtPopUp,
     SeasonEventLimitedOfferPopUp, TraderPopUp, ToolsOfferPopUp, ResourcesOfferPopUp, SingleResourceOfferPopUp,
     LimitedRefineryUpgradePopUp, RecalculateAchievementsPopUp, TilePassCollectPopUp, TilePassCharacterCollectPopUp,
     NewUIPopUp);

/// Through the queue, or at once above whatever is open.
ENUM(PopUpOpenType, Default, OnTop);
