#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "online/social/type_of_social.h"
#include "persistence/keyed_list.h"
#include "persistence/records/offer_storage_objects.h"
#include "persistence/records/timer_storage_object.h"
#include "persistence/save_base.h"
#include "refining/refineries/refinery_type.h"

/// The main record: general progress, and all small state that has no record of its own.
/// Epochs are server Unix seconds. Setters only store; an operation marks the record unless it says otherwise.
class GameSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"GameSave", "", "SaveData", "6.3.5"};
    static constexpr int CRATE_OFFER_COUNT = 4;
    static constexpr int TICKET_PACK_COUNT = 4;
    static constexpr int BUCKS_PACK_COUNT = 6;

    /// Where the player comes back to in a level.
    struct ReturnPoint {
        bool active = false;  ///< "a"
        std::string levelId;  ///< "l"
        Vector3 position;     ///< "p"
        Quaternion rotation;  ///< "r"

        void Describe(Fields& fields);
    };

    /// The tier of one kind of refinery.
    struct RefineryTiersSaveData {
        RefineryType refineryType{};  ///< "r"
        int tierCurrent = 0;          ///< "t"

        void Describe(Fields& fields);
    };

    /// The upgrades bought for one kind of refinery.
    struct RefineryUpgrade {
        static constexpr int MAX_PROGRESS = 6;

        RefineryType type{};       ///< "t"
        int progress = 0;          ///< "p": steps within the tier, 0 to 5
        int tier = 0;              ///< "ti"
        int tierUpgradeLevel = 0;  ///< "tl"

        int GetProgressLevel() const;
        void Describe(Fields& fields);
    };

    /// The state of one trader.
    struct TraderSaveData {
        std::string key;               ///< "k"
        std::int64_t resetTime = 0;    ///< "t": server epoch seconds; 0 for none
        int totalTraded = 0;           ///< "rt"
        int totalUnlockedTraders = 1;  ///< "uc"

        void Describe(Fields& fields);
    };

    /// How often a regular offer was bought.
    struct RegularOfferData {
        std::string name;      ///< "k"
        int boughtAmount = 0;  ///< "a"

        void Describe(Fields& fields);
    };

    GameSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// Does not mark.
    void UnlockLevel(const std::string& levelSaveId);
    bool LevelUnlocked(const std::string& levelSaveId) const;
    /// Makes the level of this id the current one, and the current one the previous.
    void SetLevel(const std::string& levelKey);

    void AddTickets(int amount, bool refreshTickets);
    void RemoveTickets(int amount);
    void SetRewardObtainType(bool rewardForTicket);

    /// None of these marks.
    void AddSocialChecked(TypeOfSocial type);
    void AddComboOfferBought(Data::IAP::ComboOfferType type);
    void AddSpecialOfferBought(SpecialOfferType type);
    void AddHomePlanetOfferBought(HomePlanetOfferType type);
    bool GetSocialChecked(TypeOfSocial type) const;
    bool GetComboOfferBought(Data::IAP::ComboOfferType type) const;
    bool GetSpecialOfferBought(SpecialOfferType type) const;
    bool GetHomePlanetOfferBought(HomePlanetOfferType type) const;

    /// The two getters create a missing entry.
    Shared<RefineryTiersSaveData> GetRefineryTierSaveData(RefineryType refineryType);
    Shared<RefineryUpgrade> GetRefineryUpgrade(RefineryType type);
    void SetRefineryTier(RefineryType refineryType, int tier);
    void IncreaseRefineryTier(RefineryType refineryType);
    void RaiseRefineryUpgradeProgress(RefineryType refineryType);
    void RaiseRefineryTierUpgradeLevel(RefineryType refineryType);
    /// Neither marks.
    void ClearRefineryTiers() { _refineryTiersData.Clear(); }
    void ClearRefineryUpgrades() { _refineryUpgrades.Clear(); }
    /// Resets the refinery advertisement counters once their time is up.
    void CheckRefineryAdCooldown();

    /// Neither marks.
    void AddDeferredSingleResourceOffer(Qivra::Storage::Objects::SingleResourceOfferStorageObject offer);
    void RemoveDefferedSingleResourceOffer(SpecialOfferType offerType);

    void SimpleMapSecretEpochUpdate(std::int64_t epoch);
    void SimpleMapSecretClaimed(ResourceType resourceType);
    bool SecretClaimed(ResourceType resourceType) const;
    /// Does not mark.
    void ClearSimpleMapSecret() { _simpleMapSecretsClaimed.clear(); }

    /// Not stored: worked out at load, and set by a purchase.
    bool VipActivated() const { return _vipActivated; }
    void SetVipActivated(bool value) { _vipActivated = value; }
    std::int64_t FreeTokensClaimEpoch() const { return _freeCoinsClaimEpoch; }
    void SetFreeTokensClaimEpoch(std::int64_t value) { _freeCoinsClaimEpoch = value; }

    /// "u": planets unlocked, in formats before 6.3.2
    int OldUnlockIndex() const { return _oldUnlockIndex; }
    /// "n"
    bool ShowedNoAds() const { return _showedNoAds; }
    void SetShowedNoAds(bool value) { _showedNoAds = value; }
    /// "r"
    bool ShowedRateUs() const { return _showedRateUs; }
    void SetShowedRateUs(bool value) { _showedRateUs = value; }
    /// "q"
    bool ShowedCloudLogin() const { return _showedCloudLogin; }
    void SetShowedCloudLogin(bool value) { _showedCloudLogin = value; }
    /// "z"
    bool ShowedDiscordInvite() const { return _showedDiscordInvite; }
    void SetShowedDiscordInvite(bool value) { _showedDiscordInvite = value; }
    /// "st"
    bool SteamWishlistClicked() const { return _steamWishlistClicked; }
    void SetSteamWishlistClicked(bool value) { _steamWishlistClicked = value; }
    /// "cw"
    bool CloudSaveWarningShowed() const { return _cloudSaveWarningShowed; }
    void SetCloudSaveWarningShowed(bool value) { _cloudSaveWarningShowed = value; }
    /// "pu"
    bool PurchaseWasMade() const { return _purchaseWasMade; }
    void SetPurchaseWasMade(bool value) { _purchaseWasMade = value; }
    /// "sh"
    bool CanShowShop() const { return _canShowShop; }
    void SetCanShowShop(bool value) { _canShowShop = value; }
    /// "un"
    std::vector<std::string>& UnlockedLevelSaveIds() { return _unlockedLevelSaveIds; }
    /// "an"
    const std::string& CurrentLevelSaveId() const { return _currentLevelSaveId; }
    void SetCurrentLevelSaveId(std::string value) { _currentLevelSaveId = std::move(value); }
    /// "bn"
    const std::string& PreviousLevelSaveId() const { return _previousLevelSaveId; }
    void SetPreviousLevelSaveId(std::string value) { _previousLevelSaveId = std::move(value); }
    /// "mi"
    int MilestoneIndex() const { return _milestoneIndex; }
    void SetMilestoneIndex(int value) { _milestoneIndex = value; }
    /// "nm"
    int NextMilestoneIndex() const { return _nextMilestoneIndex; }
    void SetNextMilestoneIndex(int value) { _nextMilestoneIndex = value; }
    /// "c"
    bool DailyRewardUnlocked() const { return _dailyRewardUnlocked; }
    void SetDailyRewardUnlocked(bool value) { _dailyRewardUnlocked = value; }
    /// "d"
    bool DailyRewardActivated() const { return _dailyRewardActivated; }
    void SetDailyRewardActivated(bool value) { _dailyRewardActivated = value; }
    /// "f"
    std::int64_t DailyRewardEpochTime() const { return _dailyRewardEpochTime; }
    void SetDailyRewardEpochTime(std::int64_t value) { _dailyRewardEpochTime = value; }
    /// "g"
    int DailyRewardIndexCurrent() const { return _dailyRewardIndexCurrent; }
    void SetDailyRewardIndexCurrent(int value) { _dailyRewardIndexCurrent = value; }
    /// "h"
    int DailyRewardIndexConfirmed() const { return _dailyRewardIndexConfirmed; }
    void SetDailyRewardIndexConfirmed(int value) { _dailyRewardIndexConfirmed = value; }
    /// "i": the ticket balance of formats before 6.0.0
    int OldRewardTickets() const { return _oldRewardTickets; }
    /// "i2"
    int RewardTickets() const { return _rewardTickets; }
    void SetRewardTickets(int value) { _rewardTickets = value; }
    /// "s"
    bool ShowExtraOffer() const { return _showExtraOffer; }
    void SetShowExtraOffer(bool value) { _showExtraOffer = value; }
    /// "o"
    SpecialOfferType ExtraOfferType() const { return _extraOfferType; }
    void SetExtraOfferType(SpecialOfferType value) { _extraOfferType = value; }
    /// "m"
    std::int64_t OfflineResourcesEpochTime() const { return _offlineResourcesEpochTime; }
    void SetOfflineResourcesEpochTime(std::int64_t value) { _offlineResourcesEpochTime = value; }
    /// "db"
    std::int64_t DailyBonusEpochTime() const { return _dailyBonusEpochTime; }
    void SetDailyBonusEpochTime(std::int64_t value) { _dailyBonusEpochTime = value; }
    /// "gt"
    std::int64_t DailyGoldenToolsEpoch() const { return _dailyGoldenToolsEpoch; }
    void SetDailyGoldenToolsEpoch(std::int64_t value) { _dailyGoldenToolsEpoch = value; }
    /// "nga"
    int GoldenToolsAdsUsed() const { return _goldenToolsAdsUsed; }
    void SetGoldenToolsAdsUsed(int value) { _goldenToolsAdsUsed = value; }
    /// "p"
    int RefineryAdsWatched() const { return _refineryAdsWatched; }
    void SetRefineryAdsWatched(int value) { _refineryAdsWatched = value; }
    /// "v": device-clock seconds since year 1
    double RefineryAdCooldownEndTime() const { return _refineryAdCooldownEndTime; }
    void SetRefineryAdCooldownEndTime(double value) { _refineryAdCooldownEndTime = value; }
    /// "re": when the advertisement counters reset, in device-clock seconds since year 1
    double RefineryAdCooldownExpirationTime() const { return _refineryAdCooldownExpirationTime; }
    void SetRefineryAdCooldownExpirationTime(double value) { _refineryAdCooldownExpirationTime = value; }
    /// "l"
    const std::vector<TypeOfSocial>& SocialsChecked() const { return _socialsChecked; }
    /// "j"
    const std::vector<SpecialOfferType>& SpecialOffersBought() const { return _specialOffersBought; }
    /// "jj"
    const std::vector<Data::IAP::ComboOfferType>& ComboOffersBought() const { return _comboOffersBought; }
    /// "ho"
    const std::vector<HomePlanetOfferType>& HomePlanetOffersBought() const { return _homePlanetOffersBought; }
    /// "k"
    const auto& RefineryTiersData() const { return _refineryTiersData; }
    /// "df"
    std::vector<DailyReward>& DailyOffers() { return _dailyOffers; }
    /// "de"
    std::int64_t DailyOfferEpoch() const { return _dailyOfferEpoch; }
    void SetDailyOfferEpoch(std::int64_t value) { _dailyOfferEpoch = value; }
    /// "dr"
    int DailyOfferRerolls() const { return _dailyOfferRerolls; }
    void SetDailyOfferRerolls(int value) { _dailyOfferRerolls = value; }
    /// "at"
    std::int64_t AdRewardEpoch() const { return _adRewardEpoch; }
    void SetAdRewardEpoch(std::int64_t value) { _adRewardEpoch = value; }
    /// "ad": until when the next reward waits
    std::int64_t AdRewardAdDelayEpoch() const { return _adRewardAdDelayEpoch; }
    void SetAdRewardAdDelayEpoch(std::int64_t value) { _adRewardAdDelayEpoch = value; }
    /// "ac"
    int AdRewardCompletedCount() const { return _adRewardCompletedCount; }
    void SetAdRewardCompletedCount(int value) { _adRewardCompletedCount = value; }
    /// "am"
    int AdRewardMainOffer() const { return _adRewardMainOffer; }
    void SetAdRewardMainOffer(int value) { _adRewardMainOffer = value; }
    /// "ar"
    std::vector<int>& AdRewardOffer() { return _adRewardOffer; }
    /// "cft"
    std::vector<bool>& FirstCrateOfferBought() { return _firstCrateOfferBought; }
    /// "tft"
    std::vector<bool>& FirstTicketOffersBought() { return _firstTicketOffersBought; }
    /// "bft"
    std::vector<bool>& FirstBucksOffersBought() { return _firstBucksOffersBought; }
    /// "ve": when the subscription ends
    std::int64_t VipEpoch() const { return _vipEpoch; }
    void SetVipEpoch(std::int64_t value) { _vipEpoch = value; }
    /// "vd"
    std::int64_t VipDailyRewardEpoch() const { return _vipDailyRewardEpoch; }
    void SetVipDailyRewardEpoch(std::int64_t value) { _vipDailyRewardEpoch = value; }
    /// "vt"
    std::int64_t VipGoldenToolsEpoch() const { return _vipGoldenToolsEpoch; }
    void SetVipGoldenToolsEpoch(std::int64_t value) { _vipGoldenToolsEpoch = value; }
    /// "na"
    bool NoAds() const { return _noAds; }
    void SetNoAds(bool value) { _noAds = value; }
    /// "rp"
    ReturnPoint& ReturnPointValue() { return _returnPointValue; }
    /// "cs"
    std::vector<std::string>& CutscenesPlayed() { return _cutscenesPlayed; }
    /// "fr": keys of the ship and raft refineries whose mount is free from now on
    std::vector<std::string>& FreeRefineries() { return _freeRefineries; }
    /// "ru"
    const auto& RefineryUpgrades() const { return _refineryUpgrades; }
    /// "lo"
    std::vector<Shared<LimitedOfferDataCollection>>& LimitedOffersData() { return _limitedOffersData; }
    /// "hw"
    bool HomeWelcomeShowed() const { return _homeWelcomeShowed; }
    void SetHomeWelcomeShowed(bool value) { _homeWelcomeShowed = value; }
    /// "sb"
    bool VipSorryBonusClaimed() const { return _vipSorryBonusClaimed; }
    void SetVipSorryBonusClaimed(bool value) { _vipSorryBonusClaimed = value; }
    /// "wn"
    bool WhatsNewShowed() const { return _whatsNewShowed; }
    void SetWhatsNewShowed(bool value) { _whatsNewShowed = value; }
    /// "lv": the application version of the last what's-new popup
    const std::string& LastVersion() const { return _lastVersion; }
    void SetLastVersion(std::string value) { _lastVersion = std::move(value); }
    /// "rt": true when rewards are paid with tickets, false with advertisements
    bool RewardObtainType() const { return _rewardObtainType; }
    /// "rc"
    bool RewardObtainTypeChanged() const { return _rewardObtainTypeChanged; }
    void SetRewardObtainTypeChanged(bool value) { _rewardObtainTypeChanged = value; }
    /// "rf"
    bool RewardObtainTypeForced() const { return _rewardObtainTypeForced; }
    void SetRewardObtainTypeForced(bool value) { _rewardObtainTypeForced = value; }
    /// "ag"
    std::int64_t AdGoldenToolsEpoch() const { return _adGoldenToolsEpoch; }
    void SetAdGoldenToolsEpoch(std::int64_t value) { _adGoldenToolsEpoch = value; }
    /// "vs": "Default", "Long" or "Short"
    const std::string& VipStatus() const { return _vipStatus; }
    void SetVipStatus(std::string value) { _vipStatus = std::move(value); }
    /// "va"
    int VipAmount() const { return _vipAmount; }
    void SetVipAmount(int value) { _vipAmount = value; }
    /// "hrn": a level id
    const std::string& HomeRocketLevel() const { return _homeRocketLevel; }
    void SetHomeRocketLevel(std::string value) { _homeRocketLevel = std::move(value); }
    /// "uT"
    bool UsedUniversalTool() const { return _usedUniversalTool; }
    void SetUsedUniversalTool(bool value) { _usedUniversalTool = value; }
    /// "bk"
    const std::string& BonusModifierKey() const { return _bonusModifierKey; }
    void SetBonusModifierKey(std::string value) { _bonusModifierKey = std::move(value); }
    /// "bt"
    std::int64_t BonusModifierFinishTime() const { return _bonusModifierFinishTime; }
    void SetBonusModifierFinishTime(std::int64_t value) { _bonusModifierFinishTime = value; }
    /// "bf"
    std::int64_t BonusModifierFreeAvailableTime() const { return _bonusModifierFreeAvailableTime; }
    void SetBonusModifierFreeAvailableTime(std::int64_t value) { _bonusModifierFreeAvailableTime = value; }
    /// "bp": a booster-wheel spin was paid for and its card not granted yet, so the next opening offers it again.
    bool BonusModifierSpinPaid() const { return _bonusModifierSpinPaid; }
    void SetBonusModifierSpinPaid(bool value) { _bonusModifierSpinPaid = value; }
    /// "lMT"
    bool LevelMapTutorial() const { return _levelMapTutorial; }
    void SetLevelMapTutorial(bool value) { _levelMapTutorial = value; }
    /// "ee"
    std::int64_t SeasonEventLimitedOfferEpoch() const { return _seasonEventLimitedOfferEpoch; }
    void SetSeasonEventLimitedOfferEpoch(std::int64_t value) { _seasonEventLimitedOfferEpoch = value; }
    /// "es"
    int EventLevelWhenSeasonEventLimitedOfferShown() const { return _eventLevelWhenSeasonEventLimitedOfferShown; }
    void SetEventLevelWhenSeasonEventLimitedOfferShown(int value) {
        _eventLevelWhenSeasonEventLimitedOfferShown = value;
    }
    /// "eb"
    int EventLevelWhenSeasonEventLimitedOfferBought() const { return _eventLevelWhenSeasonEventLimitedOfferBought; }
    void SetEventLevelWhenSeasonEventLimitedOfferBought(int value) {
        _eventLevelWhenSeasonEventLimitedOfferBought = value;
    }
    /// "lva": epoch of the activation; above 0 means active
    std::int64_t LevelMapActive() const { return _levelMapActive; }
    void SetLevelMapActive(std::int64_t value) { _levelMapActive = value; }
    /// "fta": epoch of the activation; above 0 means active
    std::int64_t FastTravelActive() const { return _fastTravelActive; }
    void SetFastTravelActive(std::int64_t value) { _fastTravelActive = value; }
    /// "tm"
    std::vector<Qivra::Storage::Objects::TimerStorageObject>& Timers() { return _timers; }
    /// "tr"
    std::vector<Shared<TraderSaveData>>& TradersStatus() { return _tradersStatus; }
    /// "tt"
    bool TraderTutorial() const { return _traderTutorial; }
    void SetTraderTutorial(bool value) { _traderTutorial = value; }
    /// "fce": shared by coins and tokens
    std::int64_t FreeCoinsClaimEpoch() const { return _freeCoinsClaimEpoch; }
    void SetFreeCoinsClaimEpoch(std::int64_t value) { _freeCoinsClaimEpoch = value; }
    /// "fcc": notification dots of the free packs claimed since the daily reset
    std::vector<std::string>& FreeCurrencyClaimed() { return _freeCurrencyClaimed; }
    /// "fct"
    bool FirstCoinTrade() const { return _firstCoinTrade; }
    void SetFirstCoinTrade(bool value) { _firstCoinTrade = value; }
    /// "eo"
    std::vector<std::string>& ExpiredOffers() { return _expiredOffers; }
    /// "cto"
    const std::string& CurrentToolsOfferName() const { return _currentToolsOfferName; }
    void SetCurrentToolsOfferName(std::string value) { _currentToolsOfferName = std::move(value); }
    /// "ctt"
    std::int64_t ToolsOfferFinishTime() const { return _toolsOfferFinishTime; }
    void SetToolsOfferFinishTime(std::int64_t value) { _toolsOfferFinishTime = value; }
    /// "uro"
    std::vector<std::string>& UnlockedRegularOffer() { return _unlockedRegularOffer; }
    /// "rop"
    std::vector<RegularOfferData>& RegularOfferPurchaseData() { return _regularOfferPurchaseData; }
    /// "soen"
    bool SingleResourceOfferEnabled() const { return _singleResourceOfferEnabled; }
    void SetSingleResourceOfferEnabled(bool value) { _singleResourceOfferEnabled = value; }
    /// "cso"
    bool CanShowSingleResourceOffer() const { return _canShowSingleResourceOffer; }
    void SetCanShowSingleResourceOffer(bool value) { _canShowSingleResourceOffer = value; }
    /// "soa"
    bool SingleResourceOfferAvailable() const { return _singleResourceOfferAvailable; }
    void SetSingleResourceOfferAvailable(bool value) { _singleResourceOfferAvailable = value; }
    /// "soe": until when the next offer waits
    std::int64_t SingleResourceOfferEpoch() const { return _singleResourceOfferEpoch; }
    void SetSingleResourceOfferEpoch(std::int64_t value) { _singleResourceOfferEpoch = value; }
    /// "sor": a `ResourceType`; 0 for none
    int SingleResourceOfferResourceType() const { return _singleResourceOfferResourceType; }
    void SetSingleResourceOfferResourceType(int value) { _singleResourceOfferResourceType = value; }
    /// "fca"
    int FreeCoinsAds() const { return _freeCoinsAds; }
    void SetFreeCoinsAds(int value) { _freeCoinsAds = value; }
    /// "gtu"
    bool GoldenToolsUnlocked() const { return _goldenToolsUnlocked; }
    void SetGoldenToolsUnlocked(bool value) { _goldenToolsUnlocked = value; }
    /// "sp"
    bool UnlockedCharacterPortal() const { return _unlockedCharacterPortal; }
    void SetUnlockedCharacterPortal(bool value) { _unlockedCharacterPortal = value; }
    /// "rtc"
    bool RefineryTutorial() const { return _refineryTutorial; }
    void SetRefineryTutorial(bool value) { _refineryTutorial = value; }
    /// "lroa"
    bool LimitedRefineryOverviewAvailable() const { return _limitedRefineryOverviewAvailable; }
    void SetLimitedRefineryOverviewAvailable(bool value) { _limitedRefineryOverviewAvailable = value; }
    /// "lrot"
    bool LimitedRefineryOverviewTutorial() const { return _limitedRefineryOverviewTutorial; }
    void SetLimitedRefineryOverviewTutorial(bool value) { _limitedRefineryOverviewTutorial = value; }
    /// "lroft"
    bool LimitedRefineryOverviewFreeTravel() const { return _limitedRefineryOverviewFreeTravel; }
    void SetLimitedRefineryOverviewFreeTravel(bool value) { _limitedRefineryOverviewFreeTravel = value; }
    /// "sro"
    std::vector<Qivra::Storage::Objects::SingleResourceOfferStorageObject>& DeferredSingleResourceOffers() {
        return _deferredSingleResourceOffers;
    }
    /// "sre"
    std::int64_t SimpleMapSecretEpoch() const { return _simpleMapSecretEpoch; }
    void SetSimpleMapSecretEpoch(std::int64_t value) { _simpleMapSecretEpoch = value; }
    /// "sr"
    const std::vector<ResourceType>& SimpleMapSecretsClaimed() const { return _simpleMapSecretsClaimed; }
    /// "ptx": the store transactions granted on this installation, so that a delivery is granted once
    std::vector<std::string>& GrantedTransactions() { return _grantedTransactions; }

private:
    void Migrate(std::string_view data) override;
    void MigrateTickets();
    void MigrateVipStatus();
    void MigrateLevelIndexes();
    void MigrateReturnPoint();
    bool ReplaceUnlockedWithFirstLevel(const std::string& variantSaveId);

    void InitializeVip();
    void RestoreAdRemoval() const;
    void PadFixedArrays();

    bool _vipActivated = false;
    std::vector<std::string> _grantedTransactions;

    int _oldUnlockIndex = 0;
    int _oldLevelIndex = 0;
    int _oldPreviousLevelIndex = 0;
    int _oldPlanetIndex = 0;
    int _oldPreviousPlanetIndex = 0;
    bool _showedNoAds = false;
    bool _showedRateUs = false;
    bool _showedCloudLogin = false;
    bool _showedDiscordInvite = false;
    bool _steamWishlistClicked = false;
    bool _cloudSaveWarningShowed = false;
    bool _purchaseWasMade = false;
    bool _canShowShop = false;
    bool _panelToolsExpanded = true;
    bool _panelResourcesExpanded = true;
    std::vector<std::string> _unlockedLevelSaveIds;
    std::string _currentLevelSaveId;
    std::string _previousLevelSaveId;
    int _milestoneIndex = 1;
    int _nextMilestoneIndex = 0;
    bool _dailyRewardUnlocked = false;
    bool _dailyRewardActivated = false;
    std::int64_t _dailyRewardEpochTime = 0;  ///< Server epoch seconds; 0 for none.
    int _dailyRewardIndexCurrent = 0;
    int _dailyRewardIndexConfirmed = 0;
    int _oldRewardTickets = 0;
    int _rewardTickets = 0;
    bool _showExtraOffer = false;
    SpecialOfferType _extraOfferType{};
    std::int64_t _offlineResourcesEpochTime = -1;  ///< Server epoch seconds; -1 for none.
    std::int64_t _dailyBonusEpochTime = -1;        ///< Server epoch seconds; -1 for none.
    std::int64_t _dailyGoldenToolsEpoch = -1;      ///< Server epoch seconds; -1 for none.
    int _goldenToolsAdsUsed = 0;
    int _refineryAdsWatched = 0;
    double _refineryAdCooldownEndTime = 0;         ///< Device-clock seconds since the start of year 1.
    double _refineryAdCooldownExpirationTime = 0;  ///< Device-clock seconds since the start of year 1.
    std::vector<TypeOfSocial> _socialsChecked;
    std::vector<SpecialOfferType> _specialOffersBought;
    std::vector<Data::IAP::ComboOfferType> _comboOffersBought;
    std::vector<HomePlanetOfferType> _homePlanetOffersBought;
    KeyedList<RefineryTiersSaveData, &RefineryTiersSaveData::refineryType> _refineryTiersData;
    std::vector<DailyReward> _dailyOffers;
    std::int64_t _dailyOfferEpoch = -1;  ///< Server epoch seconds; -1 for none.
    int _dailyOfferRerolls = 3;
    std::int64_t _adRewardEpoch = -1;         ///< Server epoch seconds; -1 for none.
    std::int64_t _adRewardAdDelayEpoch = -1;  ///< Server epoch seconds; -1 for none.
    int _adRewardCompletedCount = 0;
    int _adRewardMainOffer = 0;
    std::vector<int> _adRewardOffer;
    bool _firstTicketOfferBought = false;
    std::vector<bool> _firstCrateOfferBought = std::vector<bool>(CRATE_OFFER_COUNT);
    std::vector<bool> _firstTicketOffersBought = std::vector<bool>(TICKET_PACK_COUNT);
    std::vector<bool> _firstBucksOffersBought = std::vector<bool>(BUCKS_PACK_COUNT);
    std::int64_t _vipEpoch = -1;             ///< Server epoch seconds; -1 for none.
    std::int64_t _vipDailyRewardEpoch = -1;  ///< Server epoch seconds; -1 for none; 0 after a load while VIP is off.
    std::int64_t _vipGoldenToolsEpoch = -1;  ///< Server epoch seconds; -1 for none.
    bool _noAds = false;
    ReturnPoint _returnPointValue;
    std::vector<std::string> _cutscenesPlayed;
    std::vector<std::string> _freeRefineries;
    int _adBreakRewardIndex = 0;
    int _adBreakRewardSeed = 0;
    int _adBreakRewardCurrentSpins = 0;
    KeyedList<RefineryUpgrade, &RefineryUpgrade::type> _refineryUpgrades;
    std::vector<Shared<LimitedOfferDataCollection>> _limitedOffersData;
    bool _homeWelcomeShowed = false;
    bool _vipSorryBonusClaimed = true;
    bool _whatsNewShowed = false;
    std::string _lastVersion;
    bool _rewardObtainType = false;
    bool _rewardObtainTypeChanged = false;
    bool _rewardObtainTypeForced = false;
    bool _unusedGa = false;
    bool _unusedGv = false;
    std::int64_t _adGoldenToolsEpoch = -1;  ///< Server epoch seconds; -1 for none.
    std::string _vipStatus;
    int _vipAmount = 0;
    int _oldHomeRocketLevel = 0;
    std::string _homeRocketLevel;
    bool _usedUniversalTool = false;
    std::string _bonusModifierKey;
    std::int64_t _bonusModifierFinishTime = -1;         ///< Server epoch seconds; -1 for none.
    std::int64_t _bonusModifierFreeAvailableTime = -1;  ///< Server epoch seconds; -1 for none.
    bool _bonusModifierSpinPaid = false;
    bool _levelMapTutorial = false;
    std::int64_t _seasonEventLimitedOfferEpoch = -1;  ///< Server epoch seconds; -1 for none.
    int _eventLevelWhenSeasonEventLimitedOfferShown = -1;
    int _eventLevelWhenSeasonEventLimitedOfferBought = -1;
    std::int64_t _levelMapActive = 0;    ///< Server epoch seconds; 0 for none.
    std::int64_t _fastTravelActive = 0;  ///< Server epoch seconds; 0 for none.
    std::vector<Qivra::Storage::Objects::TimerStorageObject> _timers;
    std::vector<Shared<TraderSaveData>> _tradersStatus;
    bool _traderTutorial = false;
    std::int64_t _freeCoinsClaimEpoch = 0;  ///< Server epoch seconds; 0 for none.
    int _unusedFte = 0;
    std::vector<std::string> _freeCurrencyClaimed;
    bool _firstCoinTrade = true;
    std::vector<std::string> _expiredOffers;
    std::string _currentToolsOfferName;
    std::int64_t _toolsOfferFinishTime = 0;  ///< Server epoch seconds; 0 for none.
    std::vector<std::string> _unlockedRegularOffer;
    std::vector<RegularOfferData> _regularOfferPurchaseData;
    bool _singleResourceOfferEnabled = false;
    bool _canShowSingleResourceOffer = false;
    bool _singleResourceOfferAvailable = false;
    std::int64_t _singleResourceOfferEpoch = -1;  ///< Server epoch seconds; -1 for none.
    int _singleResourceOfferResourceType = 0;
    int _freeCoinsAds = 0;
    bool _goldenToolsUnlocked = false;
    bool _unlockedCharacterPortal = false;
    bool _refineryTutorial = false;
    bool _limitedRefineryOverviewAvailable = false;
    bool _limitedRefineryOverviewTutorial = false;
    bool _limitedRefineryOverviewFreeTravel = false;
    std::vector<Qivra::Storage::Objects::SingleResourceOfferStorageObject> _deferredSingleResourceOffers;
    std::int64_t _simpleMapSecretEpoch = -1;  ///< Server epoch seconds; -1 for none.
    std::vector<ResourceType> _simpleMapSecretsClaimed;
};
