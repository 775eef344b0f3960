/*
 * Stores the state of one season event and starts it afresh, either for a new day or for a new
 * event. The `Describe` methods give each field its stored key and, for some numbers, a lower
 * bound. `ResetActivities` ends a day: it reports, sets the next midnight and empties the activity
 * list. `CleanSave` runs that same step as part of clearing the whole record.
 */
#include "persistence/records/season_event_save.h"

#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "persistence/stored_values.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"

void ShopItemsSave::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amountLeft).AtLeast(-1);
}

void PassRewardsSave::Describe(Fields& fields) {
    fields("k", key);
    fields("t", taken);
    fields("l", level).AtLeast(0);
    fields("a", amount).AtLeast(0);
}

void SeasonActivityProgressSave::Describe(Fields& fields) {
    fields("k", key);
    fields("p", progress).AtLeast(0);
    fields("pr", premium);
}

void SeasonEventSave::AttributeOrEffectSave::Describe(Fields& fields) {
    fields("buffKey", buffKey);
    fields("buffFinishEpoch", buffFinishEpoch);
}

void SeasonEventSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("ek", _currentEventKey);
    fields("b", _playerBuffs);
    fields("bk", _buffKey);
    fields("be", _buffEpochFinish);
    fields("p", _isPremium);
    fields("r", _progress).AtLeast(0);
    fields("si", _shopItems);
    fields("prf", _freeRewards);
    fields("prp", _premiumRewards);
    fields("gp", _isGrandRewardTaken);
    fields("ap", _activityProgress);
    fields("me", _midnightEpoch);
    // The bound is -1 and not 0 because `CleanSave` stores -1 here.
    fields("lv", _lastLevel).AtLeast(-1);
    fields("a", _eventStartingPopupShown);
    fields("c", _eventStartedPopupShown);
    fields("d", _eventEndedPopupShown);
    fields("e", _eventInfoPopupShown);
    fields("ls", _lastScreenLevel).AtLeast(0);
    fields("f", _isGolden);
    fields("fe", _eventFinishEpoch);
}

void SeasonEventSave::Migrate(std::string_view) {
    // 1.0.1: "me", the midnight epoch, starts again at -1 (none yet).
    if (SavedBefore("1.0.1")) _midnightEpoch = -1;
}

// Searches in order and takes the first match. The -1 for an absent key equals the mark of an
// unlimited item, so callers can't tell the two apart.
int SeasonEventSave::GetShopAmountLeft(const std::string& key) const {
    for (const auto& item : _shopItems) {
        if (item->key == key) return item->amountLeft;
    }
    return -1;
}

void SeasonEventSave::AddTotal(int amount) {
    Increase(_progress, amount);
    Save(true);
}

void SeasonEventSave::ResetActivities() {
    // Comes before the clearing below, after which the day's progress is gone.
    Analytics::AnalyticsTracker::TrackSeasonEventActivityProgress();
    const std::int64_t now = GameManager::I->ServerEpochTime();
    // The remaining time comes in ticks and is divided down to whole seconds to match `now`: with
    // one hour left, the result is `now` + 3600.
    _midnightEpoch = now + GameManager::I->TicksTillMidnightFromEpoch(now) / TimeSpan::TICKS_PER_SECOND;
    _activityProgress.clear();
    Save(true);
}

void SeasonEventSave::CleanSave() {
    _currentEventKey.clear();
    _shopItems.clear();
    _buffKey.clear();
    _isPremium = _isGolden = false;
    _buffEpochFinish = -1;
    _progress = 0;
    _freeRewards.clear();
    _premiumRewards.clear();
    _isGrandRewardTaken = false;
    ResetActivities();
    _playerBuffs.clear();
    _lastLevel = -1;
    // The info popup flag is left out on purpose, as it holds for the player and not for one
    // event.
    _eventStartingPopupShown = _eventStartedPopupShown = _eventEndedPopupShown = false;
    _lastScreenLevel = 0;
    _eventFinishEpoch = -1;
    Save(true);
}
