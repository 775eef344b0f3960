/*
 * Works out the season pass level from the collected currency, keeps a record of each reward that
 * a reached level unlocks, and pays rewards out on request. ChangeLevel makes the records through
 * AddUnlockedReward; CollectPassReward then checks a claim, hands it to Grant and closes the
 * record with TakePassReward. Records live in the season save and reward definitions in the event
 * data, so Initialize has to supply both before levels, claims or purchases can work. Chest spins
 * and tool upgrades leave this path after Grant, and their records stay untaken until the popups
 * finish.
 */
#include "season_events/manager/season_event_pass_manager.h"

#include <algorithm>
#include <cmath>

#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_reward_candidates.h"
#include "season_events/popups/season_event_chest_spin_popup.h"
#include "season_events/popups/season_event_upgrade_tool_popup.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

namespace {

constexpr int CHEST_SPIN_ORDER = 41;

/// What a Resource reward pays, whatever its configured amount.
constexpr int RESOURCE_REWARD_AMOUNT = 500;

// Null while no breadcrumb manager exists, so callers test it; records are still made and taken
// then, only without touching the dots.
BreadcrumbManager* Dots() {
    return BreadcrumbManager::I.Get();
}

}  // namespace

void SeasonEventPassManager::Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData) {
    _seasonSave = std::move(seasonSave);
    _currentEventData = std::move(eventData);
}

int SeasonEventPassManager::TotalMainLevels() const {
    return _currentEventData ? _currentEventData->totalMainLevelsAmount : 0;
}

// Integer division drops the started level: with 100 per level, a progress of 250 gives level 2.
// The guard also keeps a configured 0 from dividing by zero, and negative progress counts as 0.
int SeasonEventPassManager::CurrentLevel() const {
    if (!_seasonSave || !_currentEventData || _currentEventData->resourcesForLevel <= 0) return 0;
    return std::max(0, _seasonSave->Progress()) / _currentEventData->resourcesForLevel;
}

// The raw progress, not clamped at 0 as CurrentLevel does.
int SeasonEventPassManager::TotalAmount() const {
    return _seasonSave ? _seasonSave->Progress() : 0;
}

const EventReward* SeasonEventPassManager::GetPassReward(bool premium, int level) const {
    if (!_currentEventData || level < 0) return nullptr;
    const auto& track = premium ? _currentEventData->PremiumRewards() : _currentEventData->FreeRewards();
    // Overlevels share the position right after the main levels: with 30 main levels, levels 30,
    // 31 and 45 all read position 30. A track therefore needs 31 entries to pay overlevels; with
    // only 30, they get null.
    const int position = std::min(level, TotalMainLevels());
    if (position < 0 || position >= std::ssize(track)) return nullptr;
    return &track[static_cast<std::size_t>(position)];
}

// Searches the premium track first, so a key present in both tracks yields the premium definition.
// The pointer leads into the event data and lasts no longer than its reward lists stay unchanged.
const EventReward* SeasonEventPassManager::GetPassRewardByKey(const std::string& key) const {
    if (!_currentEventData) return nullptr;
    for (const auto* track : {&_currentEventData->PremiumRewards(), &_currentEventData->FreeRewards()}) {
        const auto found = std::ranges::find(*track, key, &EventReward::ItemKey);
        if (found != track->end()) return &*found;
    }
    return nullptr;
}

// Returns the lowest position that holds the type, with the free track winning a tie at the same
// position. The loop includes TotalMainLevels itself, so the overlevel reward is found too.
const EventReward* SeasonEventPassManager::GetSpecialTypePassReward(SeasonEventRewardType type) const {
    for (int position = 0; position <= TotalMainLevels(); ++position) {
        for (const bool premium : {false, true}) {
            const EventReward* reward = GetPassReward(premium, position);
            if (reward && reward->type == type) return reward;
        }
    }
    return nullptr;
}

// Dereferences the save without a test, so callers must have made sure that there is one. The
// reference is to the save's own list: adding to it changes what gets saved.
std::vector<Shared<PassRewardsSave>>& SeasonEventPassManager::Track(bool premium) const {
    return premium ? _seasonSave->PremiumRewards() : _seasonSave->FreeRewards();
}

// Key and level are both needed: every overlevel of a track resolves to the same reward, so levels
// 31 and 32 can have records with the same key.
Shared<PassRewardsSave> SeasonEventPassManager::FindRecord(bool premium, const std::string& key, int level) const {
    for (const auto& record : Track(premium)) {
        if (record->key == key && record->level == level) return record;
    }
    return nullptr;
}

int SeasonEventPassManager::GetAmountOnPassReward(const std::string& rewardKey, int level, bool isPremium) const {
    const auto record = FindRecord(isPremium, rewardKey, level);
    return record ? record->amount : -1;
}

// Increment and Decrement must get the same path, so both build it here. With 30 main levels, a
// premium reward "gem" gives "SeasonEvent.Pass.gemTrue" at level 5 and
// "SeasonEvent.Pass.Overlevel.True.gem32" at level 32; the level is part of the path only for
// overlevels, where the key repeats.
std::string SeasonEventPassManager::DotPath(const std::string& key, bool premium, int level) const {
    const char* track = premium ? "True" : "False";
    if (level < TotalMainLevels()) return "SeasonEvent.Pass." + key + track;
    return Format("SeasonEvent.Pass.Overlevel.{0}.{1}{2}", track, key, level);
}

void SeasonEventPassManager::AddUnlockedReward(const std::string& key, bool premium, int level, int amountOnUnlock) {
    // Makes repeated calls harmless: ChangeLevel revisits the last level and CollectPassReward
    // calls this for rewards that mostly have a record already. The first amount stays fixed, and
    // the dot is not counted twice.
    if (FindRecord(premium, key, level)) return;
    auto record = MakeShared<PassRewardsSave>(PassRewardsSave{.key = key, .level = level, .amount = amountOnUnlock});
    BreadcrumbManager* dots = Dots();
    // Without the premium pass, a premium reward still gets its record but raises no dot.
    if (dots && (!premium || _seasonSave->IsPremium())) dots->Increment(DotPath(key, premium, level));
    Track(premium).push_back(std::move(record));
    _seasonSave->Save(true);
}

int SeasonEventPassManager::SetupAmounOnUnlock(const EventReward& reward, bool) {
    if (reward.type == SeasonEventRewardType::Resource) return RESOURCE_REWARD_AMOUNT;
    // Fractions are cut, not rounded: 2.9 becomes 2.
    return static_cast<int>(std::trunc(reward.amount));
}

void SeasonEventPassManager::ChangeLevel() {
    if (!_seasonSave || !_currentEventData) return;
    const int level = CurrentLevel();
    // -1 marks a save whose level was never set; it is moved to 0 even when no level has been
    // reached yet.
    if (_seasonSave->LastLevel() == -1) {
        _seasonSave->SetLastLevel(0);
        _seasonSave->Save(true);
    }
    if (_seasonSave->LastLevel() >= level) return;
    // Starts at the last level itself, not the one after it, so that position 0 is unlocked along
    // with the first level gained: going from 0 to 3 visits 0, 1, 2 and 3. Later calls visit their
    // starting level again, where AddUnlockedReward finds the existing records.
    for (int unlocked = std::max(0, _seasonSave->LastLevel()); unlocked <= level; ++unlocked) {
        for (const bool premium : {true, false}) {
            // A position that the track lacks has nothing to unlock; its cell stays empty.
            if (const EventReward* reward = GetPassReward(premium, unlocked)) {
                AddUnlockedReward(reward->ItemKey(), premium, unlocked, SetupAmounOnUnlock(*reward, premium));
            }
        }
    }
    // Set only after the loop: if the game stops halfway, the next call goes through the same
    // levels again and fills in just the missing records.
    _seasonSave->SetLastLevel(level);
    _seasonSave->Save(true);
    Analytics::AnalyticsTracker::TrackSeasonEventLevelUp();
    EventManager::Events.OnSeasonChangeLevel.Raise();
}

void SeasonEventPassManager::CollectPassReward(const std::string& requestedKey, bool premium, int requestedLevel) {
    if (!_seasonSave || !_currentEventData) return;
    std::string key = requestedKey;
    int level = requestedLevel;
    const EventReward* reward = nullptr;
    // Runs at most twice. With 30 main levels and current level 32, a claim for level 33 fails the
    // level check, moves to the oldest untaken overlevel record, say 30, and passes on the second
    // round.
    for (bool redirected = false;; redirected = true) {
        const EventReward* ofLevel = GetPassReward(premium, level);
        // If the level's own reward has another key than the one asked for, the key decides and
        // the definition is looked up across both tracks.
        reward = ofLevel && ofLevel->ItemKey() == key ? ofLevel : GetPassRewardByKey(key);
        if (!reward) return;
        if (level <= CurrentLevel()) break;
        // A card of an overlevel not reached yet stands for the oldest untaken overlevel; redirected once only, so that
        // a record above the level (after a remote change of the currency per level) cannot loop.
        if (redirected) return;
        const auto& track = Track(premium);
        // Records are appended as they are made, so the first match is the oldest.
        const auto oldest = std::ranges::find_if(
            track, [&](const auto& record) { return record->level >= TotalMainLevels() && !record->taken; });
        if (oldest == track.end()) return;
        key = (*oldest)->key;
        level = (*oldest)->level;
    }
    const auto& track = Track(premium);
    // Tests the level alone, not the key: one taken record closes the level for that track, even
    // if the claim names a different reward.
    if (std::ranges::any_of(track, [&](const auto& record) { return record->level == level && record->taken; })) return;
    // Without a record yet, the amount is the one that unlocking fixes.
    const auto record = FindRecord(premium, key, level);
    const int amount = record ? record->amount : SetupAmounOnUnlock(*reward, premium);
    Grant(*reward, premium, level, amount);
    // Guarantees a record for TakePassReward, or later the popup, to mark; it does nothing if one
    // exists.
    AddUnlockedReward(key, premium, level, amount);
    if (reward->type != SeasonEventRewardType::SpinChest && reward->type != SeasonEventRewardType::UpgradeTool) {
        TakePassReward(key, premium, level);
    }
}

// Reports nothing back: for rewards without a popup, the caller marks the record taken even if a
// case found nothing to give, such as no unowned skin or no player in the level.
void SeasonEventPassManager::Grant(const EventReward& reward, bool premium, int level, int amount) {
    using enum SeasonEventRewardType;
    SaveManager& saves = *SaveManager::I;
    switch (reward.type) {
        case Resource:
            saves.Resources()->AddResource(reward.resourceType, amount, {.save = true, .addToTotal = true});
            break;
        case Tickets: saves.Game()->AddTickets(amount, false); break;
        case Skin:
            if (const auto skin = SeasonRewardCandidates::FirstUnownedSkin(SeasonRewardCandidates::Split(reward.key))) {
                saves.Skins()->UnlockCharacter(*SeasonRewardCandidates::SkinName(*skin), false, true);
            }
            break;
        case Pets:
            if (const auto pet = SeasonRewardCandidates::FirstUnownedPet(SeasonRewardCandidates::Split(reward.key))) {
                saves.GetPetSave()->UnlockPet(*pet, false);
            }
            break;
        case Building: GrantBuilding(reward, amount); break;
        case SpinChest: {
            // The popup takes the reward when its won card is granted.
            const std::string key = reward.ItemKey();
            // The callback captures copies only, so it stays valid if the popup loads after this
            // call has returned and `reward` is gone.
            GameUI::I->popPopUpManager->OpenPopUp(
                PopUpType::SeasonEventRewardChestSpinPopup, {},
                PopUpManager::OnLoaded::Unowned([amount, level, key, premium](Ref<PopUp> popUp) {
                    popUp.As<SeasonEventRewardChestSpinPopup>()->Setup(amount, level, key, premium);
                }),
                false, CHEST_SPIN_ORDER);
            break;
        }
        case UpgradeTool: {
            // The popup takes the reward when its upgrade is chosen.
            SeasonEventRewardParameters parameters{
                .RewardKey = reward.ItemKey(), .RewardLevel = level, .IsPremium = premium};
            GameUI::I->popPopUpManager->AddPopUpToSequence(
                PopUpType::SeasonEventUpgradeToolPopup, PopUpManager::DEFAULT_DELAY,
                PopUpManager::OnLoaded::Unowned([parameters](Ref<PopUp> popUp) {
                    popUp.As<SeasonEventUpgradeToolPopup>()->OnPreOpen(parameters);
                }));
            break;
        }
        case GoldenTools:
            if (LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetPlayer()) {
                LevelManager::CurrentLevel->GetPlayer()->GetPlayerInventory()->EnableGoldenTools(
                    static_cast<float>(amount), true);
            }
            break;
        case Attribute:
        case Effect: GivePassBuff(reward); break;
        case None: break;
    }
}

/// The first building that the reward names: owned already, it gains `amount` more to place.
void SeasonEventPassManager::GrantBuilding(const EventReward& reward, int amount) {
    const auto buildings = SeasonRewardCandidates::Split(reward.key);
    if (buildings.empty()) return;
    HomeSave& home = *SaveManager::I->Home();
    if (home.GetOwnedItem(buildings.front())) {
        home.AddItemAdditionalSupply(buildings.front(), amount);
    } else {
        home.AddOwnedItem(buildings.front(), false);
        home.Save(true);
    }
}

// Marks before raising, so listeners that ask PassRewardTaken already see the reward as taken.
void SeasonEventPassManager::TakePassReward(const std::string& key, bool premium, int level) {
    if (!_seasonSave) return;
    for (const auto& record : Track(premium)) {
        if (record->level == level && record->key == key) record->taken = true;
    }
    if (BreadcrumbManager* dots = Dots()) dots->Decrement(DotPath(key, premium, level));
    EventManager::Events.OnCollectSeasonPassReward.Raise();
    EventManager::Events.OnPassRewardTaken.Raise(level, premium);
    _seasonSave->Save(true);
}

bool SeasonEventPassManager::PassRewardTaken(int level, bool isPremium, const std::string& key) const {
    if (!_seasonSave) return false;
    for (const auto& record : Track(isPremium)) {
        if (record->level == level && record->key == key) return record->taken;
    }
    return false;
}

// Empty when nothing of that level has been taken.
std::string SeasonEventPassManager::GetTakenRewardKey(int level, bool premium) const {
    if (!_seasonSave) return "";
    for (const auto& record : Track(premium)) {
        if (record->level == level && record->taken) return record->key;
    }
    return "";
}

std::pair<bool, int> SeasonEventPassManager::AreOverlevelRewardsUncollected(bool premium) const {
    if (!_seasonSave) return {false, 0};
    const auto& track = Track(premium);
    // Premium overlevels are reported only once the premium track holds at least as many records
    // as there are main levels.
    if (premium && std::ssize(track) < TotalMainLevels()) return {false, 0};
    const int count = static_cast<int>(std::ranges::count_if(
        track, [&](const auto& record) { return record->level >= TotalMainLevels() && !record->taken; }));
    return {count > 0, count};
}

std::pair<std::string, bool> SeasonEventPassManager::GetAvailablePassReward(const EventReward& reward,
                                                                            bool isTaken) const {
    return SeasonRewardCandidates::Available(reward.type, reward.key, isTaken);
}

void SeasonEventPassManager::BuyPremium() {
    _seasonSave->SetIsPremium(true);
    _seasonSave->Save(true);
    EventManager::Events.OnSeasonLevelUp.Raise();
}

void SeasonEventPassManager::BuyGolden() {
    _seasonSave->SetIsPremium(true);
    _seasonSave->SetIsGolden(true);
    _seasonSave->Save(true);
    // The flags are set before the currency is added, so premium rewards unlocked by the added
    // levels already count as owned and raise their dots.
    _seasonSave->ResetActivities();
    // Adds exactly ten levels' worth and keeps the started level: at 100 per level, 250 becomes
    // 1250, so level 2 becomes 12.
    _manager.AddTotal(_currentEventData->resourcesForLevel * SeasonEventManager::GoldenAdditionalLevels);
}
