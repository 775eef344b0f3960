/*
 * Turns game events into progress on the current card's activities and pays their points when they
 * are completed. The constructor subscribes to the global events and OnLevelLoaded to those of the
 * home level; apart from completion and level loading, the handlers lead to ProgressDailyActivity.
 * An entry goes from Active to ProgressReached by progress, and to Completed by the completion
 * event. SetActivityReferences has to be called for each new card, and until the first call events
 * change nothing. The entries are shared with the save, so a change made here is a change of the
 * record.
 */
#include "daily/activities/daily_activity_progress_tracker.h"

#include "daily/activities/daily_activity_manager.h"
#include "engine/core/text.h"
#include "home/level/home_level.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/resource_info.h"
#include "shell/events/event_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace Qivra::DailyActivities {

namespace {

DailyActivitySave& Save() {
    return *SaveManager::I->DailyActivity();
}

}  // namespace

// Each handler is added with this object as its owner, which is how Unsubscribe finds it again. An
// event added here needs its removal there.
DailyActivityProgressTracker::DailyActivityProgressTracker() {
    auto& events = EventManager::Events;
    using enum DailyActivityType;
    events.OnResourceFarmed.Add(this, [this](int amount) { ProgressDailyActivity(FarmResources, amount); });
    events.OnEnemyKilled.Add(this, [this] { ProgressDailyActivity(KillMonsters, 1); });
    events.OnRefineryCollect.Add(this, [this](RefineryType type, int amount) {
        // Trader refineries are left out here because they count as selling, and they do so on
        // insertion, not on collection.
        if (!IsTraderRefinery(type)) ProgressDailyActivity(RefineResources, amount);
    });
    events.OnQuestClaimed.Add(this, [this](int) { ProgressDailyActivity(FinishQuests, 1); });
    events.OnChallengeCompleted.Add(this, [this] { ProgressDailyActivity(CompleteChallenge, 1); });
    // A skipped challenge counts just like a completed one.
    events.OnChallengeSkipped.Add(this, [this] { ProgressDailyActivity(CompleteChallenge, 1); });
    events.OnTileUnlocked.Add(this, [this] { ProgressDailyActivity(OpenTile, 1); });
    events.OnRefineryInsert.Add(this, [this](RefineryType type, int amount) {
        if (IsTraderRefinery(type)) ProgressDailyActivity(SellResources, amount);
    });
    events.OnActivityComplete.Add(this, &DailyActivityProgressTracker::OnActivityComplete);
    events.LevelLoaded.Add(this, &DailyActivityProgressTracker::OnLevelLoaded);
}

// The handlers hold a bare pointer to this object, so they have to be gone before it is.
DailyActivityProgressTracker::~DailyActivityProgressTracker() {
    Unsubscribe();
}

void DailyActivityProgressTracker::Unsubscribe() {
    auto& events = EventManager::Events;
    // The loop takes the events that share one type, those without arguments; the others differ in
    // type and are removed one by one.
    for (auto* event : {&events.OnEnemyKilled, &events.OnChallengeCompleted, &events.OnChallengeSkipped,
                        &events.OnTileUnlocked, &events.LevelLoaded}) {
        event->RemoveOwner(this);
    }
    events.OnResourceFarmed.RemoveOwner(this);
    events.OnRefineryCollect.RemoveOwner(this);
    events.OnQuestClaimed.RemoveOwner(this);
    events.OnRefineryInsert.RemoveOwner(this);
    events.OnActivityComplete.RemoveOwner(this);
    // The home events were subscribed to only if a home level has been loaded.
    if (!_homeLevel) return;
    HomeLevel& home = *_homeLevel;
    for (auto* event : {&home.OnHomeTileBuild}) event->RemoveOwner(this);
    home.OnHomeItemBuild.RemoveOwner(this);
    home.OnHomeResourceUpgrade.RemoveOwner(this);
    home.OnHomeSlaveUpgradeTool.RemoveOwner(this);
    home.OnHomeSlaveUpgradeCapacity.RemoveOwner(this);
    home.OnHomeSlaveUpgradeRange.RemoveOwner(this);
    home.OnHomeRefineryUpgradeProduction.RemoveOwner(this);
    home.OnHomeRefineryUpgradeConversion.RemoveOwner(this);
    home.OnResourceCollect.RemoveOwner(this);
}

void DailyActivityProgressTracker::OnLevelLoaded() {
    if (const Ref<HomeLevel> home = HomeLevel::Current()) _homeLevel = home;
    if (!_homeLevel) return;
    HomeLevel& home = *_homeLevel;
    using enum DailyActivityType;
    home.OnHomeTileBuild.Add(this, [this] { ProgressDailyActivity(BuildBuilding, 1); });
    home.OnHomeItemBuild.Add(this, [this](auto) { ProgressDailyActivity(BuildBuilding, 1); });
    // Every kind of upgrade counts as one step, whatever was upgraded.
    home.OnHomeResourceUpgrade.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    home.OnHomeSlaveUpgradeTool.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    home.OnHomeSlaveUpgradeCapacity.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    home.OnHomeSlaveUpgradeRange.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    home.OnHomeRefineryUpgradeProduction.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    home.OnHomeRefineryUpgradeConversion.Add(this, [this](auto) { ProgressDailyActivity(UpgradeBuilding, 1); });
    // Counts the amount, not the event: collecting 5 units adds 5.
    home.OnResourceCollect.Add(
        this, [this](const ResourceInfo& info) { ProgressDailyActivity(CollectWorkerResources, info.amount); });
}

// Pairs the card's activities with the saved entries by id and files both under the activity's
// type. The save therefore has to hold this card already. Entries without a matching activity are
// skipped and can make no progress.
void DailyActivityProgressTracker::SetActivityReferences(const DailyActivityStampCardEntity& card) {
    // Replaces the old cache with an empty one. From now on the optional has a value, which the
    // handlers take as the sign that a card was set.
    _activityCache.emplace();
    _activitySaveCache.clear();
    const auto& saved = Save().StampCard();
    if (!saved) return;
    for (const Shared<::DailyActivities::DailyActivitySaveEntity>& entry : saved->activities) {
        if (!entry) continue;
        const auto found = std::ranges::find(card.DailyActivityEntities, entry->id, &DailyActivityEntity::Id);
        if (found == card.DailyActivityEntities.end()) continue;
        // A second activity of a type is skipped before it reaches the other map, so both maps
        // keep the same keys.
        if (!_activityCache->emplace(found->Type, *found).second) continue;
        _activitySaveCache.emplace(found->Type, entry);
    }
}

int DailyActivityProgressTracker::GetActivityProgress(DailyActivityType type) const {
    const auto found = _activitySaveCache.find(type);
    return found == _activitySaveCache.end() ? 0 : found->second->progress;
}

// A type that is not on the card reads as Completed, so it never looks active or ready to claim.
DailyActivityProgressStatus DailyActivityProgressTracker::GetActivityProgressStatus(DailyActivityType type) const {
    const auto found = _activitySaveCache.find(type);
    return found == _activitySaveCache.end() ? DailyActivityProgressStatus::Completed : found->second->status;
}

// Progress is not cut off at the requirement: with 45 of 50 done, an amount of 10 gives 55 and the
// status ProgressReached. Later events of that type then stop at the status check, so the dot is
// raised once.
void DailyActivityProgressTracker::ProgressDailyActivity(DailyActivityType type, int amount) {
    const auto& saved = Save().StampCard();
    if (!saved || IsBlank(saved->id) || !_activityCache) return;
    const auto entity = _activityCache->find(type);
    const auto entry = _activitySaveCache.find(type);
    if (entity == _activityCache->end() || entry == _activitySaveCache.end()) return;
    ::DailyActivities::DailyActivitySaveEntity& state = *entry->second;
    if (state.status != DailyActivityProgressStatus::Active) return;
    state.progress += amount;
    if (state.progress >= entity->second.RequirementAmount) {
        state.status = DailyActivityProgressStatus::ProgressReached;
        if (BreadcrumbManager::I) {
            BreadcrumbManager::I->Increment(std::string(::DailyActivities::DailyActivityManager::BreadcrumbRoot) + "." +
                                            state.id);
        }
    }
    Save().Save(true);
}

// Doesn't test the status, so whoever raises the event must do so once, for a reached activity;
// the manager's GetUnclaimedPoints picks out such entries first.
void DailyActivityProgressTracker::OnActivityComplete(DailyActivityType type) {
    if (!_activityCache) return;
    const auto entity = _activityCache->find(type);
    const auto entry = _activitySaveCache.find(type);
    if (entity == _activityCache->end() || entry == _activitySaveCache.end()) return;
    entry->second->status = DailyActivityProgressStatus::Completed;
    DailyActivitySave& save = Save();
    save.SetPoints(save.Points() + entity->second.RewardAmount);
    // Raised after the status and points are set, so listeners find the new total: 30 points and a
    // reward of 20 read as 50.
    EventManager::Events.OnActivityCompleted.Raise();
    save.Save(true);
}

}  // namespace Qivra::DailyActivities
