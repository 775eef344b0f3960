/*
 * Runs the life of the quest slots, from the draw through progress and claim to the next draw.
 * Initialize connects it to the game events: a loaded level brings the slots in, resource changes
 * and kills move them on, and claims or an opened quest screen may start a waiting draw. The saved
 * slots hold the state, while the active lists only point to them by index. Two flags steer the
 * flow: _questsStarted lets progress through, and _autoQuestsRerollAvailable marks a draw that is
 * due.
 */
#include "progression/quests/quest_manager.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_data.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_collection.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"

namespace Qivra::QuestSystem {

REGISTER_COMPONENT(QuestManager);

namespace {

constexpr char REWARD_SOURCE[] = "QuestManager";
using Data::Quests::QuestType;
using Status = QuestSave::QuestStatus;

// 0 stands for no known time; IsAutoRerollAvailable therefore asks for more than 0 before it
// trusts the clock.
std::int64_t ServerTime() {
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

bool Online() {
    return GameManager::I && GameManager::I->InternetIsOn();
}

}  // namespace

void QuestManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("questCollection", questCollection);
    fields("rewardCollection", rewardCollection);
    fields.Inspect("questsStarted", _questsStarted);
    fields.Inspect("autoQuestsRerollAvailable", _autoQuestsRerollAvailable);
    fields.Method("ForceAutoReroll", &QuestManager::ForceAutoReroll);
}

void QuestManager::OnCreated() {
    ClaimInstance(I);
}

QuestSave& QuestManager::Save() const {
    return *SaveManager::I->Quests();
}

void QuestManager::Initialize() {
    // A second call would subscribe the handlers again, and a kill would then count twice.
    if (_initialized) return;
    _initialized = true;
    // The tables must be filled before a LevelLoaded event can reach LoadQuests, which looks up
    // saved keys in them.
    questCollection->Initialize();
    _generator = std::make_unique<QuestGenerator>(questCollection);
    _grandPrizeController = MakeShared<QuestSystem::GrandPrizeController>(rewardCollection);

    auto& events = EventManager::Events;
    events.OnResourceChanged.Add(this, &QuestManager::TryProgressGatherQuest);
    events.OnPawnKilled.Add(this, &QuestManager::TryProgressHuntQuest);
    events.StartGameSequenceStarted.Add(this, &QuestManager::IsAutoRerollAvailable);
    events.OnInternetAvailable.Add(this, &QuestManager::IsAutoRerollAvailable);
    events.LevelLoaded.Add(this, &QuestManager::LoadQuests);
    events.OnQuestClaimed.Add(this, [this](int) { TryAutoReroll(); });
    EventManager::UI.OnQuestScreenOpen.Add(this, &QuestManager::TryAutoReroll);
}

// Mirrors the subscriptions in Initialize: an event added there needs its removal here, or it
// would keep a handler on a component that is gone.
void QuestManager::Teardown() {
    EventManager::Events.OnResourceChanged.RemoveOwner(this);
    EventManager::Events.OnPawnKilled.RemoveOwner(this);
    EventManager::Events.StartGameSequenceStarted.RemoveOwner(this);
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.LevelLoaded.RemoveOwner(this);
    EventManager::Events.OnQuestClaimed.RemoveOwner(this);
    EventManager::UI.OnQuestScreenOpen.RemoveOwner(this);
    Component::Teardown();
}

// An unknown level key in the remote configuration counts as locked, which keeps quests off.
bool QuestManager::QuestsUnlocked() const {
    const Shared<LevelEntity> entity =
        AssetManager::Repositories().levelRepository->Get(Remotes::Config().questAdventurerAppearLevelKey);
    return entity && SaveManager::I->Game()->LevelUnlocked(entity->saveId);
}

// With a draw at 1000, a wait of 600 and the clock at 1450, 150 seconds remain. The result is
// negative once the wait is over.
std::int64_t QuestManager::SecondsTillReroll(std::int64_t epoch) const {
    // A damaged save may hold any moment; the wait stays at the nearer end rather than overflowing.
    return SaturatingSum64(SaturatingSum64(Save().QuestsGeneratedEpochTime(), Remotes::Config().questRerollSeconds),
                           -epoch);
}

bool QuestManager::QuestTimeEnded() const {
    return SecondsTillReroll(ServerTime()) <= 0;
}

void QuestManager::OnFrame() {
    // The order matters: Online() checks that the game manager exists before GameStarted() is
    // called on it. Once a draw is due, the countdown rests until the flag is cleared.
    if (!_initialized || _autoQuestsRerollAvailable || !Online() || !GameManager::I->GameStarted()) return;
    _secondLeftTillReroll = SecondsTillReroll(ServerTime());
    if (_secondLeftTillReroll < 1) IsAutoRerollAvailable();
}

// Returns nothing despite its name: it works out anew whether a draw is due, stores that in the
// flag and raises the event if so. A negative saved time is due at once, without any wait. While
// quests are locked, the flag is left as it was.
void QuestManager::IsAutoRerollAvailable() {
    if (!QuestsUnlocked()) return;
    _autoQuestsRerollAvailable = false;
    if (Online() && ServerTime() > 0 && (Save().QuestsGeneratedEpochTime() < 0 || QuestTimeEnded())) {
        EventManager::Events.OnQuestAutoRerollAvailable.Raise();
        _autoQuestsRerollAvailable = true;
    }
}

// Slots in progress do not stand in the way, so a due draw may replace unfinished quests. Only a
// slot not yet started or a completed one still waiting for its claim holds it back. An empty list
// passes too.
bool QuestManager::AllQuestsClaimed() const {
    return std::ranges::none_of(Save().CurrentQuests(), [](const Shared<QuestSave::QuestProgress>& slot) {
        return slot->status == Status::NotStarted || slot->status == Status::Completed;
    });
}

// When nothing could be drawn, both flags keep their values, so a due draw stays due and can be
// tried again at the next trigger.
void QuestManager::GenerateQuests(bool automatic) {
    if (!_generator) return;
    if (!_generator->GenerateNewQuests(_activeHuntQuests, _activeDeliveryQuests, automatic)) return;
    _autoQuestsRerollAvailable = false;
    _questsStarted = true;
}

void QuestManager::TryAutoReroll() {
    if (!AllQuestsClaimed() || !_autoQuestsRerollAvailable) return;
    ForceAutoReroll();
}

// Draws without asking whether one is due or whether rewards are still waiting; TryAutoReroll is
// the way in that checks both.
void QuestManager::ForceAutoReroll() {
    GenerateQuests(true);
    EventManager::Events.OnQuestAutoRerollExecuted.Raise();
}

void QuestManager::LoadQuests() {
    if (!_generator || !QuestsUnlocked()) return;
    const std::int64_t generated = Save().QuestsGeneratedEpochTime();
    // A negative time is taken as no draw so far, so the first set is drawn here. This path
    // returns before OnQuestsLoaded is raised.
    if (generated < 0) {
        _questsStarted = true;
        GenerateQuests(true);
        return;
    }
    // Drawn while offline: the slots stand still until the next draw.
    if (generated == 0) return;
    _questsStarted = true;
    // One saved key missing from the catalogue is enough to replace the whole set. As this is an
    // automatic draw, it also restarts the wait and resets the used rerolls.
    if (!_generator->LoadExistingQuests(_activeHuntQuests, _activeDeliveryQuests)) GenerateQuests(true);
    EventManager::Events.OnQuestsLoaded.Raise();
}

// The gate for the methods that take a slot index: after true, the index is in range and the key
// is in the table for its type. It asks the tables directly, because the lookup by key would write
// a warning for each miss.
bool QuestManager::HasQuest(int index) const {
    const auto& slots = Save().CurrentQuests();
    if (index < 0 || index >= std::ssize(slots) || slots[index]->name.empty()) return false;
    const auto& collection = *questCollection;
    const std::string& key = slots[index]->name;
    return slots[index]->questType == QuestType::Hunt ? collection.HuntQuests().contains(key)
                                                      : collection.DeliveryQuests().contains(key);
}

void QuestManager::ProgressDeliveries() {
    for (const auto& [quest, index] : _activeDeliveryQuests) {
        if (quest) ProgressQuest(index, SaveManager::I->Resources()->GetResourceAmount(quest->ResourceType()));
    }
}

// Sets the slots running, then measures deliveries against what the player already owns. With 40
// owned and 37 required, such a quest is complete at once, without waiting for a resource change.
void QuestManager::StartQuests() {
    for (const Shared<QuestSave::QuestProgress>& slot : Save().CurrentQuests()) {
        // A slot claimed while the cards were still closed stays claimed, so that it cannot pay twice.
        if (slot->status != Status::Claimed) slot->status = Status::InProgress;
    }
    Analytics::AnalyticsQuest::TrackQuestStarted();
    ProgressDeliveries();
    Save().Save(true);
}

void QuestManager::TryProgressGatherQuest(ResourceType resourceType) {
    if (!_questsStarted) return;
    // The total owned is passed on, not the change. Two slots that ask for the same resource both
    // see the full amount.
    const int owned = SaveManager::I->Resources()->GetResourceAmount(resourceType);
    for (const auto& [quest, index] : _activeDeliveryQuests) {
        if (quest && quest->ResourceType() == resourceType) ProgressQuest(index, owned);
    }
}

void QuestManager::TryProgressHuntQuest(Asset<::Data::Pawns::PawnData> pawnData) {
    if (!_questsStarted || !pawnData) return;
    // ProgressQuest raises events while this loop walks the list, so their handlers must not start
    // a draw from there: it would clear the list under the loop.
    for (const auto& [quest, index] : _activeHuntQuests) {
        if (quest && quest->PawnData() == pawnData) ProgressQuest(index, 1);
    }
}

// The meaning of amount depends on the type: for a hunt it is added to the progress, for a
// delivery it replaces it. Negative amounts count as 0. The progression event comes last, so its
// listeners see the status that CheckQuestCompletion has settled.
void QuestManager::ProgressQuest(int index, int amount) {
    if (!HasQuest(index)) return;
    QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    if (slot.status == Status::Claimed) return;
    amount = std::max(amount, 0);
    const bool hunt = slot.questType == QuestType::Hunt;
    // A completed hunt is final until its claim, but a completed delivery keeps following the
    // stock. With 37 required, spending 10 of 40 leaves progress 30, and the quest falls back to
    // in progress.
    if (slot.status == Status::Completed) {
        if (hunt) return;
        slot.progress = amount;
    } else if (hunt) {
        slot.AddProgress(amount);
    } else {
        slot.progress = amount;
    }
    Save().Save(true);
    CheckQuestCompletion(index);
    EventManager::Events.OnQuestProgression.Raise(index);
}

// Must not be called for a claimed slot, because enough progress would set it back to completed;
// ProgressQuest turns such slots away first. A delivery that stays above its requirement raises
// OnQuestComplete again at each change, so listeners have to bear repeats.
void QuestManager::CheckQuestCompletion(int index) {
    if (!HasQuest(index)) return;
    QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    if (slot.progress >= GetQuestRequirement(index)) {
        slot.status = Status::Completed;
        Save().Save(true);
        EventManager::Events.OnQuestComplete.Raise(index);
    } else if (slot.status == Status::Completed) {
        slot.status = Status::InProgress;
        EventManager::Events.OnQuestRegression.Raise(index);
    }
}

// Not stored with the slot, so a delivery may ask for more after a new planet is unlocked. 0 also
// stands for a slot without a valid quest.
int QuestManager::GetQuestRequirement(int index) const {
    if (!HasQuest(index)) return 0;
    const QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    return questCollection->GetQuestRequirementAmount(slot.questType, slot.name, slot.difficulty);
}

// Only the range is checked here, since the reward depends on the difficulty alone and not on the
// quest's key.
int QuestManager::GetQuestReward(int index) const {
    const auto& slots = Save().CurrentQuests();
    if (index < 0 || index >= std::ssize(slots)) return 0;
    return questCollection->GetQuestRewardAmount(slots[index]->difficulty);
}

void QuestManager::ClaimQuest(int index) {
    if (!HasQuest(index)) return;
    QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    // This check makes a claim pay once: a second call finds the slot claimed and returns. The new
    // status is also saved before any resource moves.
    if (slot.status != Status::Completed) return;
    // The slot, the statistic, the hand-in, the tokens and the points are all marked in this frame.
    slot.status = Status::Claimed;
    Analytics::AnalyticsQuest::TrackQuestCompleted(slot.name);
    SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Quests, 1);
    Save().Save(true);

    const int reward = questCollection->GetQuestRewardAmount(slot.difficulty);
    _claimedReward = reward;
    ResourceSave& resources = *SaveManager::I->Resources();
    if (slot.questType == QuestType::Delivery) {
        if (const auto quest = questCollection->GetDeliveryQuestByKey(slot.name)) {
            // Worked out at the moment of the claim and used for both the tracking and the
            // hand-in, so the two agree.
            const int requirement = GetQuestRequirement(index);
            Analytics::AnalyticsTracker::TrackResourceMovement(quest->ResourceType(), -requirement, REWARD_SOURCE);
            // If this removal comes back as a resource change, ProgressQuest skips this slot
            // because it is already claimed. Another delivery of the same resource may fall back
            // below its requirement.
            resources.AddResource(quest->ResourceType(), -requirement, {.save = true, .refresh = true});
        }
    }
    SoundManager::I->QuestClaim();
    Analytics::AnalyticsTracker::TrackResourceMovement(ResourceType::Token, reward, REWARD_SOURCE);
    resources.AddResource(ResourceType::Token, reward, {.save = true, .refresh = true});
    resources.Save(true);
    // The points equal the difficulty and not the tokens: with the default table, difficulty 4
    // pays 5 tokens but gives 4 points.
    _grandPrizeController->AddPoints(slot.difficulty);
}

// A hunt fits its start planet alone, while a delivery fits any planet that lists the resource,
// not just the one QuestInfo suggests.
bool QuestManager::RightQuestLocation(int index, const std::string& levelKey) const {
    if (!HasQuest(index)) return false;
    const QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    if (slot.questType == QuestType::Hunt) {
        const auto quest = questCollection->GetHuntQuestByKey(slot.name);
        return quest && quest->PlanetStartId() == levelKey;
    }
    const auto quest = questCollection->GetDeliveryQuestByKey(slot.name);
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(levelKey);
    return quest && planet && std::ranges::find(planet->resources, quest->ResourceType()) != planet->resources.end();
}

// The order of the checks decides: a due draw hides the slots altogether, and a completed quest
// shows on any planet so that it can be claimed. Other unclaimed quests need their progress bar
// switched on and a fitting current level.
bool QuestManager::QuestShouldBeVisible(int index) const {
    if (_autoQuestsRerollAvailable || !HasQuest(index)) return false;
    const QuestSave::QuestProgress& slot = *Save().CurrentQuests()[index];
    if (slot.status == Status::Completed) return true;
    if (slot.status == Status::Claimed) return false;
    return slot.showProgressBar && RightQuestLocation(index, LevelManager::CurrentLevelId());
}

}  // namespace Qivra::QuestSystem
