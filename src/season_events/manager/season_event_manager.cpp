/*
 * Starts the season event of the moment and passes requests on to the helpers for its pass, shop,
 * activities, offer and player modifier. `Initialize` has to come first: it takes the season save,
 * asks the catalogue for the event, keeps or cleans the stored progress, and only then starts the
 * helpers. Credit enters through `ProgressActivity` and returns through `AddTotal`, which raises
 * the event that leads to `ChangeLevel`. `CheckCurrentState` moves the status on by the server
 * clock, and `OnDeactivated` ends the subscriptions and timers.
 */
#include "season_events/manager/season_event_manager.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "season_events/catalogue/season_events_data.h"
#include "season_events/manager/season_event_activity_manager.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/manager/season_event_player_modifier.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/manager/season_reward_candidates.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/fly_animators.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonEventManager);

namespace {

constexpr char DEFAULT_CHARACTER_ADDRESS[] = "Characters/CharacterKitsune.asset";

std::int64_t Now() {
    return GameManager::I->ServerEpochTime();
}

}  // namespace

void SeasonActivityInfo::Describe(Fields& fields) {
    fields("activityType", activityType);
    fields("activitySprite", activitySprite);
    fields("activityDescriptionKey", activityDescriptionKey);
}

// The helpers receive `*this` while the manager is still being built, so their constructors should
// do no more than keep the reference. The save and the event reach them later, from `Initialize`.
SeasonEventManager::SeasonEventManager()
    : _seasonEventModifier(MakeShared<SeasonEventPlayerModifier>(*this)),
      _activityManager(MakeShared<SeasonEventActivityManager>(*this)),
      _shopManager(MakeShared<SeasonEventShopManager>()),
      _passManager(MakeShared<SeasonEventPassManager>(*this)),
      _limitedOfferManager(MakeShared<SeasonEventLimitedOfferManager>(*this)),
      _activityListener(MakeShared<SeasonEventActivityListener>(*this)) {}

SeasonEventManager::~SeasonEventManager() = default;

void SeasonEventManager::Describe(Fields& fields) {
    fields("eventsData", eventsData);
    fields.Optional("rpmDatas", rpmDatas);
    fields("activitiesData", activitiesData);
    fields.Inspect("eventStatus", _eventStatus);
    fields.Inspect("forceEventDisable", _forceEventDisable);
}

void SeasonEventManager::Initialize() {
    // The flag is set before any early exit, so a start that ends in `DisableEvent` is not tried
    // again by a second call.
    if (std::exchange(_initialized, true)) return;
    // Fetched ahead of the checks below, so that the getters which read the save also work when
    // the event is disabled.
    _seasonSave = SaveManager::I->GetSeasonEventSave();
    // A failed time request leaves the server time at 0, which would read as 1 January 1970.
    if (Remotes::Config().seasonEventsEnabled == 0 || !GameManager::I->InternetIsOn() || Now() <= 0) {
        DisableEvent();
        return;
    }
    eventsData->Setup();
    _currentEvent = eventsData->ActiveEvent();
    _eventStatus = eventsData->EventStatus();
    if (!_currentEvent) {
        DisableEvent();
        return;
    }
    // The pass knows the event before the dots are rebuilt: their paths depend on its number of main levels.
    _passManager->Initialize(_seasonSave, _currentEvent);
    const bool sameEvent = _currentEvent->key == _seasonSave->CurrentEventKey();
    // The key alone is not enough, since an event can come back under the same key: once the
    // stored finish time has passed, it counts as new and starts from a clean save.
    if (sameEvent && _seasonSave->EventFinishEpoch() >= Now()) {
        SetupEvent(_currentEvent);
    } else {
        SetupNewEvent(_currentEvent);
    }
    EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonEventManager::ChangeLevel);
    _activityManager->Initialize(_seasonSave, _currentEvent);
    _shopManager->Initialize(_seasonSave, _currentEvent);
    _seasonEventModifier->Initialize();
    // Subscribed last, so that a kill or a harvest cannot reach the activity manager before it has
    // its save and event.
    _activityListener->Subscribe();
}

void SeasonEventManager::DisableEvent() {
    _eventStatus = SeasonEventStatusType::Disabled;
    _forceEventDisable = true;
}

void SeasonEventManager::SetupNewEvent(const Shared<SeasonEventData>& event) {
    // Cleaning comes first, so that the new key and the finish time set by `SetupEvent` are
    // written into the cleaned save.
    FinishEvent();
    _seasonSave->SetCurrentEventKey(event->key);
    SetupEvent(event);
}

void SeasonEventManager::FinishEvent() {
    // There is nothing to clean only when no event is chosen and none is stored. Otherwise the
    // coins go together with the progress, so none carry over into the next event.
    if (!_currentEvent && _seasonSave->CurrentEventKey().empty()) return;
    _seasonSave->CleanSave();
    ResourceSave& resources = *SaveManager::I->Resources();
    resources.ClearResource(ResourceType::EventCoin);
    resources.Save(true);
}

void SeasonEventManager::SetupEvent(const Shared<SeasonEventData>& event) {
    const std::int64_t now = Now();
    // The claim period comes from the remote configuration and may be as large as an int holds.
    const std::int64_t claimEnd = now + std::int64_t{SeasonEventsData::GetTimeTillEventEnd(now, event->eventDate)} +
                                  Remotes::Config().seasonEventEpochPostEvent;
    // The stored finish only moves later; a shorter remote claim period does not take away time
    // already granted.
    if (_seasonSave->EventFinishEpoch() < claimEnd) {
        _seasonSave->SetEventFinishEpoch(claimEnd);
        _seasonSave->Save(true);
    }
    // Before the event starts there is nothing to claim, so no dots are set.
    if (eventsData->EventStatus() != SeasonEventStatusType::Preevent) SetupBreadcrumbs();
}

void SeasonEventManager::SetupBreadcrumbs() {
    BreadcrumbManager& dots = *BreadcrumbManager::I;
    for (const bool premium : {false, true}) {
        // Premium rewards get dots only once the premium pass is owned; free ones always do. Each
        // reward not yet taken adds one to its path.
        if (premium && !_seasonSave->IsPremium()) continue;
        for (const auto& record : premium ? _seasonSave->PremiumRewards() : _seasonSave->FreeRewards()) {
            if (!record->taken) dots.Increment(_passManager->DotPath(record->key, premium, record->level));
        }
    }
}

void SeasonEventManager::CheckCurrentState() {
    if (!_currentEvent) return;
    const std::int64_t now = Now();
    const SeasonPassEventDate& date = _currentEvent->eventDate;
    // Less than 1 second left counts as reached, for the start and for the end alike.
    const bool started = SeasonEventsData::GetTimeTillEvent(now, date) < 1;
    const bool ended = SeasonEventsData::GetTimeTillEventEnd(now, date) < 1;
    if (started && !ended) {
        // The status is set before the pop-ups are tried, so they already see an active event.
        // This branch runs on every call while the event is on, not just at the change.
        _eventStatus = SeasonEventStatusType::Active;
        if (GameUI::I) {
            if (const auto gameplay = GameUI::I->GetGameplayScreen()) gameplay->TryOpenSeasonEventPopups();
        }
    } else if (ended && SeasonEventsData::GetClaimPeriodTimeLeft(now, date) > 0) {
        _eventStatus = SeasonEventStatusType::Postevent;
    } else if (ended) {
        _eventStatus = SeasonEventStatusType::Disabled;
    } else {
        // Before the start the status stays as it was and nothing is announced.
        return;
    }
    Announce();
}

void SeasonEventManager::Announce() {
    EventManager::Events.OnSeasonEventChangeState.Raise();
}

bool SeasonEventManager::IsEventActive(const SeasonEventData* customEvent) const {
    // A current event is required even when another one is asked about.
    if (!_currentEvent) return false;
    Shared<SeasonEventData> looked;
    const SeasonEventData* event = _currentEvent.Get();
    if (customEvent) {
        // The event is looked up again by key, so the catalogue's dates decide and not those of
        // the object passed in. `looked` keeps the copy alive while `event` points into it.
        looked = GetEventByKey(customEvent->key);
        if (!looked) return false;
        event = looked.Get();
    }
    return SeasonEventsData::GetTimeTillEventEnd(Now(), event->eventDate) > 0;
}

Shared<SeasonEventData> SeasonEventManager::GetEventByKey(const std::string& key) const {
    return eventsData->GetEventByKey(key);
}

SeasonActivityInfo SeasonEventManager::GetActivitiesData(SeasonEventDailyActivityType type) const {
    const auto found = std::ranges::find(activitiesData, type, &SeasonActivityInfo::activityType);
    // An activity without an entry gives an empty info, not an error.
    return found == activitiesData.end() ? SeasonActivityInfo{} : *found;
}

void SeasonEventManager::AddTotal(int amount) {
    // The season total and the coin balance are separate counts, and both grow here. They are
    // updated before the event is raised, so its listeners read the new values. It is raised for
    // every addition, whether or not a level was gained.
    _seasonSave->AddTotal(amount);
    SaveManager::I->Resources()->AddResource(ResourceType::EventCoin, amount, {.save = true, .refresh = true});
    if (GameUI::I && GameUI::I->resourcePanel) GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    EventManager::Events.OnSeasonLevelUp.Raise();
}

int SeasonEventManager::TotalAmount() const {
    return _passManager->TotalAmount();
}

int SeasonEventManager::CurrentLevel() const {
    return _passManager->CurrentLevel();
}

int SeasonEventManager::LastScreenLevel() const {
    return _seasonSave->LastScreenLevel();
}

void SeasonEventManager::SetLastScreenLevel(int level) {
    _seasonSave->SetLastScreenLevel(level);
}

const std::string& SeasonEventManager::CurrentBuffKey() const {
    return _seasonSave->BuffKey();
}

bool SeasonEventManager::IsPremium() const {
    // May be asked before `Initialize` has fetched the save; the answer is then no.
    // `LastScreenLevel` and `CurrentBuffKey` make no such check and need the save.
    return _seasonSave && _seasonSave->IsPremium();
}

bool SeasonEventManager::IsGolden() const {
    return _seasonSave && _seasonSave->IsGolden();
}

void SeasonEventManager::BuyPremium() {
    _passManager->BuyPremium();
}

void SeasonEventManager::BuyGolden() {
    _passManager->BuyGolden();
}

void SeasonEventManager::ChangeLevel() {
    _passManager->ChangeLevel();
}

bool SeasonEventManager::ProgressActivity(SeasonEventDailyActivityType type, int summaryAmount,
                                          Ref<Transform> resourceFlyPivot) {
    return _activityManager->ProgressActivity(type, summaryAmount, resourceFlyPivot);
}

Shared<SeasonActivityProgressSave> SeasonEventManager::GetActivityProgress(const std::string& key) const {
    // Null also stands for an activity without progress, as its record is created by the first
    // credit. The key is the activity's name key.
    if (!_seasonSave) return nullptr;
    for (const auto& record : _seasonSave->ActivityProgress()) {
        if (record->key == key) return record;
    }
    return nullptr;
}

void SeasonEventManager::ResetActivities() {
    _activityManager->ResetActivities();
}

void SeasonEventManager::ResourceFly(ResourceType type, Vector3 startPosition, int amount, bool subtractAmountOnStart) {
    if (!GameUI::I || !GameUI::I->resourcePanel) return;
    Icons::LoadResource(type, ResourcePicture::Icon, this,
                        {this, [=](Asset<Sprite> sprite) {
                             ResourceFlySettings settings;
                             settings.rewardAmount = amount;
                             settings.maxObjectCount = 40;
                             settings.startWorldPosition = startPosition;
                             settings.particleSettings =
                                 ParticleSettings(GameUI::I->resourcePanel->GetResourcePivot(type), sprite);
                             settings.subtractAmountOnStart = subtractAmountOnStart;
                             ResourceFlyAnimator::Fly(settings, type);
                         }});
}

void SeasonEventManager::TicketFly(Vector3 startPosition, int amount) {
    TicketFlyAnimation::Fly(amount, startPosition);
}

std::string SeasonEventManager::GetPossiblePetAddress() const {
    if (!_currentEvent) return "";
    // The grand reward sits at the last main level: with 30 levels it is premium reward 29,
    // counted from 0. A level count of 0 gives -1, and a premium list that is too short is caught
    // by the same test.
    const int grandPosition = _currentEvent->totalMainLevelsAmount - 1;
    const auto& premium = _currentEvent->PremiumRewards();
    if (grandPosition < 0 || grandPosition >= std::ssize(premium)) return "";
    const auto candidates = SeasonRewardCandidates::Split(premium[static_cast<std::size_t>(grandPosition)].key);
    if (candidates.empty()) return "";
    const bool reached = CurrentLevel() >= grandPosition;
    for (const std::string& candidate : candidates) {
        // Before the level is reached this finds the first pet not yet owned, the one still to be
        // won; afterwards the first one owned. With A owned and B not, B is shown before and A
        // after. If none fits, the first candidate stands in.
        if (SeasonRewardCandidates::PetOwned(candidate) == reached) return candidate;
    }
    return candidates.front();
}

std::string SeasonEventManager::GetPossibleCharacterAddress() const {
    if (!_currentEvent) return DEFAULT_CHARACTER_ADDRESS;
    const auto& premium = _currentEvent->PremiumRewards();
    const auto skin = std::ranges::find(premium, SeasonEventRewardType::Skin, &EventReward::type);
    if (skin == premium.end()) return DEFAULT_CHARACTER_ADDRESS;
    // The skin's index in the premium list doubles as the level that grants it.
    const int position = static_cast<int>(skin - premium.begin());
    const auto candidates = SeasonRewardCandidates::Split(skin->key);
    if (candidates.empty()) return DEFAULT_CHARACTER_ADDRESS;
    const int level = CurrentLevel();
    for (const std::string& candidate : candidates) {
        const bool owned = SeasonRewardCandidates::SkinOwned(candidate);
        // Below that level the first skin not owned is shown, above it the first one owned. At
        // exactly that level neither test holds, and the first candidate is used.
        if ((!owned && level < position) || (owned && position < level)) return "Characters/" + candidate + ".asset";
    }
    return "Characters/" + candidates.front() + ".asset";
}

void SeasonEventManager::OnDeactivated() {
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonEventManager::ChangeLevel);
    // World events are cut off before the activity timer is stopped, so no more progress arrives
    // during the teardown.
    _activityListener->Unsubscribe();
    _activityManager->Teardown();
    _seasonEventModifier->Teardown();
}
