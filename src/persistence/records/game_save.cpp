/*
 * Repairs the main game record on load and carries out its changes to levels, tickets, offers and
 * refineries. Initialize fills the fields from the stored data, then supplies defaults, settles
 * the VIP state, pads the fixed lists and rebuilds the refinery caches before saving. Later
 * changes to tickets, refineries and the current level save themselves and some raise an event,
 * while unlocking a level and recording bought or deferred offers only alter the lists, so their
 * callers must save.
 */
#include "persistence/records/game_save.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "persistence/level_save_ids.h"
#include "persistence/preference_keys.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/device/preferences.h"
#include "platform/publisher/advertisements.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"

// The base call must come first, as each later step tests or repairs loaded values. The closing
// save covers whatever they changed.
void GameSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    const std::string firstLevelSaveId = SaveIdOfLevel(LevelManager::I->GetFirstLevelId());
    if (_currentLevelSaveId.empty()) _currentLevelSaveId = firstLevelSaveId;
    // The first planet is open to every player, whatever a damaged list of unlocked levels says.
    if (!firstLevelSaveId.empty()) UnlockLevel(firstLevelSaveId);
    if (_dailyRewardEpochTime > 0) _dailyRewardActivated = true;
    // The configured level is taken only while none is stored, so a later change of the
    // configuration does not move it for this player.
    if (_homeRocketLevel.empty()) _homeRocketLevel = Remotes::Config().homeRocketAppearLevelId;
    InitializeVip();
    RestoreAdRemoval();
    PadFixedArrays();
    _refineryTiersData.RebuildCache();
    _refineryUpgrades.RebuildCache();
    Save(true);
}

// Activity is derived anew on each load from the server time at loading: an end epoch equal to
// that time already counts as expired.
void GameSave::InitializeVip() {
    _vipActivated = GameManager::I->ServerEpochTimeOnLoad() < _vipEpoch;
    if (_vipActivated) return;
    // Clears a pending reward time but keeps a negative value: 5000 becomes 0, while -1 stays -1.
    _vipDailyRewardEpoch = std::min<std::int64_t>(_vipDailyRewardEpoch, 0);
    _vipStatus = "Default";
}

// Carries a purchase known to the save over to the device's preferences. When the preference is
// already 1 nothing is done, so premium is enabled here only if the two disagreed.
void GameSave::RestoreAdRemoval() const {
    if (!_noAds || Platform::Preferences().GetInt(PreferenceKeys::NO_ADS_PURCHASED) == 1) return;
    Platform::Preferences().SetInt(PreferenceKeys::NO_ADS_PURCHASED, 1);
    Platform::Advertisements().EnablePremium();
}

// Lists stored shorter than their fixed counts are lengthened, so that code indexing them by offer
// or slot finds an element.
void GameSave::PadFixedArrays() {
    PadToLength(_firstCrateOfferBought, CRATE_OFFER_COUNT);
    PadToLength(_firstTicketOffersBought, TICKET_PACK_COUNT);
    PadToLength(_firstBucksOffersBought, BUCKS_PACK_COUNT);
    for (const auto& collection : _limitedOffersData)
        PadToLength(collection->offers, LimitedOfferDataCollection::SLOT_COUNT);
}

// Adding a level twice leaves one entry, which lets Initialize call this on every load.
void GameSave::UnlockLevel(const std::string& levelSaveId) {
    AppendOnce(_unlockedLevelSaveIds, levelSaveId);
}

bool GameSave::LevelUnlocked(const std::string& levelSaveId) const {
    return Holds(_unlockedLevelSaveIds, levelSaveId);
}

// Throws for a key without a save id before anything changes. Moving from A to B makes A the
// previous id and B the current one.
void GameSave::SetLevel(const std::string& levelKey) {
    const std::string saveId = SaveIdOfLevel(levelKey);
    if (saveId.empty()) throw std::invalid_argument("There is no level " + levelKey);

    if (saveId != _currentLevelSaveId) {
        _previousLevelSaveId = std::exchange(_currentLevelSaveId, saveId);
        // The previous data is replaced only if the current level has data; otherwise the older
        // value stays.
        if (auto current = LevelManager::CurrentLevelData()) LevelManager::PreviousLevelData = std::move(current);
        Save(true);
    } else if (LevelManager::PreviousLevelData && LevelManager::PreviousLevelData->Id() == levelKey) {
        LevelManager::PreviousLevelData = nullptr;
    }
}

void GameSave::AddTickets(int amount, bool refreshTickets) {
    // Must run before the increase, since it looks for a player who had no tickets. A forced
    // obtain type is left as it is.
    if (_rewardTickets < 1 && !_rewardObtainTypeForced) SetRewardObtainType(true);
    Increase(_rewardTickets, amount);
    Save(true);
    if (refreshTickets) EventManager::Events.TicketCountChanged.Raise();
}

void GameSave::RemoveTickets(int amount) {
    // The subtraction is done in 64 bits and then floored: 3 tickets less 5 gives 0, not -2.
    _rewardTickets = std::max(0, Saturate(std::int64_t{_rewardTickets} - amount));
    Save(true);
    EventManager::Events.TicketCountChanged.Raise();
}

// Writes to the hub's game record, which need not be this object, and saves that one before the
// event is raised.
void GameSave::SetRewardObtainType(bool rewardForTicket) {
    GameSave& live = *Hub().Game();
    live._rewardObtainType = rewardForTicket;
    live._rewardObtainTypeChanged = true;
    live.Save(true);
    EventManager::UI.OnOfferObtainTypeChanged.Raise();
}

void GameSave::AddSocialChecked(TypeOfSocial type) {
    AppendOnce(_socialsChecked, type);
}
void GameSave::AddComboOfferBought(Data::IAP::ComboOfferType type) {
    AppendOnce(_comboOffersBought, type);
}
void GameSave::AddSpecialOfferBought(SpecialOfferType type) {
    AppendOnce(_specialOffersBought, type);
}
void GameSave::AddHomePlanetOfferBought(HomePlanetOfferType type) {
    AppendOnce(_homePlanetOffersBought, type);
}

bool GameSave::GetSocialChecked(TypeOfSocial type) const {
    return Holds(_socialsChecked, type);
}
bool GameSave::GetComboOfferBought(Data::IAP::ComboOfferType type) const {
    return Holds(_comboOffersBought, type);
}
bool GameSave::GetSpecialOfferBought(SpecialOfferType type) const {
    return Holds(_specialOffersBought, type);
}
bool GameSave::GetHomePlanetOfferBought(HomePlanetOfferType type) const {
    return Holds(_homePlanetOffersBought, type);
}

// A refinery without an entry gets one here, so even a read can add to the list; it is not saved
// until a caller does so.
Shared<GameSave::RefineryTiersSaveData> GameSave::GetRefineryTierSaveData(RefineryType refineryType) {
    return GetOrCreate(_refineryTiersData, refineryType);
}

void GameSave::SetRefineryTier(RefineryType refineryType, int tier) {
    GetRefineryTierSaveData(refineryType)->tierCurrent = tier;
    Save(true);
}

void GameSave::IncreaseRefineryTier(RefineryType refineryType) {
    Increase(GetRefineryTierSaveData(refineryType)->tierCurrent);
    Save(true);
}

Shared<RefineryUpgradeSaveData> GameSave::GetRefineryUpgrade(RefineryType type) {
    return GetOrCreate(_refineryUpgrades, type);
}

void GameSave::RaiseRefineryUpgradeProgress(RefineryType refineryType) {
    RefineryUpgradeSaveData& upgrade = *GetRefineryUpgrade(refineryType);
    Increase(upgrade.progress);
    // Progress starts again from 0 when it reaches the maximum and the tier rises by one, so a
    // full bar is never stored by this method.
    if (upgrade.progress >= RefineryUpgradeSaveData::MAX_PROGRESS) {
        upgrade.progress = 0;
        Increase(upgrade.tier);
    }
    Save(true);
}

void GameSave::RaiseRefineryTierUpgradeLevel(RefineryType refineryType) {
    Increase(GetRefineryUpgrade(refineryType)->tierUpgradeLevel);
    Save(true);
}

void GameSave::CheckRefineryAdCooldown() {
    // Now is turned into seconds counted from the origin of DateTime's ticks, so the expiration
    // time must use that same scale and not the server's Unix seconds.
    if (TimeSpan(DateTime::Now().Ticks()).TotalSeconds() < _refineryAdCooldownExpirationTime) return;
    _refineryAdsWatched = 0;
    _refineryAdCooldownEndTime = 0;
    _refineryAdCooldownExpirationTime = 0;
    Save(true);
}

void GameSave::AddDeferredSingleResourceOffer(Qivra::Storage::Objects::SingleResourceOfferStorageObject offer) {
    _deferredSingleResourceOffers.push_back(std::move(offer));
}

// Removes the first offer of the type only; further ones stay, and a type that is not in the list
// changes nothing.
void GameSave::RemoveDefferedSingleResourceOffer(SpecialOfferType offerType) {
    const auto offer = std::ranges::find(_deferredSingleResourceOffers, offerType,
                                         &Qivra::Storage::Objects::SingleResourceOfferStorageObject::Type);
    if (offer != _deferredSingleResourceOffers.end()) _deferredSingleResourceOffers.erase(offer);
}

void GameSave::SimpleMapSecretEpochUpdate(std::int64_t epoch) {
    _simpleMapSecretEpoch = epoch;
    Save(true);
}

void GameSave::SimpleMapSecretClaimed(ResourceType resourceType) {
    // Claims are appended without a check for duplicates; SecretClaimed asks only whether the type
    // is present.
    _simpleMapSecretsClaimed.push_back(resourceType);
    Save(true);
}

bool GameSave::SecretClaimed(ResourceType resourceType) const {
    return Holds(_simpleMapSecretsClaimed, resourceType);
}
