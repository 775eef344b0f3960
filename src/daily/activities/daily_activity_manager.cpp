/*
 * Keeps one stamp card per UTC day: picks it, loads its activities, writes it to the save and
 * replaces it once the server's day has moved on. A card travels from the builder through the
 * generator's callback to the manager's OnGenerated, which hands it to the progress tracker and
 * sets the breadcrumb dots. At the day's end the old card is loaded first, so that its reached
 * activities pay out before the new card overwrites their entries. Builder, generator, chest and
 * manager share no state but the daily activity save and the card objects handed along. Initialize
 * has to run first, because OnUpdate does nothing without a generator.
 */
#include "daily/activities/daily_activity_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "daily/activities/daily_activity_progress_tracker.h"
#include "daily/activities/daily_activity_screen.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/grand_prize/prize_chest.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(DailyActivities::DailyActivityManager);

namespace DailyActivities {

namespace {

constexpr char PRIZE_SOURCE[] = "DailyActivityPrize";

// Dereferences without a check, so the save manager and its daily activity record have to exist
// before anything here is called.
DailyActivitySave& Save() {
    return *SaveManager::I->DailyActivity();
}

const Data::Repositories::RepositoryCollection& Repositories() {
    return AssetManager::Repositories();
}

/// A server time of 0 or less is no server time.
std::int64_t ServerTime() {
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

// For the id "a1" this gives "DailyActivity.a1". The progress tracker puts the same path together
// itself when an activity is reached, so a change of the format has to be made in both places.
std::string Dot(const std::string& activityId) {
    return std::string(DailyActivityManager::BreadcrumbRoot) + "." + activityId;
}

// The controller reaches the save only through these four functions. They look the record up at
// each call and capture nothing, so they hold no reference that could outlive it.
std::unique_ptr<Qivra::QuestSystem::PrizeChestController> MakeChest(
    Asset<Qivra::Data::Quests::GrandPrizeRewardCollection> collection) {
    return std::make_unique<Qivra::QuestSystem::PrizeChestController>(
        std::move(collection),
        Qivra::QuestSystem::PrizeChestOptions{.prizeType = GrandPrizeType::DailyActivities,
                                              .name = "Daily activity chest",
                                              .analyticsSource = PRIZE_SOURCE},
        Qivra::QuestSystem::PrizeChestStore{.claimedEpoch = [] { return Save().PrizeClaimedEpoch(); },
                                            .poolIndex = [] { return Save().RewardIndex(); },
                                            .setPoolIndex =
                                                [](int index) {
                                                    Save().SetRewardIndex(index);
                                                    Save().Save(true);
                                                },
                                            .markClaimed =
                                                [](const Qivra::QuestSystem::GrandReward&) {
                                                    // At least 1: below that reads as no chest ever claimed.
                                                    Save().SetPrizeClaimedEpoch(
                                                        std::max<std::int64_t>(ServerTime(), 1));
                                                    Save().Save(true);
                                                }});
}

}  // namespace

// Works in two steps, since the ids of the activities are known only once the card has been
// delivered. The callback waits in a member until the second step ends, then gets the card with
// its activities filled in.
void DailyActivityBuilder::BuildStampCard(const std::string& id, OnBuilt onComplete) {
    _onComplete = std::move(onComplete);
    Repositories().dailyActivityStampCard->Get(id, {this, [this](Shared<DailyActivityStampCardEntity> card) {
                                                        _stampCardEntity = std::move(card);
                                                        _buildActivitiesProcess.Run(
                                                            BuildActivities(), {this, [this] {
                                                                                    if (_onComplete) {
                                                                                        _onComplete(_stampCardEntity);
                                                                                    }
                                                                                }});
                                                    }});
}

// Requests all activities at once and waits until each request has been answered. Every answer
// goes into the slot of its id, so the finished list follows the card's order and not the order of
// arrival.
Routine DailyActivityBuilder::BuildActivities() {
    // A pointer of its own keeps this routine on the same card across the waits, even if the
    // member is given another one.
    const Shared<DailyActivityStampCardEntity> card = _stampCardEntity;
    // The card object may have been built before; its earlier entries must not stay beside the new
    // ones.
    card->ClearDailyActivityList();
    const std::vector<std::string> ids = card->DailyActivityIds;
    std::vector<std::optional<DailyActivityEntity>> delivered(ids.size());
    auto answered = MakeShared<int>(0);
    int amountToLoad = 0;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (IsBlank(ids[index])) continue;
        // Counts requests, not ids: a blank id gets no answer, and counting it would keep the wait
        // below from ending. With three ids, one of them blank, two answers are awaited.
        ++amountToLoad;
        Repositories().dailyActivity->Get(ids[index], {this, [&delivered, index, answered](auto entity) {
                                                           delivered[index] = *entity;
                                                           ++*answered;
                                                       }});
    }
    while (*answered < amountToLoad) co_yield Wait::NextFrame();
    std::set<DailyActivityType> types;
    for (const std::optional<DailyActivityEntity>& entity : delivered) {
        // A slot without a value belongs to a blank id; an empty entity is an answer that brought
        // no activity.
        if (!entity || entity->Empty()) continue;
        // Types have to be unique because the tracker finds progress by type alone. The first in
        // card order wins: of the types farm, kill, farm the third activity is dropped.
        if (!types.insert(entity->Type).second) {
            Log::Warning("Stamp card {0} has a second activity of the type {1}: {2} is left out", card->Id,
                         EnumName(entity->Type), entity->Id);
            continue;
        }
        card->AddDailyActivityEntityToList(*entity);
    }
}

DailyActivityGenerator::DailyActivityGenerator(
    Asset<Data::DailyActivities::DailyActivityStampCardCollection> collection, OnGenerated onGenerated)
    : _collection(std::move(collection)), _onGenerated(std::move(onGenerated)) {}

// True if the save names a card that can still be loaded. Without a collection there is nothing to
// compare with, so the saved id alone decides.
bool DailyActivityGenerator::DailyActivityExists() const {
    const auto& saved = Save().StampCard();
    if (!saved || IsBlank(saved->id)) return false;
    // A saved card that the collection does not hold is drawn anew instead of loaded.
    if (!_collection) return true;
    for (const auto& card : _collection->stampCards) {
        if (card && card->Id() == saved->id) return true;
    }
    Log::Warning("The saved stamp card {0} is not in the collection: a new card is drawn", saved->id);
    return false;
}

// Leaves the save as it is. Without a usable saved card it returns at once and onComplete is not
// called, so a caller must not rely on it for cleanup.
void DailyActivityGenerator::Load(Action<> onComplete) {
    if (!DailyActivityExists()) return;
    _builder.BuildStampCard(Save().StampCard()->id,
                            {this, [this, onComplete](Shared<DailyActivityStampCardEntity> card) {
                                 _card = card;
                                 // The owner takes the card over before onComplete runs, because
                                 // the claim at the day's end looks activities up in the card the
                                 // manager holds.
                                 _onGenerated(card);
                                 if (onComplete) onComplete();
                             }});
}

// The loop doesn't stop at a match, so each later one replaces the one before and the order of the
// collection is the order of priority. With cards A, B and C, of which A and B are unlocked, the
// result is B. Empty entries and cards without a level record are passed over.
std::string DailyActivityGenerator::ChooseCard(
    const Data::DailyActivities::DailyActivityStampCardCollection& collection,
    const std::function<bool(const std::string&)>& unlocked) {
    std::string chosen;
    for (const auto& card : collection.stampCards) {
        if (card && card->levelRecord && unlocked(card->levelRecord->id)) chosen = card->Id();
    }
    return chosen;
}

void DailyActivityGenerator::Generate() {
    const std::string id = _collection ? ChooseCard(*_collection, LevelIdUnlocked) : std::string();
    // No card is eligible yet: the next check tries again.
    if (id.empty()) return;
    _builder.BuildStampCard(id, {this, [this](Shared<DailyActivityStampCardEntity> card) {
                                     // A card without an id was not delivered. Returning here
                                     // keeps the saved card and the current one untouched.
                                     if (card->Id.empty()) return;
                                     _card = card;
                                     // The save has to be written before the card is handed on:
                                     // OnGenerated takes the countdown from the saved time, and
                                     // the tracker pairs the card's activities with the saved
                                     // entries.
                                     GenerateSave(*card);
                                     _onGenerated(card);
                                 }});
}

// Stores the ids of the activities that were loaded, not all the ids the card lists, so an
// activity that was left out gets no progress entry. The server time stored with them later
// decides whether the day has ended.
void DailyActivityGenerator::GenerateSave(const DailyActivityStampCardEntity& card) const {
    std::vector<std::string> ids;
    for (const DailyActivityEntity& entity : card.DailyActivityEntities) ids.push_back(entity.Id);
    Save().SetStampCard(MakeShared<DailyActivityStampCardSaveEntity>(card.Id, ServerTime(), ids));
    Save().Save(true);
}

// Generating inside the callback keeps the order: the claim needs the old entries in the save, and
// Generate replaces them. If there is no saved card to load, neither step runs.
void DailyActivityGenerator::ClaimAndRegenerateOnDayEnded(Action<> claimUnclaimed) {
    Load({this, [this, claimUnclaimed] {
              claimUnclaimed();
              Generate();
          }});
}

void DailyActivityManager::Describe(Fields& fields) {
    fields("stampCardCollection", stampCardCollection);
    fields("rewardCollection", rewardCollection);
    fields.Inspect("nextResetCheckTime", nextResetCheckTime);
    fields.Method("DebugReset", &DailyActivityManager::DebugReset);
}

// With the feature turned off in the config this returns before anything is created. The other
// methods allow for that: OnUpdate returns at once, progress reads 0 and each status reads
// Completed.
void DailyActivityManager::Initialize() {
    const RemoteGameConfig& config = Remotes::Config();
    if (config.dailyActivitiesEnabled == 0) return;
    PointsForAd = config.dailyActivityAdBoostPoints;
    PointsForTicket = config.dailyActivityTicketBoostPoints;
    TicketPointsPrice = config.dailyActivityTicketBoostPrice;

    DailyActivitySave& save = Save();
    // The activities become available once a certain site of a certain level is completed. If the
    // level, its save or the site is missing, the flag stays as it was; nothing here takes it
    // back.
    if (const auto level = Repositories().levelRepository->Get(config.dailyActivityActivateLevelId)) {
        if (const auto levelSave = SaveManager::I->LoadLevelSave(level->saveId, false)) {
            const auto site = levelSave->Constructions().Find(config.dailyActivityUnlockTileIndex);
            if (site && site->completed) {
                save.SetDailyActivityAvailable(true);
                save.Save(true);
            }
        }
    }

    // Has to exist before a card can arrive, since OnGenerated uses the tracker without a check.
    _dailyActivityProgressTracker = std::make_unique<Qivra::DailyActivities::DailyActivityProgressTracker>();
    _dailyActivityGenerator = std::make_unique<DailyActivityGenerator>(
        stampCardCollection, Action<Shared<DailyActivityStampCardEntity>>{this, &DailyActivityManager::OnGenerated});
    {
        // The next chest is drawn at every start; that leaves the shared sequence as it was for what comes after.
        const RandomGenerator before = Random::State();
        _dailyActivityPrizeController = MakeChest(rewardCollection);
        Random::SetState(before);
    }

    // A saved card of another day is claimed and replaced, one of today is loaded, and without one
    // a new card is made if there is a server time. Offline DayEnded is false, so an old card is
    // simply loaded and OnUpdate deals with the day's end later.
    if (_dailyActivityGenerator->DailyActivityExists()) {
        if (DayEnded()) {
            _dailyActivityGenerator->ClaimAndRegenerateOnDayEnded({this, &DailyActivityManager::GetUnclaimedPoints});
        } else {
            _dailyActivityGenerator->Load();
            _ticksTillReset = TicksTillReset();
        }
    } else if (GameManager::I->InternetIsOn() && ServerTime() > 0) {
        _dailyActivityGenerator->Generate();
    }
}

// Destroying the tracker also removes its event handlers, so no more progress is counted from here
// on.
void DailyActivityManager::OnDeactivated() {
    _dailyActivityProgressTracker.reset();
}

// Besides returning the ticks, this notes whether they were taken without a server time, which
// makes OnUpdate take them again. Without a saved card the largest value stands for no reset in
// sight.
std::int64_t DailyActivityManager::TicksTillReset() {
    const auto& saved = Save().StampCard();
    _resetUnknown = ServerTime() <= 0;
    return saved ? GameManager::I->TicksTillMidnightFromEpoch(saved->epoch) : std::numeric_limits<std::int64_t>::max();
}

// Compares calendar dates, not elapsed time: a card saved at 23:59 UTC has ended one minute later,
// while one saved at 00:00 lasts until the next midnight.
bool DailyActivityManager::DayEnded() const {
    const std::int64_t now = ServerTime();
    const auto& saved = Save().StampCard();
    if (!GameManager::I->InternetIsOn() || now <= 0 || !saved) return false;
    return DateTime::FromUnixSeconds(saved->epoch).Date() != DateTime::FromUnixSeconds(now).Date();
}

// Runs each frame but gets past the time check only about every ten seconds. It then either tries
// to make a missing card or moves the countdown on, and replaces the card when the countdown has
// run out.
void DailyActivityManager::OnUpdate() {
    if (!_dailyActivityGenerator) return;
    if (!GameManager::I->InternetIsOn()) {
        // The countdown stands still offline, so it falls behind the clock; the first check online takes it afresh.
        _resetUnknown = true;
        return;
    }
    const float now = Time::Unscaled();
    if (now < nextResetCheckTime) return;
    // Rounded down to whole seconds: a check at 25.7 sets the next one to 35.
    nextResetCheckTime = static_cast<int>(std::floor(now)) + ResetCheckDelay;
    // A countdown taken without a server time lies decades ahead; it is taken again now that there is one.
    if (_resetUnknown && ServerTime() > 0) _ticksTillReset = TicksTillReset();
    if (!_dailyActivityGenerator->DailyActivityExists()) {
        // Nothing was generated offline, or no card was eligible: try again.
        if (ServerTime() > 0) _dailyActivityGenerator->Generate();
        return;
    }
    // Takes off a fixed ten seconds per check, whatever time really passed, so the countdown is
    // only an estimate: 100 seconds are used up after ten checks. That is why it is taken afresh
    // from the clock below before the card is replaced.
    _ticksTillReset -= ResetCheckDelay * TimeSpan::TICKS_PER_SECOND;
    if (_ticksTillReset > 0) return;
    if (GameUI::I && GameUI::I->CurrentScreenIs(GameScreenType::DailyActivityScreen)) {
        if (const auto screen = GameUI::I->FindScreen<UI::Screens::DailyActivityScreen::DailyActivityScreen>(
                GameScreenType::DailyActivityScreen)) {
            screen->CloseButton();
        }
    }
    _ticksTillReset = TicksTillReset();
    if (_ticksTillReset > 0) return;
    _dailyActivityGenerator->ClaimAndRegenerateOnDayEnded({this, &DailyActivityManager::GetUnclaimedPoints});
    if (GameUI::I) {
        if (const auto screen = GameUI::I->FindScreen<UI::Screens::DailyActivityScreen::DailyActivityScreen>(
                GameScreenType::DailyActivityScreen)) {
            screen->Reset();
        }
    }
}

// Raises the completion event for each entry that was reached but not claimed; the tracker answers
// it by marking the entry Completed and adding the points. That change of status keeps a second
// call from paying again. The old card has to be in _stampCardEntity by then, as the type comes
// from its activities; an entry without a match there pays nothing.
void DailyActivityManager::GetUnclaimedPoints() {
    const auto& saved = Save().StampCard();
    if (!saved) return;
    for (const Shared<DailyActivitySaveEntity>& entry : saved->activities) {
        if (!entry || entry->status != DailyActivityProgressStatus::ProgressReached) continue;
        const auto& entities = _stampCardEntity->DailyActivityEntities;
        const auto found = std::ranges::find(entities, entry->id, &DailyActivityEntity::Id);
        if (found != entities.end()) EventManager::Events.OnActivityComplete.Raise(found->Type);
    }
}

// Runs for loaded and for freshly made cards alike. The old card's dots go out while that card is
// still held, and the tracker gets the new card before any status is asked for.
void DailyActivityManager::OnGenerated(Shared<DailyActivityStampCardEntity> card) {
    BreadcrumbManager& dots = *BreadcrumbManager::I;
    // The manager starts with an empty card, so at the first call there are no dots to put out.
    if (!_stampCardEntity->DailyActivityIds.empty()) dots.GetBreadcrumbSystem().DisableUnder(BreadcrumbRoot);
    _ticksTillReset = TicksTillReset();
    _stampCardEntity = std::move(card);
    _dailyActivityProgressTracker->SetActivityReferences(*_stampCardEntity);
    // Each listed id is raised by one, then lowered again unless its activity is reached. If a is
    // reached, b is active and c was not loaded, a keeps its dot, the next loop clears b and the
    // last one clears c.
    for (const std::string& id : _stampCardEntity->DailyActivityIds) dots.Increment(Dot(id));
    for (const DailyActivityEntity& entity : _stampCardEntity->DailyActivityEntities) {
        if (GetActivityProgressStatus(entity.Type) != DailyActivityProgressStatus::ProgressReached) {
            dots.Decrement(Dot(entity.Id));
        }
    }
    // Ids that did not load stand for no activity, so their dots go too.
    for (const std::string& id : _stampCardEntity->DailyActivityIds) {
        if (std::ranges::find(_stampCardEntity->DailyActivityEntities, id, &DailyActivityEntity::Id) ==
            _stampCardEntity->DailyActivityEntities.end()) {
            dots.Decrement(Dot(id));
        }
    }
}

void DailyActivityManager::AddActivityPoints(int amount) {
    Save().AddPoints(amount);
}

int DailyActivityManager::GetActivityProgress(DailyActivityType type) const {
    return _dailyActivityProgressTracker ? _dailyActivityProgressTracker->GetActivityProgress(type) : 0;
}

// Completed is also the tracker's answer for a type that is not on the card, so without a tracker
// nothing reads as active or ready to claim.
DailyActivityProgressStatus DailyActivityManager::GetActivityProgressStatus(DailyActivityType type) const {
    return _dailyActivityProgressTracker ? _dailyActivityProgressTracker->GetActivityProgressStatus(type)
                                         : DailyActivityProgressStatus::Completed;
}

// Makes a new card right away, without claiming what the current one has reached.
void DailyActivityManager::DebugReset() {
    if (_dailyActivityGenerator) _dailyActivityGenerator->DebugReset();
}

}  // namespace DailyActivities
