/*
 * Keeps the player's general progress in private fields with default values, and exposes it
 * through small inline accessors, references to lists and a set of larger operations. A load
 * enters through Initialize, while Describe takes the Fields object through which the keyed values
 * pass; the nested records have a Describe of their own for their part. Values of earlier formats
 * sit in separate fields beside the current ones, and the private migration steps deal with the
 * two groups. Inline setters and list references store without marking the record, so code that
 * uses them has to see to the marking itself. Several facts are spread over two or more fields
 * with independent setters, which callers must keep in step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "online/social/type_of_social.h"
#include "persistence/keyed_list.h"
#include "persistence/records/offer_storage_objects.h"
#include "persistence/records/refinery_upgrade_save_data.h"
#include "persistence/records/timer_storage_object.h"
#include "persistence/records/trader_save_data.h"
#include "persistence/save_base.h"
#include "refining/refineries/refinery_type.h"

/// The main record: general progress, and all small state that has no record of its own.
/// Epochs are server Unix seconds. Setters only store; an operation marks the record unless it says otherwise.
class GameSave : public SaveBase {
public:
    // Static and constexpr, so it exists before any object does and can be handed to the base
    // class constructor. An ordinary member could not serve there, because bases are built before
    // members.
    static constexpr SaveFormat FORMAT{"GameSave", "", "SaveData", "6.3.5"};
    // This count and the two below set the starting length of the three first-purchase lists, so
    // the valid indexes at the start are 0 to 3 for crates, 0 to 3 for tickets and 0 to 5 for
    // bucks.
    static constexpr int CRATE_OFFER_COUNT = 4;
    static constexpr int TICKET_PACK_COUNT = 4;
    static constexpr int BUCKS_PACK_COUNT = 6;

    /// Where the player comes back to in a level.
    struct ReturnPoint {
        // A freshly built point is inactive and has an empty level id, so test this flag before
        // using the other three values.
        bool active = false;  ///< "a"
        std::string levelId;  ///< "l"
        Vector3 position;     ///< "p"
        Quaternion rotation;  ///< "r"

        // Not const, so a call may write the members as well as read them. The same holds for the
        // other Describe methods here.
        void Describe(Fields& fields);
    };

    /// The tier of one kind of refinery.
    struct RefineryTiersSaveData {
        // The key by which _refineryTiersData is declared to tell its entries apart, so treat it
        // as fixed once an entry is in the list. The empty braces give it the enumeration's zero
        // value instead of leaving it undefined.
        RefineryType refineryType{};  ///< "r"
        int tierCurrent = 0;          ///< "t"

        void Describe(Fields& fields);
    };

    /// How often a regular offer was bought.
    struct RegularOfferData {
        // Ties the count to an offer by its text. The entries sit in a plain vector, which does
        // not stop two of them from having the same name, so look for an existing entry before
        // adding one.
        std::string name;      ///< "k"
        int boughtAmount = 0;  ///< "a"

        void Describe(Fields& fields);
    };

    // Apart from the format, nothing is set here: the default written beside each field is what a
    // new record starts with. Changing such a default therefore changes the state of new players.
    GameSave() : SaveBase(FORMAT) {}

    // The text is passed as a view that owns nothing, so the buffer behind it must stay alive for
    // the whole call.
    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    // The quoted keys noted beside the fields below are the names of the stored values. Renaming a
    // key would cut existing saves off from their value, whereas the C++ field name can change
    // freely.
    void Describe(Fields& fields) override;

    /// Does not mark.
    void UnlockLevel(const std::string& levelSaveId);
    // Takes the text id and not an index. The ids are compared with what UnlockLevel and
    // UnlockedLevelSaveIds have put in the list, so use the same spelling in all three places.
    bool LevelUnlocked(const std::string& levelSaveId) const;
    /// Makes the level of this id the current one, and the current one the previous.
    void SetLevel(const std::string& levelKey);

    // Works with a difference, while SetRewardTickets replaces the whole balance. With 5 tickets,
    // adding 3 is meant to lead to 8, but SetRewardTickets(3) leaves 3.
    void AddTickets(int amount, bool refreshTickets);
    void RemoveTickets(int amount);
    // True stands for tickets and false for advertisements. There is no inline setter for this
    // value, unlike the "changed" and "forced" flags that go with it, so a change of payment goes
    // through this operation.
    void SetRewardObtainType(bool rewardForTicket);

    /// None of these marks.
    void AddSocialChecked(TypeOfSocial type);
    void AddComboOfferBought(Data::IAP::ComboOfferType type);
    void AddSpecialOfferBought(SpecialOfferType type);
    void AddHomePlanetOfferBought(HomePlanetOfferType type);
    // This lookup and the three below are const, so asking about an offer or a social network
    // cannot add it to its list.
    bool GetSocialChecked(TypeOfSocial type) const;
    bool GetComboOfferBought(Data::IAP::ComboOfferType type) const;
    bool GetSpecialOfferBought(SpecialOfferType type) const;
    bool GetHomePlanetOfferBought(HomePlanetOfferType type) const;

    /// The two getters create a missing entry.
    Shared<RefineryTiersSaveData> GetRefineryTierSaveData(RefineryType refineryType);
    // Not const, because asking for a type that has no entry adds one. To look without growing the
    // list, go through RefineryUpgrades() instead, and through RefineryTiersData() for tiers.
    Shared<RefineryUpgradeSaveData> GetRefineryUpgrade(RefineryType type);
    // Sets an absolute tier, whereas IncreaseRefineryTier takes no number and moves on from the
    // stored one. A new entry starts at tier 0.
    void SetRefineryTier(RefineryType refineryType, int tier);
    void IncreaseRefineryTier(RefineryType refineryType);
    // Progress and upgrade level belong to the RefineryUpgradeSaveData entries, which are kept
    // apart from the tiers that SetRefineryTier works on.
    void RaiseRefineryUpgradeProgress(RefineryType refineryType);
    void RaiseRefineryTierUpgradeLevel(RefineryType refineryType);
    /// Neither marks.
    void ClearRefineryTiers() { _refineryTiersData.Clear(); }
    // Tiers and upgrades are two separate lists, so a complete refinery reset needs both clear
    // calls.
    void ClearRefineryUpgrades() { _refineryUpgrades.Clear(); }
    /// Resets the refinery advertisement counters once their time is up.
    void CheckRefineryAdCooldown();

    /// Neither marks.
    void AddDeferredSingleResourceOffer(Qivra::Storage::Objects::SingleResourceOfferStorageObject offer);
    // Identifies the offer by its type alone, not by the object that was added, so the caller need
    // not keep a copy of it.
    void RemoveDefferedSingleResourceOffer(SpecialOfferType offerType);

    // Deals with the epoch, while the two methods below deal with the claimed resources.
    // ClearSimpleMapSecret empties just the list and leaves _simpleMapSecretEpoch as it was, so
    // starting a new round means handling both.
    void SimpleMapSecretEpochUpdate(std::int64_t epoch);
    void SimpleMapSecretClaimed(ResourceType resourceType);
    // The claim is kept per resource type: claiming one resource says nothing about the others.
    bool SecretClaimed(ResourceType resourceType) const;
    /// Does not mark.
    void ClearSimpleMapSecret() { _simpleMapSecretsClaimed.clear(); }

    /// Not stored: worked out at load, and set by a purchase.
    bool VipActivated() const { return _vipActivated; }
    // Changes this flag alone. The end of the subscription, the status and the amount have their
    // own setters, and because the flag is not stored, a purchase that sets only this would not
    // survive the next load.
    void SetVipActivated(bool value) { _vipActivated = value; }
    std::int64_t FreeTokensClaimEpoch() const { return _freeCoinsClaimEpoch; }
    // Writes the same field as SetFreeCoinsClaimEpoch. After SetFreeTokensClaimEpoch(1000),
    // FreeCoinsClaimEpoch() returns 1000 too, so claiming one also moves the time of the other.
    void SetFreeTokensClaimEpoch(std::int64_t value) { _freeCoinsClaimEpoch = value; }

    // Has a getter but no setter, since it is a value of an earlier format and not part of current
    // progress. OldRewardTickets is treated the same way.
    int OldUnlockIndex() const { return _oldUnlockIndex; }
    bool ShowedNoAds() const { return _showedNoAds; }
    void SetShowedNoAds(bool value) { _showedNoAds = value; }
    bool ShowedRateUs() const { return _showedRateUs; }
    void SetShowedRateUs(bool value) { _showedRateUs = value; }
    bool ShowedCloudLogin() const { return _showedCloudLogin; }
    void SetShowedCloudLogin(bool value) { _showedCloudLogin = value; }
    bool ShowedDiscordInvite() const { return _showedDiscordInvite; }
    void SetShowedDiscordInvite(bool value) { _showedDiscordInvite = value; }
    bool SteamWishlistClicked() const { return _steamWishlistClicked; }
    void SetSteamWishlistClicked(bool value) { _steamWishlistClicked = value; }
    bool CloudSaveWarningShowed() const { return _cloudSaveWarningShowed; }
    void SetCloudSaveWarningShowed(bool value) { _cloudSaveWarningShowed = value; }
    bool PurchaseWasMade() const { return _purchaseWasMade; }
    void SetPurchaseWasMade(bool value) { _purchaseWasMade = value; }
    bool CanShowShop() const { return _canShowShop; }
    void SetCanShowShop(bool value) { _canShowShop = value; }
    // Hands out the list itself, not a copy. The record cannot notice what is done through the
    // reference, and adding an id here skips whatever UnlockLevel does. Other non-const list
    // getters below work the same way.
    std::vector<std::string>& UnlockedLevelSaveIds() { return _unlockedLevelSaveIds; }
    const std::string& CurrentLevelSaveId() const { return _currentLevelSaveId; }
    // Replaces the current level without touching the previous one. With current "A" and previous
    // "B", setting "C" here leaves "B" as the previous level, while SetLevel("C") makes it "A".
    void SetCurrentLevelSaveId(std::string value) { _currentLevelSaveId = std::move(value); }
    const std::string& PreviousLevelSaveId() const { return _previousLevelSaveId; }
    void SetPreviousLevelSaveId(std::string value) { _previousLevelSaveId = std::move(value); }
    int MilestoneIndex() const { return _milestoneIndex; }
    void SetMilestoneIndex(int value) { _milestoneIndex = value; }
    int NextMilestoneIndex() const { return _nextMilestoneIndex; }
    void SetNextMilestoneIndex(int value) { _nextMilestoneIndex = value; }
    bool DailyRewardUnlocked() const { return _dailyRewardUnlocked; }
    void SetDailyRewardUnlocked(bool value) { _dailyRewardUnlocked = value; }
    bool DailyRewardActivated() const { return _dailyRewardActivated; }
    void SetDailyRewardActivated(bool value) { _dailyRewardActivated = value; }
    std::int64_t DailyRewardEpochTime() const { return _dailyRewardEpochTime; }
    // Here 0 means that no time is set, while many other epochs use -1. A test for a value above 0
    // treats both conventions correctly.
    void SetDailyRewardEpochTime(std::int64_t value) { _dailyRewardEpochTime = value; }
    int DailyRewardIndexCurrent() const { return _dailyRewardIndexCurrent; }
    // The current and the confirmed index are stored apart, and setting one does not move the
    // other, so a reward step that concerns both has to call both setters.
    void SetDailyRewardIndexCurrent(int value) { _dailyRewardIndexCurrent = value; }
    int DailyRewardIndexConfirmed() const { return _dailyRewardIndexConfirmed; }
    void SetDailyRewardIndexConfirmed(int value) { _dailyRewardIndexConfirmed = value; }
    int OldRewardTickets() const { return _oldRewardTickets; }
    int RewardTickets() const { return _rewardTickets; }
    void SetRewardTickets(int value) { _rewardTickets = value; }
    bool ShowExtraOffer() const { return _showExtraOffer; }
    // Switches the flag only. The type of the extra offer keeps its last value, so
    // ExtraOfferType() has a meaning only together with this flag.
    void SetShowExtraOffer(bool value) { _showExtraOffer = value; }
    SpecialOfferType ExtraOfferType() const { return _extraOfferType; }
    void SetExtraOfferType(SpecialOfferType value) { _extraOfferType = value; }
    std::int64_t OfflineResourcesEpochTime() const { return _offlineResourcesEpochTime; }
    void SetOfflineResourcesEpochTime(std::int64_t value) { _offlineResourcesEpochTime = value; }
    std::int64_t DailyBonusEpochTime() const { return _dailyBonusEpochTime; }
    void SetDailyBonusEpochTime(std::int64_t value) { _dailyBonusEpochTime = value; }
    std::int64_t DailyGoldenToolsEpoch() const { return _dailyGoldenToolsEpoch; }
    void SetDailyGoldenToolsEpoch(std::int64_t value) { _dailyGoldenToolsEpoch = value; }
    int GoldenToolsAdsUsed() const { return _goldenToolsAdsUsed; }
    void SetGoldenToolsAdsUsed(int value) { _goldenToolsAdsUsed = value; }
    int RefineryAdsWatched() const { return _refineryAdsWatched; }
    void SetRefineryAdsWatched(int value) { _refineryAdsWatched = value; }
    // Counts from year 1 on the device clock, not from 1970 on the server clock. The two scales
    // lie about 62.1 billion seconds apart, so never compare or subtract this and an epoch field
    // directly.
    double RefineryAdCooldownEndTime() const { return _refineryAdCooldownEndTime; }
    void SetRefineryAdCooldownEndTime(double value) { _refineryAdCooldownEndTime = value; }
    double RefineryAdCooldownExpirationTime() const { return _refineryAdCooldownExpirationTime; }
    void SetRefineryAdCooldownExpirationTime(double value) { _refineryAdCooldownExpirationTime = value; }
    // This list and the three below are returned read-only, so additions have to go through the
    // matching Add methods.
    const std::vector<TypeOfSocial>& SocialsChecked() const { return _socialsChecked; }
    const std::vector<SpecialOfferType>& SpecialOffersBought() const { return _specialOffersBought; }
    const std::vector<Data::IAP::ComboOfferType>& ComboOffersBought() const { return _comboOffersBought; }
    const std::vector<HomePlanetOfferType>& HomePlanetOffersBought() const { return _homePlanetOffersBought; }
    // The return type is deduced as the keyed list itself, by const reference. Unlike
    // GetRefineryTierSaveData, reading through it does not create entries.
    const auto& RefineryTiersData() const { return _refineryTiersData; }
    std::vector<DailyReward>& DailyOffers() { return _dailyOffers; }
    std::int64_t DailyOfferEpoch() const { return _dailyOfferEpoch; }
    void SetDailyOfferEpoch(std::int64_t value) { _dailyOfferEpoch = value; }
    int DailyOfferRerolls() const { return _dailyOfferRerolls; }
    // Stores the number of rerolls as given, with no lower or upper limit, so the caller must stop
    // at 0.
    void SetDailyOfferRerolls(int value) { _dailyOfferRerolls = value; }
    std::int64_t AdRewardEpoch() const { return _adRewardEpoch; }
    void SetAdRewardEpoch(std::int64_t value) { _adRewardEpoch = value; }
    std::int64_t AdRewardAdDelayEpoch() const { return _adRewardAdDelayEpoch; }
    void SetAdRewardAdDelayEpoch(std::int64_t value) { _adRewardAdDelayEpoch = value; }
    int AdRewardCompletedCount() const { return _adRewardCompletedCount; }
    void SetAdRewardCompletedCount(int value) { _adRewardCompletedCount = value; }
    int AdRewardMainOffer() const { return _adRewardMainOffer; }
    void SetAdRewardMainOffer(int value) { _adRewardMainOffer = value; }
    std::vector<int>& AdRewardOffer() { return _adRewardOffer; }
    // A vector<bool> packs its values as bits, so an indexed element is a proxy object and cannot
    // be bound to a bool&. Indexing is not range-checked either; keep to indexes below the list's
    // size.
    std::vector<bool>& FirstCrateOfferBought() { return _firstCrateOfferBought; }
    std::vector<bool>& FirstTicketOffersBought() { return _firstTicketOffersBought; }
    std::vector<bool>& FirstBucksOffersBought() { return _firstBucksOffersBought; }
    std::int64_t VipEpoch() const { return _vipEpoch; }
    // Moving the end of the subscription does not recompute VipActivated(), which keeps its value
    // until it is set or the record is loaded again.
    void SetVipEpoch(std::int64_t value) { _vipEpoch = value; }
    std::int64_t VipDailyRewardEpoch() const { return _vipDailyRewardEpoch; }
    void SetVipDailyRewardEpoch(std::int64_t value) { _vipDailyRewardEpoch = value; }
    std::int64_t VipGoldenToolsEpoch() const { return _vipGoldenToolsEpoch; }
    void SetVipGoldenToolsEpoch(std::int64_t value) { _vipGoldenToolsEpoch = value; }
    bool NoAds() const { return _noAds; }
    void SetNoAds(bool value) { _noAds = value; }
    // Gives access to the stored point in place. Its level id, position and rotation belong
    // together, so change them as a group and set the active flag to match.
    ReturnPoint& ReturnPointValue() { return _returnPointValue; }
    std::vector<std::string>& CutscenesPlayed() { return _cutscenesPlayed; }
    std::vector<std::string>& FreeRefineries() { return _freeRefineries; }
    const auto& RefineryUpgrades() const { return _refineryUpgrades; }
    std::vector<Shared<LimitedOfferDataCollection>>& LimitedOffersData() { return _limitedOffersData; }
    bool HomeWelcomeShowed() const { return _homeWelcomeShowed; }
    void SetHomeWelcomeShowed(bool value) { _homeWelcomeShowed = value; }
    bool VipSorryBonusClaimed() const { return _vipSorryBonusClaimed; }
    void SetVipSorryBonusClaimed(bool value) { _vipSorryBonusClaimed = value; }
    bool WhatsNewShowed() const { return _whatsNewShowed; }
    void SetWhatsNewShowed(bool value) { _whatsNewShowed = value; }
    const std::string& LastVersion() const { return _lastVersion; }
    void SetLastVersion(std::string value) { _lastVersion = std::move(value); }
    bool RewardObtainType() const { return _rewardObtainType; }
    bool RewardObtainTypeChanged() const { return _rewardObtainTypeChanged; }
    void SetRewardObtainTypeChanged(bool value) { _rewardObtainTypeChanged = value; }
    bool RewardObtainTypeForced() const { return _rewardObtainTypeForced; }
    void SetRewardObtainTypeForced(bool value) { _rewardObtainTypeForced = value; }
    std::int64_t AdGoldenToolsEpoch() const { return _adGoldenToolsEpoch; }
    void SetAdGoldenToolsEpoch(std::int64_t value) { _adGoldenToolsEpoch = value; }
    const std::string& VipStatus() const { return _vipStatus; }
    // Accepts any text without checking it against the three known words, so a misspelt status
    // would be stored as it is.
    void SetVipStatus(std::string value) { _vipStatus = std::move(value); }
    int VipAmount() const { return _vipAmount; }
    void SetVipAmount(int value) { _vipAmount = value; }
    const std::string& HomeRocketLevel() const { return _homeRocketLevel; }
    void SetHomeRocketLevel(std::string value) { _homeRocketLevel = std::move(value); }
    bool UsedUniversalTool() const { return _usedUniversalTool; }
    void SetUsedUniversalTool(bool value) { _usedUniversalTool = value; }
    const std::string& BonusModifierKey() const { return _bonusModifierKey; }
    void SetBonusModifierKey(std::string value) { _bonusModifierKey = std::move(value); }
    std::int64_t BonusModifierFinishTime() const { return _bonusModifierFinishTime; }
    // The bonus needs its key as well as this time. The setters are independent, so set or reset
    // both when a bonus starts or ends.
    void SetBonusModifierFinishTime(std::int64_t value) { _bonusModifierFinishTime = value; }
    std::int64_t BonusModifierFreeAvailableTime() const { return _bonusModifierFreeAvailableTime; }
    void SetBonusModifierFreeAvailableTime(std::int64_t value) { _bonusModifierFreeAvailableTime = value; }
    bool BonusModifierSpinPaid() const { return _bonusModifierSpinPaid; }
    // Must be true from payment until the card is granted. Clearing it early would lose a paid
    // spin if the game closed in between, and leaving it set would offer the spin again.
    void SetBonusModifierSpinPaid(bool value) { _bonusModifierSpinPaid = value; }
    bool LevelMapTutorial() const { return _levelMapTutorial; }
    void SetLevelMapTutorial(bool value) { _levelMapTutorial = value; }
    std::int64_t SeasonEventLimitedOfferEpoch() const { return _seasonEventLimitedOfferEpoch; }
    void SetSeasonEventLimitedOfferEpoch(std::int64_t value) { _seasonEventLimitedOfferEpoch = value; }
    int EventLevelWhenSeasonEventLimitedOfferShown() const { return _eventLevelWhenSeasonEventLimitedOfferShown; }
    // The level at which the offer was shown and the level at which it was bought are tracked
    // apart. Both start at -1, which keeps "not yet" distinct from level 0.
    void SetEventLevelWhenSeasonEventLimitedOfferShown(int value) {
        _eventLevelWhenSeasonEventLimitedOfferShown = value;
    }
    int EventLevelWhenSeasonEventLimitedOfferBought() const { return _eventLevelWhenSeasonEventLimitedOfferBought; }
    void SetEventLevelWhenSeasonEventLimitedOfferBought(int value) {
        _eventLevelWhenSeasonEventLimitedOfferBought = value;
    }
    std::int64_t LevelMapActive() const { return _levelMapActive; }
    // Takes the time of activation rather than a yes or no. For example, 1700000000 means active,
    // while 0 means inactive, and so does -1, because the rule is "above 0".
    void SetLevelMapActive(std::int64_t value) { _levelMapActive = value; }
    std::int64_t FastTravelActive() const { return _fastTravelActive; }
    void SetFastTravelActive(std::int64_t value) { _fastTravelActive = value; }
    // The timers are held by value, so adding one may move the others in memory. Do not keep a
    // pointer or reference to a timer across a change of the list.
    std::vector<Qivra::Storage::Objects::TimerStorageObject>& Timers() { return _timers; }
    std::vector<Shared<TraderSaveData>>& TradersStatus() { return _tradersStatus; }
    bool TraderTutorial() const { return _traderTutorial; }
    void SetTraderTutorial(bool value) { _traderTutorial = value; }
    std::int64_t FreeCoinsClaimEpoch() const { return _freeCoinsClaimEpoch; }
    void SetFreeCoinsClaimEpoch(std::int64_t value) { _freeCoinsClaimEpoch = value; }
    std::vector<std::string>& FreeCurrencyClaimed() { return _freeCurrencyClaimed; }
    bool FirstCoinTrade() const { return _firstCoinTrade; }
    void SetFirstCoinTrade(bool value) { _firstCoinTrade = value; }
    std::vector<std::string>& ExpiredOffers() { return _expiredOffers; }
    const std::string& CurrentToolsOfferName() const { return _currentToolsOfferName; }
    void SetCurrentToolsOfferName(std::string value) { _currentToolsOfferName = std::move(value); }
    std::int64_t ToolsOfferFinishTime() const { return _toolsOfferFinishTime; }
    // The finish time is separate from the offer's name, so a new tools offer needs both setters,
    // and ending one means resetting both.
    void SetToolsOfferFinishTime(std::int64_t value) { _toolsOfferFinishTime = value; }
    std::vector<std::string>& UnlockedRegularOffer() { return _unlockedRegularOffer; }
    std::vector<RegularOfferData>& RegularOfferPurchaseData() { return _regularOfferPurchaseData; }
    bool SingleResourceOfferEnabled() const { return _singleResourceOfferEnabled; }
    void SetSingleResourceOfferEnabled(bool value) { _singleResourceOfferEnabled = value; }
    bool CanShowSingleResourceOffer() const { return _canShowSingleResourceOffer; }
    void SetCanShowSingleResourceOffer(bool value) { _canShowSingleResourceOffer = value; }
    bool SingleResourceOfferAvailable() const { return _singleResourceOfferAvailable; }
    void SetSingleResourceOfferAvailable(bool value) { _singleResourceOfferAvailable = value; }
    std::int64_t SingleResourceOfferEpoch() const { return _singleResourceOfferEpoch; }
    void SetSingleResourceOfferEpoch(std::int64_t value) { _singleResourceOfferEpoch = value; }
    int SingleResourceOfferResourceType() const { return _singleResourceOfferResourceType; }
    // Takes a plain int, so a ResourceType has to be converted on the way in and back on the way
    // out. Pass 0 to say that no resource is chosen.
    void SetSingleResourceOfferResourceType(int value) { _singleResourceOfferResourceType = value; }
    int FreeCoinsAds() const { return _freeCoinsAds; }
    void SetFreeCoinsAds(int value) { _freeCoinsAds = value; }
    bool GoldenToolsUnlocked() const { return _goldenToolsUnlocked; }
    void SetGoldenToolsUnlocked(bool value) { _goldenToolsUnlocked = value; }
    bool UnlockedCharacterPortal() const { return _unlockedCharacterPortal; }
    void SetUnlockedCharacterPortal(bool value) { _unlockedCharacterPortal = value; }
    bool RefineryTutorial() const { return _refineryTutorial; }
    void SetRefineryTutorial(bool value) { _refineryTutorial = value; }
    bool LimitedRefineryOverviewAvailable() const { return _limitedRefineryOverviewAvailable; }
    void SetLimitedRefineryOverviewAvailable(bool value) { _limitedRefineryOverviewAvailable = value; }
    bool LimitedRefineryOverviewTutorial() const { return _limitedRefineryOverviewTutorial; }
    void SetLimitedRefineryOverviewTutorial(bool value) { _limitedRefineryOverviewTutorial = value; }
    bool LimitedRefineryOverviewFreeTravel() const { return _limitedRefineryOverviewFreeTravel; }
    void SetLimitedRefineryOverviewFreeTravel(bool value) { _limitedRefineryOverviewFreeTravel = value; }
    std::vector<Qivra::Storage::Objects::SingleResourceOfferStorageObject>& DeferredSingleResourceOffers() {
        return _deferredSingleResourceOffers;
    }
    std::int64_t SimpleMapSecretEpoch() const { return _simpleMapSecretEpoch; }
    void SetSimpleMapSecretEpoch(std::int64_t value) { _simpleMapSecretEpoch = value; }
    const std::vector<ResourceType>& SimpleMapSecretsClaimed() const { return _simpleMapSecretsClaimed; }
    // The vector does not reject duplicates by itself, so search it for the transaction before
    // granting, and add the id once the grant is made.
    std::vector<std::string>& GrantedTransactions() { return _grantedTransactions; }

private:
    // Private here but virtual, so the base class can still call it through its own declaration
    // while users of this class cannot.
    void Migrate(std::string_view data) override;
    // The old balance and the current one have different fields and different keys, "i" and "i2",
    // so an old number cannot be mistaken for a current one while reading.
    void MigrateTickets();
    void MigrateVipStatus();
    // Earlier formats named a place by level and planet numbers, held in the _old index fields,
    // whereas the current and previous level are now text ids.
    void MigrateLevelIndexes();
    void MigrateReturnPoint();
    bool ReplaceUnlockedWithFirstLevel(const std::string& variantSaveId);

    void InitializeVip();
    // Const, so it cannot change _noAds or another ordinary field of this record; whatever it does
    // takes effect elsewhere.
    void RestoreAdRemoval() const;
    // The three first-purchase lists are ordinary vectors, so their type does not hold them at 4,
    // 4 and 6 entries. Code that indexes them by pack number depends on those lengths being
    // present.
    void PadFixedArrays();

    bool _vipActivated = false;
    /// "ptx": the store transactions granted on this installation, so that a delivery is granted once.
    std::vector<std::string> _grantedTransactions;

    int _oldUnlockIndex = 0;  ///< "u": planets unlocked, in formats before 6.3.2
    // Numbers that together with the three below gave the current and previous place. They are
    // kept apart from the text ids so that both forms can exist during a migration.
    int _oldLevelIndex = 0;
    int _oldPreviousLevelIndex = 0;
    int _oldPlanetIndex = 0;
    int _oldPreviousPlanetIndex = 0;
    bool _showedNoAds = false;             ///< "n"
    bool _showedRateUs = false;            ///< "r"
    bool _showedCloudLogin = false;        ///< "q"
    bool _showedDiscordInvite = false;     ///< "z"
    bool _steamWishlistClicked = false;    ///< "st"
    bool _cloudSaveWarningShowed = false;  ///< "cw"
    bool _purchaseWasMade = false;         ///< "pu"
    bool _canShowShop = false;             ///< "sh"
    bool _panelToolsExpanded = true;
    bool _panelResourcesExpanded = true;
    // Holds text ids, so the entries stay valid when levels are reordered or new ones are put
    // between them, which would not be true of indexes.
    std::vector<std::string> _unlockedLevelSaveIds;  ///< "un"
    std::string _currentLevelSaveId;                 ///< "an"
    std::string _previousLevelSaveId;                ///< "bn"
    // Starts at 1, while _nextMilestoneIndex starts at 0, so a new record does not have the two
    // equal.
    int _milestoneIndex = 1;                         ///< "mi"
    int _nextMilestoneIndex = 0;                     ///< "nm"
    bool _dailyRewardUnlocked = false;               ///< "c"
    bool _dailyRewardActivated = false;              ///< "d"
    std::int64_t _dailyRewardEpochTime = 0;          ///< "f": server epoch seconds; 0 for none
    int _dailyRewardIndexCurrent = 0;                ///< "g"
    int _dailyRewardIndexConfirmed = 0;              ///< "h"
    int _oldRewardTickets = 0;                       ///< "i": the ticket balance of formats before 6.0.0
    int _rewardTickets = 0;                          ///< "i2"
    bool _showExtraOffer = false;                    ///< "s"
    SpecialOfferType _extraOfferType{};              ///< "o"
    // With -1 as the default, a new record can be told from one with a real time. Check for it
    // before subtracting: "now minus -1" would look like an absence of more than fifty years.
    std::int64_t _offlineResourcesEpochTime = -1;    ///< "m": server epoch seconds; -1 for none
    std::int64_t _dailyBonusEpochTime = -1;          ///< "db": server epoch seconds; -1 for none
    std::int64_t _dailyGoldenToolsEpoch = -1;        ///< "gt": server epoch seconds; -1 for none
    int _goldenToolsAdsUsed = 0;                     ///< "nga"
    int _refineryAdsWatched = 0;                     ///< "p"
    // A double is needed at this size. Around 62 billion, neighbouring float values lie 4096
    // seconds apart, more than an hour, while a double still resolves far less than a millisecond.
    double _refineryAdCooldownEndTime = 0;           ///< "v": device-clock seconds since the start of year 1
    /// "re": when the advertisement counters reset, in device-clock seconds since the start of year 1.
    double _refineryAdCooldownExpirationTime = 0;
    std::vector<TypeOfSocial> _socialsChecked;                                                  ///< "l"
    std::vector<SpecialOfferType> _specialOffersBought;                                         ///< "j"
    std::vector<Data::IAP::ComboOfferType> _comboOffersBought;                                  ///< "jj"
    std::vector<HomePlanetOfferType> _homePlanetOffersBought;                                   ///< "ho"
    // The second template argument is a pointer to member, through which the list can read the key
    // out of an entry. That is why the nested struct has to be defined above this line.
    KeyedList<RefineryTiersSaveData, &RefineryTiersSaveData::refineryType> _refineryTiersData;  ///< "k"
    std::vector<DailyReward> _dailyOffers;                                                      ///< "df"
    std::int64_t _dailyOfferEpoch = -1;  ///< "de": server epoch seconds; -1 for none
    // A new record begins with 3 rerolls, not 0, so a save without this key also leaves 3 unless
    // the loading code writes something else.
    int _dailyOfferRerolls = 3;          ///< "dr"
    std::int64_t _adRewardEpoch = -1;    ///< "at": server epoch seconds; -1 for none
    /// "ad": until when the next reward waits, in server epoch seconds; -1 for none.
    std::int64_t _adRewardAdDelayEpoch = -1;
    int _adRewardCompletedCount = 0;  ///< "ac"
    int _adRewardMainOffer = 0;       ///< "am"
    std::vector<int> _adRewardOffer;  ///< "ar"
    bool _firstTicketOfferBought = false;
    // The round brackets matter: they make a list of 4 false values. In curly braces the number
    // would be taken as an element and not as a length. The "=" form is used because a default
    // member value cannot be written in round brackets directly.
    std::vector<bool> _firstCrateOfferBought = std::vector<bool>(CRATE_OFFER_COUNT);    ///< "cft"
    std::vector<bool> _firstTicketOffersBought = std::vector<bool>(TICKET_PACK_COUNT);  ///< "tft"
    std::vector<bool> _firstBucksOffersBought = std::vector<bool>(BUCKS_PACK_COUNT);    ///< "bft"
    std::int64_t _vipEpoch = -1;  ///< "ve": when the subscription ends, in server epoch seconds; -1 for none
    /// "vd": server epoch seconds; -1 for none; 0 after a load while VIP is off.
    std::int64_t _vipDailyRewardEpoch = -1;
    std::int64_t _vipGoldenToolsEpoch = -1;     ///< "vt": server epoch seconds; -1 for none
    bool _noAds = false;                        ///< "na"
    ReturnPoint _returnPointValue;              ///< "rp"
    std::vector<std::string> _cutscenesPlayed;  ///< "cs"
    /// "fr": keys of the ship and raft refineries whose mount is free from now on.
    std::vector<std::string> _freeRefineries;
    int _adBreakRewardIndex = 0;
    int _adBreakRewardSeed = 0;
    int _adBreakRewardCurrentSpins = 0;
    KeyedList<RefineryUpgradeSaveData, &RefineryUpgradeSaveData::type> _refineryUpgrades;  ///< "ru"
    std::vector<Shared<LimitedOfferDataCollection>> _limitedOffersData;                    ///< "lo"
    bool _homeWelcomeShowed = false;                                                       ///< "hw"
    // Starts as true, so a new record counts as having had this bonus already. Someone qualifies
    // only after the flag has been set to false.
    bool _vipSorryBonusClaimed = true;                                                     ///< "sb"
    bool _whatsNewShowed = false;                                                          ///< "wn"
    std::string _lastVersion;        ///< "lv": the application version of the last what's-new popup
    bool _rewardObtainType = false;  ///< "rt": true when rewards are paid with tickets, false with advertisements
    bool _rewardObtainTypeChanged = false;  ///< "rc"
    bool _rewardObtainTypeForced = false;   ///< "rf"
    bool _unusedGa = false;
    bool _unusedGv = false;
    std::int64_t _adGoldenToolsEpoch = -1;  ///< "ag": server epoch seconds; -1 for none
    // Empty in a new record, which is none of the three words, so code that compares the status
    // must also cope with an empty one.
    std::string _vipStatus;                 ///< "vs": "Default", "Long" or "Short"
    int _vipAmount = 0;                     ///< "va"
    int _oldHomeRocketLevel = 0;
    std::string _homeRocketLevel;                       ///< "hrn": a level id
    bool _usedUniversalTool = false;                    ///< "uT"
    std::string _bonusModifierKey;                      ///< "bk"
    std::int64_t _bonusModifierFinishTime = -1;         ///< "bt": server epoch seconds; -1 for none
    std::int64_t _bonusModifierFreeAvailableTime = -1;  ///< "bf": server epoch seconds; -1 for none
    /// "bp": a booster-wheel spin was paid for and its card not granted yet, so the next opening offers it again.
    bool _bonusModifierSpinPaid = false;
    bool _levelMapTutorial = false;                         ///< "lMT"
    std::int64_t _seasonEventLimitedOfferEpoch = -1;        ///< "ee": server epoch seconds; -1 for none
    int _eventLevelWhenSeasonEventLimitedOfferShown = -1;   ///< "es"
    int _eventLevelWhenSeasonEventLimitedOfferBought = -1;  ///< "eb"
    std::int64_t _levelMapActive = 0;    ///< "lva": server epoch seconds of the activation; above 0 means active
    std::int64_t _fastTravelActive = 0;  ///< "fta": server epoch seconds of the activation; above 0 means active
    std::vector<Qivra::Storage::Objects::TimerStorageObject> _timers;  ///< "tm"
    std::vector<Shared<TraderSaveData>> _tradersStatus;                ///< "tr"
    bool _traderTutorial = false;                                      ///< "tt"
    // Because two features read this one time, give it a second field before letting coins and
    // tokens run on different schedules.
    std::int64_t _freeCoinsClaimEpoch = 0;  ///< "fce": server epoch seconds, shared by coins and tokens; 0 for none
    int _unusedFte = 0;
    /// "fcc": notification dots of the free packs claimed since the daily reset.
    std::vector<std::string> _freeCurrencyClaimed;
    // True from the start, so it reads as "the first trade is still to come" and has to be set to
    // false once that trade is done.
    bool _firstCoinTrade = true;                              ///< "fct"
    std::vector<std::string> _expiredOffers;                  ///< "eo"
    std::string _currentToolsOfferName;                       ///< "cto"
    std::int64_t _toolsOfferFinishTime = 0;                   ///< "ctt": server epoch seconds; 0 for none
    std::vector<std::string> _unlockedRegularOffer;           ///< "uro"
    std::vector<RegularOfferData> _regularOfferPurchaseData;  ///< "rop"
    bool _singleResourceOfferEnabled = false;                 ///< "soen"
    bool _canShowSingleResourceOffer = false;                 ///< "cso"
    bool _singleResourceOfferAvailable = false;               ///< "soa"
    /// "soe": until when the next offer waits, in server epoch seconds; -1 for none.
    std::int64_t _singleResourceOfferEpoch = -1;
    // Zero is taken as "none", so a resource whose enumeration value is 0 could not be stored here
    // as a choice.
    int _singleResourceOfferResourceType = 0;         ///< "sor": a `ResourceType`; 0 for none
    int _freeCoinsAds = 0;                            ///< "fca"
    bool _goldenToolsUnlocked = false;                ///< "gtu"
    bool _unlockedCharacterPortal = false;            ///< "sp"
    bool _refineryTutorial = false;                   ///< "rtc"
    bool _limitedRefineryOverviewAvailable = false;   ///< "lroa"
    bool _limitedRefineryOverviewTutorial = false;    ///< "lrot"
    bool _limitedRefineryOverviewFreeTravel = false;  ///< "lroft"
    std::vector<Qivra::Storage::Objects::SingleResourceOfferStorageObject> _deferredSingleResourceOffers;  ///< "sro"
    std::int64_t _simpleMapSecretEpoch = -1;             ///< "sre": server epoch seconds; -1 for none
    // Grows with each claim and is emptied by ClearSimpleMapSecret. The time beside it is not
    // reset along with it.
    std::vector<ResourceType> _simpleMapSecretsClaimed;  ///< "sr"
};
