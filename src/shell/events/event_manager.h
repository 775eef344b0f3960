#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"
#include "shell/config/resource_type.h"

enum class HomePlanetOfferType : int;
enum class IAPType : int;
enum class LevelSurfaceType : int;
enum class LimitedOfferType : int;
enum class RefineryType : int;
enum class SpecialOfferType : int;

class HomeDecorationData;
class HomeQuestData;
class Pickup;
class Refinery;
class ResourceTradePanel;
struct PrestigeSkillSave;
struct ResourceInfo;

namespace Data::IAP {
enum class ComboOfferType : int;
}
namespace Data::Pawns {
class PawnData;
}
namespace Data::Repositories::DailyActivitiesRepository {
enum class DailyActivityType : int;
}
namespace Pets {
class PetProjectile;
}
namespace UI::SimpleMap {
class SimpleMapTile;
}

/// One parameterless event for each value of an enumeration.
template <class Kind, std::size_t COUNT>
class EventFamily {
public:
    SceneEvent<>& operator[](Kind kind) { return _slots.at(static_cast<std::size_t>(kind)); }
    auto begin() { return _slots.begin(); }
    auto end() { return _slots.end(); }

private:
    std::array<SceneEvent<>, COUNT> _slots;
};

/// The event bus, through which features notify each other without holding references.
class EventManager {
public:
    struct GameEvents {
        /// The level's new surface radius.
        SceneEvent<float> OnSurfaceRadiusChanged;
        /// The level's new surface gravity.
        SceneEvent<float> OnSurfaceGravityChanged;
        /// The level's new clipping threshold.
        SceneEvent<float> OnSurfaceClippingThresholdChanged;
        /// Sphere or flat.
        SceneEvent<LevelSurfaceType> OnSurfaceTypeChanged;
        /// The player's respawn has finished.
        SceneEvent<> OnPlayerRespawn;
        /// The player's level was recomputed from the sword's (else the axe's) level.
        SceneEvent<> OnPlayerLevelSet;
        /// The player picked up or dropped a movable object.
        SceneEvent<> OnPlayerMovableObjectChanged;
        /// The player's character has been set up.
        SceneEvent<> OnFinishedPlayerSetting;
        /// Near the end of the start-up sequence, after the level, the UI and the feature managers are set up.
        SceneEvent<> LevelLoaded;
        /// After a quality tier has been applied.
        SceneEvent<> QualityChanged;
        /// The application is sent to the background, unless the game is paused.
        SceneEvent<> OnAppPaused;
        /// The application returns, unless the game is paused.
        SceneEvent<> OnAppUnPaused;
        /// The game pauses (time scale 0).
        SceneEvent<> OnGamePaused;
        /// The game resumes with the earlier time scale.
        SceneEvent<> OnGameUnPaused;
        /// The old-format save writer found less than 50 of free storage (as the platform's free-storage query reports)
        /// and wrote nothing.
        SceneEvent<> OnOutOfSpace;
        /// The old-format save writer has written and replaced a save file, when its caller asked for the event.
        SceneEvent<> OnGameSaved;
        /// When the background save of the marked records has completed.
        SceneEvent<> OnSaveCompleted;
        /// After each answer with runtime data has set the server time.
        SceneEvent<> OnConnectionUpdated;
        /// Tier of the special offer bought or restored.
        SceneEvent<SpecialOfferType> OfferBought;
        SceneEvent<> HomePlanetOfferBought;
        /// A purchase has completed.
        SceneEvent<> OnPurchaseMade;
        SceneEvent<> OnVIPBought;
        SceneEvent<> OnNoAdsBought;
        /// Never raised.
        SceneEvent<> OnTicketsBought;
        /// Store product id; raised together with OnOfferBought.
        SceneEvent<const std::string&> OnSpecialOfferBought;
        /// Store product id.
        SceneEvent<const std::string&> OnOfferBought;
        SceneEvent<> OnShopManagerInitialized;
        /// Play starts.
        SceneEvent<> StartGameSequenceStarted;
        /// Play has started.
        SceneEvent<> StartGameSequenceFinished;
        /// Never raised.
        SceneEvent<> LevelCompleteSequenceStarted;
        /// Never raised.
        SceneEvent<> LevelCompleteSequenceFinished;
        /// A level change begins.
        SceneEvent<> ChangeLevelSequenceStarted;
        /// A level change has ended.
        SceneEvent<> ChangeLevelSequenceFinished;
        /// Never raised.
        SceneEvent<> GraphicsQualityChanged;
        SceneEvent<> RefreshRefineryAds;
        /// Slot of the resource kind whose stored amount changed.
        EventFamily<ResourceType, RESOURCE_TYPE_COUNT> RefreshResources;
        /// Resource kinds the HUD's resource panel shows now.
        SceneEvent<const std::vector<ResourceType>&> OnActiveResourcesChanged;
        /// True when the player enters a construction's or refinery's interaction zone, false when leaving.
        SceneEvent<bool> OnBuildingInteractionChanged;
        /// Slot of the tool kind unlocked or changed.
        EventFamily<ToolType, TOOL_TYPE_COUNT> RefreshTools;
        SceneEvent<ToolType> OnToolEquipped;
        SceneEvent<> OnToolUpgradeNeeded;
        /// Slot of the armor kind unlocked or changed.
        EventFamily<ArmorType, ARMOR_TYPE_COUNT> RefreshArmors;
        SceneEvent<ArmorType> OnArmorEquipped;
        SceneEvent<> OnSpawnDynamicPortal;
        SceneEvent<> TicketCountChanged;
        /// Home-planet edit mode on or off.
        SceneEvent<bool> EditModeChanged;
        /// Golden tools on or off.
        SceneEvent<bool> OnGoldenToolsActivated;
        SceneEvent<> OnGoldenToolsUnlocked;
        SceneEvent<> OnBossFightStarted;
        /// True when the boss was killed, false when the player died.
        SceneEvent<bool> OnBossFightEnded;
        SceneEvent<> OnSpecialBossFightStarted;
        SceneEvent<> OnSpecialBossFightEnded;
        SceneEvent<> OnBossSpecialAttack;
        SceneEvent<> OnPrestigeSaved;
        /// When the prestige reward particles have reached the header.
        SceneEvent<> OnPrestigeApplied;
        SceneEvent<> OnPrestigeLevelChanged;
        /// Raised only when prestige is taken away.
        SceneEvent<int> OnPrestigeDecreased;
        SceneEvent<Shared<PrestigeSkillSave>> OnPrestigeSkillAdded;
        SceneEvent<Shared<PrestigeSkillSave>> OnPrestigeSkillRemoved;
        SceneEvent<> OnPrestigeSkillListChanged;
        /// Decoration granted by a prestige building reward.
        SceneEvent<Asset<HomeDecorationData>> OnBuildingRewardClaimed;
        /// The connection check finds the game back online (only on the change).
        SceneEvent<> OnInternetAvailable;
        /// The connection check finds the game offline (only on the change).
        SceneEvent<> OnInternetUnavailable;
        SceneEvent<> ShowShop;
        SceneEvent<> OnPlanetNameChanged;
        SceneEvent<> OnSingleResourceOfferShow;
        SceneEvent<> OnSingleResourceOfferBought;
        SceneEvent<> OnSeasonShopPurchased;
        SceneEvent<> OnSeasonLevelUp;
        SceneEvent<> OnCollectSeasonPassReward;
        SceneEvent<> OnSeasonEventBuffFinished;
        SceneEvent<> OnSeasonEventBuffStart;
        /// Pass level, premium track.
        SceneEvent<int, bool> OnPassRewardTaken;
        SceneEvent<> OnSeasonPremiumBuy;
        SceneEvent<> OnSeasonChangeLevel;
        SceneEvent<> OnSeasonEventChangeState;
        /// Missing amount per resource kind.
        SceneEvent<const std::map<ResourceType, int>&> OnConstructionMissingResources;
        SceneEvent<> OnConstructionInteractionExit;
        SceneEvent<> OnConstructionComplete;
        SceneEvent<Ref<Refinery>> OnRefineryInteractionEnter;
        SceneEvent<Ref<Refinery>> OnRefineryInteractionExit;
        SceneEvent<> OnLimitedRefineryOverviewAvailable;
        /// A pawn with creature data died whose attack response is not to flee.
        SceneEvent<> OnEnemyKilled;
        SceneEvent<> OnTutorialCompleted;
        SceneEvent<> OnResourceInitialized;
        SceneEvent<> OnSlaveInitialized;
        /// Home-planet quest.
        SceneEvent<Asset<HomeQuestData>, int> OnQuestChange;
        /// Home-planet quest.
        SceneEvent<Asset<HomeQuestData>, int, bool> OnQuestProgress;
        /// Home-planet quest.
        SceneEvent<Asset<HomeQuestData>, int, bool> OnQuestRegress;
        SceneEvent<> OnQuestsLoaded;
        SceneEvent<> OnCutsceneStarted;
        SceneEvent<> OnCutsceneEnded;
        SceneEvent<Ref<Pickup>> OnPickUpExecuted;
        SceneEvent<> OnCurrentPetChanged;
        SceneEvent<Ref<Pets::PetProjectile>> OnProjetcileReachedTarget;
        /// Charge fraction: (hits + 1) / hits needed.
        SceneEvent<float> petAbilitySetProgress;
        SceneEvent<> chargePetAbility;
        SceneEvent<> onPetAbilityCasting;
        SceneEvent<> onPetAbilityFinished;
        /// Resource kind and amount gathered.
        SceneEvent<const ResourceInfo&> OnChallengeGather;
        /// Share of the challenge's enemies defeated; 1 on completion.
        SceneEvent<float> OnChallengeProgress;
        SceneEvent<ResourceType> OnResourceChanged;
        SceneEvent<Asset<Data::Pawns::PawnData>> OnPawnKilled;
        /// Quest index.
        SceneEvent<int> OnQuestClaimed;
        /// Quest index.
        SceneEvent<int> OnQuestProgression;
        /// Quest index; a quest marked complete fell below its requirement and was unmarked.
        SceneEvent<int> OnQuestRegression;
        /// Quest index; the quest reached its requirement, was marked complete and its save marked for saving.
        SceneEvent<int> OnQuestComplete;
        /// Quest index.
        SceneEvent<int> OnVisibilityChanged;
        SceneEvent<> OnQuestAutoRerollAvailable;
        SceneEvent<> OnQuestAutoRerollExecuted;
        SceneEvent<> OnGrandPrizePointsAdded;
        SceneEvent<> OnGrandPrizeReached;
        SceneEvent<> OnNewGrandPrizeChestLoaded;
        /// Never raised.
        SceneEvent<> OnGrandPrizeBoostClosed;
        /// Never raised.
        SceneEvent<> OnBreadcrumbChanged;
        /// Amount gathered (by the player or a pet).
        SceneEvent<int> OnResourceFarmed;
        /// Amount of product collected.
        SceneEvent<RefineryType, int> OnRefineryCollect;
        /// Amount of resource put in.
        SceneEvent<RefineryType, int> OnRefineryInsert;
        SceneEvent<> OnChallengeCompleted;
        SceneEvent<> OnChallengeSkipped;
        SceneEvent<> OnTileUnlocked;
        SceneEvent<Data::Repositories::DailyActivitiesRepository::DailyActivityType> OnActivityComplete;
        SceneEvent<> OnActivityCompleted;
        /// Points added.
        SceneEvent<int> OnDailyActivityPointsAdded;
        /// Construction index.
        SceneEvent<int> OnObjectiveUnlockConstruction;
        /// Construction index.
        SceneEvent<int> OnObjectiveCompleteConstruction;
        SceneEvent<> OnBonusModifierFinished;
        SceneEvent<> OnBonusModifierStart;
        SceneEvent<> OnDailyOfferClaimed;
        SceneEvent<> OnLevelMapTutorialCompleted;
        SceneEvent<> OnLevelMapControlsPressed;
        SceneEvent<> OnLevelMapControlsReleased;
        SceneEvent<> OnActivateLevelMap;
        SceneEvent<> OnActivateFastTravel;
        SceneEvent<> OnBoosterWheelTimerAdjusted;
        /// Where a daily-puzzle piece may drop after a gather or a kill.
        SceneEvent<Vector3> OnTryDropPuzzlePiece;
        SceneEvent<> OnPuzzlePieceGathered;
        /// Never raised.
        SceneEvent<> OnPuzzlePieceIncremented;
        /// Piece index, flag.
        SceneEvent<int, bool> OnPuzzlePieceUnlocked;
        SceneEvent<> OnUnlockMissingPuzzlePieces;
        SceneEvent<> OnPuzzleCompleted;
        /// Never raised.
        SceneEvent<> OnPuzzleBought;
        SceneEvent<> OnActivateDailyPuzzle;
        SceneEvent<> OnFirstTrade;
        SceneEvent<> RefineryTutorialStepComplete;
        SceneEvent<> OnDailyBonusPopUpClose;
        /// The tile whose secret was claimed.
        SceneEvent<Ref<::UI::SimpleMap::SimpleMapTile>> OnSimpleMapSecretClaim;
    };

    struct UIEvents {
        /// A popup opened.
        SceneEvent<> OnPopUpOpened;
        /// A popup closed.
        SceneEvent<> OnPopUpClosed;
        SceneEvent<> OnTicketOfferClosed;
        SceneEvent<> OnInteractivityBlockerOpened;
        SceneEvent<> OnInteractivityBlockerClosed;
        /// Offer kind, offer id, duration in seconds, limited-offer type.
        SceneEvent<IAPType, int, int, LimitedOfferType> OnLimitedOfferCalled;
        /// The new orientation.
        SceneEvent<Screen::Orientation> OnOrientationChanged;
        SceneEvent<> OnQuestScreenOpen;
        SceneEvent<> OnQuestScreenClose;
        SceneEvent<> OnGrandPrizeRewardClose;
        SceneEvent<> OnActivateDailyActivityButton;
        SceneEvent<> OnZonePanelOpened;
        SceneEvent<> OnZonePanelClosed;
        /// Id of the shop category now shown.
        SceneEvent<const std::string&> OnShopCategoryChanged;
        /// Offer tier.
        SceneEvent<SpecialOfferType> OnPlanetOfferShown;
        /// Offer tier.
        SceneEvent<SpecialOfferType> OnCharacterOfferShown;
        SceneEvent<Data::IAP::ComboOfferType> OnComboOfferShown;
        SceneEvent<HomePlanetOfferType> OnHomeOfferShown;
        SceneEvent<> OnHomeOfferClosed;
        SceneEvent<> OnBoosterWheelTimeExtended;
        /// After the saved reward-obtain type has been changed and marked for saving.
        SceneEvent<> OnOfferObtainTypeChanged;
        SceneEvent<> OnSelectCard;
        /// Amount received from the trade.
        SceneEvent<int> OnResourceTraded;
        /// The trade row whose slider opened.
        SceneEvent<Ref<ResourceTradePanel>> OnTradePanelSliderToggle;
        /// Never raised.
        SceneEvent<> TraderTutorialFinish;
        SceneEvent<> OnToolsOfferUnlocked;
    };

    struct DebugEvents {
        SceneEvent<> OnWorldUIToggle;
    };

    struct AssetEvents {
        SceneEvent<> OnDependencyDownloadStarted;
    };

    /// Drops every listener of the game, debug and interface groups. Runs at each start of the game scene, so listeners
    /// subscribe after it.
    static void Initialize();

    static GameEvents Events;
    static DebugEvents Debug;
    static UIEvents UI;

    /// These two keep their listeners for the whole run.
    static AssetEvents Assets;
    static SceneEvent<> OnLanguageUpdate;
};
