/*
 * Turns what the player does into event coins, up to a cap for each activity, and clears the day's
 * progress at UTC midnight. The listener translates world events into an activity type and an
 * amount and hands them to `SeasonEventManager`, which forwards them to `ProgressActivity`; the
 * credited coins go back to the manager through `AddTotal`. Progress lives in the shared season
 * save, so `Initialize` must supply that save and the event before anything can be credited.
 */
#include "season_events/manager/season_event_activity_manager.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "persistence/records/season_event_save.h"
#include "refining/refineries/refinery_type.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/ui/season_event_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace {

std::int64_t Now() {
    return GameManager::I->ServerEpochTime();
}

/// The next 00:00 UTC after a moment.
std::int64_t MidnightAfter(std::int64_t epoch) {
    // Strictly later than the moment given: 100000 gives 172800, and 86400, itself a midnight,
    // gives 172800 too.
    return (static_cast<std::int64_t>(epoch) / 86400 + 1) * 86400;
}

/// The sheet's name, which inline sprite tags use, from its address.
std::string SheetName(const std::string& spriteName) {
    const std::size_t slash = spriteName.rfind('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

}  // namespace

void SeasonEventActivityManager::Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData) {
    _seasonSave = std::move(seasonSave);
    _currentEventData = std::move(eventData);
    // Without an event no timer runs and `ProgressActivity` refuses every call. With one, the save
    // must not be null, since the timer reads it at once.
    if (_currentEventData) _timerProcess.Run(ResetTimer(Now()));
}

Routine SeasonEventActivityManager::ResetTimer(std::int64_t startTime) {
    // -1 marks a save that has no reset time yet. It gets the coming midnight, so a new event does
    // not start with a reset.
    if (_seasonSave->MidnightEpoch() == -1) {
        _seasonSave->SetMidnightEpoch(MidnightAfter(startTime));
        _seasonSave->Save(true);
    }
    while (true) {
        const std::int64_t now = Now();
        // The check comes before the first wait, so a midnight that passed while the game was
        // closed is handled at once. A server time of 0 means that the time is not known and must
        // not count. `ResetActivities` has to move the stored midnight on, or this condition would
        // hold again at the next step.
        if (now > 0 && now >= _seasonSave->MidnightEpoch()) ResetActivities();
        co_yield Wait::UnscaledSeconds(_timerStep);
    }
}

void SeasonEventActivityManager::ResetActivities() {
    _seasonSave->ResetActivities();
}

bool SeasonEventActivityManager::IsPremium() const {
    return _seasonSave && _seasonSave->IsPremium();
}

bool SeasonEventActivityManager::IsGolden() const {
    return _seasonSave && _seasonSave->IsGolden();
}

bool SeasonEventActivityManager::ProgressActivity(SeasonEventDailyActivityType type, int summaryAmount,
                                                  Ref<Transform> resourceFlyPivot) {
    if (_manager.EventStatus() != SeasonEventStatusType::Active || !SeasonEventButton::IsButtonEnabled()) return false;
    if (!_currentEventData || !_seasonSave) return false;
    const auto& activities = _currentEventData->Activities();
    const auto activity = std::ranges::find(activities, type, &EventActivity::type);
    if (activity == activities.end()) return false;

    const bool golden = IsGolden();
    // The golden pass, not the premium one, selects the premium reward and cap. Progress is kept
    // when the pass changes: 20 of a free cap of 20 leaves room for 20 more under a golden cap of
    // 40.
    const int unit = golden ? activity->premiumRewardForOneCompleted : activity->rewardForOneCompleted;
    const int cap = std::max(0, golden ? activity->necessaryAmountPremium : activity->necessaryAmountFree);
    // An amount of 0 or less counts as one completion.
    int amount = unit * std::max(1, summaryAmount);
    auto& records = _seasonSave->ActivityProgress();
    const auto record = std::ranges::find(records, activity->activitiyNameKey, [](const auto& r) { return r->key; });
    if (record != records.end()) {
        if ((*record)->progress >= cap) return false;
        // The last credit is cut to what is left: with 5 a completion, 3 completions, a cap of 20
        // and 12 done, 15 becomes 8. The test above keeps the remainder positive.
        amount = std::min(amount, cap - (*record)->progress);
        (*record)->progress += amount;
    } else {
        amount = std::min(amount, cap);
        records.push_back(MakeShared<SeasonActivityProgressSave>(
            SeasonActivityProgressSave{.key = activity->activitiyNameKey, .progress = amount, .premium = golden}));
    }
    // A cap of 0 credits nothing; the record still stands for the day.
    if (amount <= 0) {
        // A reward of 0 for a completion ends here as well.
        _seasonSave->Save(true);
        return false;
    }
    // Progress is already recorded, so whoever reacts to the event that `AddTotal` raises sees the
    // new value.
    _manager.AddTotal(amount);
    ShowFeedback(amount, resourceFlyPivot);
    return true;
}

void SeasonEventActivityManager::ShowFeedback(int amount, Ref<Transform> resourceFlyPivot) {
    const std::string spriteName = _currentEventData->ResourceIconSpriteName();
    // The sprite may arrive after this function has returned, so the callback holds copies of the
    // name and amount and looks up the level and player only when it runs.
    AssetManager::LoadSpriteAsset(spriteName + "Overlay.asset",
                                  {this, [spriteName, amount](Asset<SpriteAsset>) {
                                       const Ref<Level> level = LevelManager::CurrentLevel;
                                       if (!level || !level->GetPlayer()) return;
                                       const Ref<Transform> player = level->GetPlayer()->GetTransform();
                                       level->SpawnWorldPopup(Format("<color=#00FFFF>+{0}</color>", amount) +
                                                                  Labels::SpriteTag(SheetName(spriteName) + "Overlay"),
                                                              player->Position() + player->Up(),
                                                              {.rotation = CameraManager::I->WorldCameraRotation()});
                                   }});
    // The coins are already in the balance at this point, hence `true` for
    // `subtractAmountOnStart`.
    if (resourceFlyPivot) _manager.ResourceFly(ResourceType::EventCoin, resourceFlyPivot->Position(), amount, true);
}

void SeasonEventActivityListener::Subscribe() {
    // Every subscription is made under `this` as owner, because `Unsubscribe` cannot name the
    // lambdas again; an event added here needs its `RemoveOwner` there. Trader refineries and lost
    // boss fights earn nothing.
    auto& events = EventManager::Events;
    events.OnResourceFarmed.Add(this, [this](int amount) { Progress(SeasonEventDailyActivityType::Farm, amount); });
    events.OnEnemyKilled.Add(this, [this] { Progress(SeasonEventDailyActivityType::Kill, 1); });
    events.OnRefineryCollect.Add(this, [this](RefineryType type, int amount) {
        if (!IsTraderRefinery(type)) Progress(SeasonEventDailyActivityType::Refine, amount);
    });
    events.OnQuestClaimed.Add(this, [this](int) { Progress(SeasonEventDailyActivityType::Quest, 1); });
    events.OnChallengeCompleted.Add(this, [this] { Progress(SeasonEventDailyActivityType::Challenge, 1); });
    events.OnConstructionComplete.Add(this, [this] { Progress(SeasonEventDailyActivityType::Construction, 1); });
    events.OnBossFightEnded.Add(this, [this](bool beaten) {
        if (beaten) Progress(SeasonEventDailyActivityType::Boss, 1);
    });
}

void SeasonEventActivityListener::Unsubscribe() {
    auto& events = EventManager::Events;
    events.OnResourceFarmed.RemoveOwner(this);
    events.OnEnemyKilled.RemoveOwner(this);
    events.OnRefineryCollect.RemoveOwner(this);
    events.OnQuestClaimed.RemoveOwner(this);
    events.OnChallengeCompleted.RemoveOwner(this);
    events.OnConstructionComplete.RemoveOwner(this);
    events.OnBossFightEnded.RemoveOwner(this);
}

void SeasonEventActivityListener::Progress(SeasonEventDailyActivityType type, int amount) {
    _manager.ProgressActivity(type, amount);
}
