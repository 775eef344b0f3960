#pragma once

#include <string>

#include "characters/combat/attack_type.h"
#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "platform/publisher/analytics.h"
#include "season_events/season_event_reward_type.h"
#include "shell/config/resource_type.h"
#include "ui/core/game_screen_type.h"
#include "ui/core/pop_up_type.h"

class ArmorData;
class Pawn;
class ToolData;

namespace Analytics {

/// The game's general analytics events. Those that carry the player context are sent once it is assembled.
class AnalyticsTracker {
public:
    using Text = const std::string&;
    using Source = Platform::ItemSource;

    static constexpr ResourceType SoftCurrency = ResourceType::Coin;

    /// Only for the first item of its type: call before unlocking it.
    static void TrackItem(Text name, ToolType type, Source source);
    static void TrackItem(Text name, ArmorType type, Source source);
    static void TrackItem(Text name, Source source);
    static void TrackItemLoss(Text name, bool forAd);
    /// Only when an item of that type is owned already.
    static void TrackToolUpgrade(const Asset<ToolData>& tool);
    static void TrackArmorUpgrade(const Asset<ArmorData>& armor);
    static void TrackDeath(Ref<Pawn> killer, AttackType attackType);
    /// Only the player's kills are sent.
    static void TrackKill(Ref<Pawn> killer, int level, Text name);
    static void TrackTravel(Text travelToKey, Text travelFromKey);
    static void TrackFastTravelUsed(Text from, Text to);
    static void TrackLastPlanetKey();

    static void TrackSoftIncome(int amount, Text place);
    static void TrackSoftIncome(int amount, int startAmount, Text place);
    static void TrackSoftOutcome(int amount, Text place);
    /// Income or outcome by the sign, for coins and tokens; other kinds send nothing.
    static void TrackSoftIncome(ResourceType type, int amount, Text place);
    static void TrackTokenIncome(int amount, Text place);
    static void TrackTokenOutcome(int amount, Text place);
    /// These two report the balance from before the construction took the amount.
    static void TrackTokenConstruction(int amount, Text place);
    static void TrackSoftOutcomeConstruction(int amount, Text place);
    /// Queued in the resource save and sent later as one sum.
    static void TrackSoftIncomeMining(int amount);
    static void TrackHardIncome(int amount, Text place);
    static void TrackHardOutcome(int amount, Text place);
    static void TrackRewardedADResources(int amount, int source, Text name);
    static void TrackResourceMovement(ResourceType type, int amount, Text source, bool beforeChanges = false);

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(Text name, int level);
    static void TrackMissionCompleted(Text milestoneName);
    static void TrackChunkStarted(Text tileName);
    static void TrackChunkCompleted();
    static void TrackChunkUnlocked(Text tileName);
    static void TrackAppStart();
    static void TrackVipStatus();

    static void TrackShopOpened();
    static void TrackShopClosed();
    static void TrackShopCategoryView(Text categoryId);
    static void TrackOfferSeen(Text offerId);
    static void TrackOfferBought(Text offerId);
    static void TrackShopAdWatched(Text shopModuleId);
    static void TrackShopTicketsSpend(Text shopModuleId);
    static void TrackSkinBought(Text skinName, ResourceType type, int amount);
    static void TrackSkinChanged(Text skinName);

    static void TrackScreenOpened(GameScreenType type);
    static void TrackPopUpOpen(PopUpType type);
    static void OnScreenOrientationChanged(Text orientation);
    static void ScreenOrientationOnStart(Text orientation);
    static void TrackCutsceneSkip(Text cutsceneKey);
    static void TrackMapScreenOpen();
    static void TrackAchievementTabPressed();
    static void TrackPuzzlePieceGathered();
    static void TrackPuzzleCompleted();
    static void TrackPuzzleFailed();
    static void TrackSeasonEventLevelUp();
    static void TrackSeasonEventShopItemPurchase(Text itemKey, SeasonEventRewardType type);
    static void TrackSeasonEventActivityProgress();
    static void TrackSeasonEventTabSwitching(Text tabName);
    static void TrackInterstisialAdEnded();
    static void TrackRewardedAdEnded();
    static void TrackGameServerAccount(Text accountId);

private:
    /// Travels reported in this run.
    static inline int travelAmount = 0;
};

}  // namespace Analytics
