/*
 * Selects the current quest of the home chain, counts progress and completes quests. Edits arrive
 * as level events, which Feed turns into ProgressQuests or RegressQuests calls for one quest
 * class; each quest there validates the edit and yields an amount. Amounts are kept in the home
 * save by quest name, also for quests that are not current yet. A current, active quest that
 * reaches its required amount goes through CompleteQuest, which calls SetCurrentQuest for the next
 * one. IndexQuests has to come before any counting by class.
 */
#include <algorithm>

#include "home/items/home_item_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/quests/home_quest_collection_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"

namespace {

// Binds an event to the quest class `Kind`. The payload is wrapped in HomeQuestEventData, so
// quests of different classes can be validated through one call.
template <class Kind, class Payload>
void Feed(SceneEvent<Payload>& event, HomeLevel* level, bool progress) {
    event.Add(level, [level, progress](Payload payload) {
        const HomeQuestEventData data = HomeQuestEventData(payload);
        progress ? level->ProgressQuests(typeid(Kind), data) : level->RegressQuests(typeid(Kind), data);
    });
}

// Chosen for events without a payload, such as OnHomeTileBuild; the quests then validate default
// event data.
template <class Kind>
void Feed(SceneEvent<>& event, HomeLevel* level, bool progress) {
    event.Add(level, [level, progress] {
        progress ? level->ProgressQuests(typeid(Kind)) : level->RegressQuests(typeid(Kind));
    });
}

}  // namespace

void HomeLevel::IndexQuests() {
    _homeQuestDatas.clear();
    for (const Asset<HomeQuestData>& quest : homeQuestCollectionData->HomeQuestDatas()) {
        if (!quest) continue;
        const HomeQuestData& data = *quest;
        // typeid on the reference gives the quest's concrete class, the same key that Feed passes,
        // so a quest is not found under a base class.
        auto& kind = _homeQuestDatas[typeid(data)];
        // A quest listed twice in the chain is kept once, or a single edit would be counted twice
        // under its name.
        if (std::find(kind.begin(), kind.end(), quest) == kind.end()) kind.push_back(quest);
    }
}

void HomeLevel::BindQuestListeners() {
    constexpr bool PROGRESS = true;
    constexpr bool REGRESS = false;
    // Travel, collecting and the two refinery upgrades are bound for progress alone; the other
    // kinds pair each progress event with a regress event.
    Feed<HomeQuestDataTravel>(OnPlanetTravel, this, PROGRESS);
    Feed<HomeQuestDataCollect>(OnResourceCollect, this, PROGRESS);
    Feed<HomeQuestDataBuildTile>(OnHomeTileBuild, this, PROGRESS);
    Feed<HomeQuestDataBuildTile>(OnHomeTileDestroy, this, REGRESS);
    Feed<HomeQuestDataBuildItem>(OnHomeItemBuild, this, PROGRESS);
    Feed<HomeQuestDataBuildItem>(OnHomeItemDestroy, this, REGRESS);
    Feed<HomeQuestDataUpgradeResource>(OnHomeResourceUpgrade, this, PROGRESS);
    Feed<HomeQuestDataUpgradeResource>(OnHomeResourceDowngrade, this, REGRESS);
    Feed<HomeQuestDataUpgradeSlaveTool>(OnHomeSlaveUpgradeTool, this, PROGRESS);
    Feed<HomeQuestDataUpgradeSlaveTool>(OnHomeSlaveDowngradeTool, this, REGRESS);
    Feed<HomeQuestDataUpgradeSlaveCapacity>(OnHomeSlaveUpgradeCapacity, this, PROGRESS);
    Feed<HomeQuestDataUpgradeSlaveCapacity>(OnHomeSlaveDowngradeCapacity, this, REGRESS);
    Feed<HomeQuestDataUpgradeSlaveRange>(OnHomeSlaveUpgradeRange, this, PROGRESS);
    Feed<HomeQuestDataUpgradeSlaveRange>(OnHomeSlaveDowngradeRange, this, REGRESS);
    Feed<HomeQuestDataUpgradeRefineryProduction>(OnHomeRefineryUpgradeProduction, this, PROGRESS);
    Feed<HomeQuestDataUpgradeRefineryConversion>(OnHomeRefineryUpgradeConversion, this, PROGRESS);
}

void HomeLevel::CountCompletedPlanets() {
    const std::vector<std::string> unlocked = SaveManager::I->Game()->UnlockedLevelSaveIds();
    // The save id becomes the event data, so each planet quest can decide whether that level
    // counts for it.
    for (const std::string& saveId : unlocked) ProgressQuests(typeid(HomeQuestDataCompletePlanet), saveId);
}

// Selecting

void HomeLevel::SetCurrentQuest() {
    const Shared<HomeSave> save = SaveManager::I->Home();
    if (save->IsTutorial()) return;
    const auto& chain = homeQuestCollectionData->HomeQuestDatas();
    while (true) {
        // Read again on each pass, since SkipQuest below changes the save. If the position is 2
        // and quests 2 and 3 are already completed, skipping one at a time ends at 4.
        _currentQuestIndex = save->CurrentQuestIndex();
        if (_currentQuestIndex < 0 || _currentQuestIndex >= static_cast<int>(chain.size())) {
            // Past the end of the chain, or with an empty one, listeners get an empty quest and
            // amount 0, so they must accept a null quest.
            EventManager::Events.OnQuestChange.Raise({}, 0);
            return;
        }
        const Asset<HomeQuestData>& quest = chain.at(static_cast<std::size_t>(_currentQuestIndex));
        if (!save->QuestCompleted(quest->Name())) break;
        save->SkipQuest();
    }
    const Asset<HomeQuestData> quest = chain.at(static_cast<std::size_t>(_currentQuestIndex));
    Analytics::AnalyticsHomePlanet::TrackHomePlanetQuestStarted(_currentQuestIndex, quest->Name());
    _currentQuestData = quest;
    const int amount = save->GetQuestAmount(quest->Name());
    EventManager::Events.OnQuestChange.Raise(quest, amount);
    _questActive = true;
    // Progress may have been saved before the quest became current, say 5 where 3 are required.
    // The amount 0 adds nothing but lets ProgressQuest complete it at once, which works only
    // because the quest and the active flag are set above.
    if (amount >= quest->RequiredAmount()) ProgressQuest(quest, 0);
}

// Takes the quest directly instead of from the chain position, and leaves that position alone.
void HomeLevel::SetTutorialQuest(const Asset<HomeQuestData>& quest) {
    const Shared<HomeSave> save = SaveManager::I->Home();
    _currentQuestData = quest;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetQuestStarted(save->CurrentQuestIndex(), quest->Name());
    EventManager::Events.OnQuestChange.Raise(quest, save->GetQuestAmount(quest->Name()));
    _questActive = true;
}

void HomeLevel::SetTutorialBuildTwoTilesQuest() {
    SetTutorialQuest(homeQuestCollectionData->TutorialBuildTwoTilesQuestData());
}

void HomeLevel::SetTutorialBuildTwoTreesQuest() {
    SetTutorialQuest(homeQuestCollectionData->TutorialBuildTwoTreesQuestData());
}

void HomeLevel::SetTutorialUpgradeTwoTreesQuest() {
    SetTutorialQuest(homeQuestCollectionData->TutorialUpgradeTwoTreesQuestData());
}

void HomeLevel::SetTutorialBuildLumberWorkerTileQuest() {
    SetTutorialQuest(homeQuestCollectionData->TutorialBuildLumberWorkerTileQuestData());
}

void HomeLevel::SetTutorialBuildLumberWorkerQuest() {
    SetTutorialQuest(homeQuestCollectionData->TutorialBuildLumberWorkerQuestData());
}

void HomeLevel::SetResourceStageQuestProgress() {
    // One call for each of the two tiles, both with default event data.
    ProgressQuests(typeid(HomeQuestDataBuildTile));
    ProgressQuests(typeid(HomeQuestDataBuildTile));
}

// Counting

void HomeLevel::ProgressQuest(const Asset<HomeQuestData>& quest, int amount) {
    const Shared<HomeSave> save = SaveManager::I->Home();
    if (save->QuestCompleted(quest->Name())) return;
    // Taken before counting, because CompleteQuest may already make the next quest current and the
    // event below must tell what held for this one.
    const bool isCurrent = quest == _currentQuestData;
    // The count rises for quests that are not current too; only completion is tied to the current
    // one.
    const int count = amount < 1 ? save->GetQuestAmount(quest->Name()) : save->AddQuestAmount(quest->Name(), amount);
    if (isCurrent && _questActive && count >= quest->RequiredAmount()) CompleteQuest(quest);
    // Raised after a possible completion, so listeners can hear of the next quest through
    // OnQuestChange before this last progress arrives.
    EventManager::Events.OnQuestProgress.Raise(quest, count, isCurrent);
}

void HomeLevel::CompleteQuest(const Asset<HomeQuestData>& quest) {
    const Shared<HomeSave> save = SaveManager::I->Home();
    // Cleared first, so that progress reported during the steps below cannot complete the quest a
    // second time.
    _questActive = false;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetQuestCompleted(save->CurrentQuestIndex(), quest->Name());
    // Must be saved before SetCurrentQuest is called, which would otherwise find the same quest
    // uncompleted and with enough progress, and complete it again.
    save->CompleteQuest(quest->Name());
    SaveManager::I->Prestige()->AddPrestige(quest->PrestigeReward(), true);
    GameManager::InterstitialTime("ad_interstitial_home_quest_completed");
    // While the tutorial is on this returns without a new quest, so the flag stays down until
    // another quest is set.
    SetCurrentQuest();
}

// Lowers the saved count without touching completion: a finished quest stays finished when its
// tiles are destroyed.
void HomeLevel::RegressQuest(const Asset<HomeQuestData>& quest, int amount) {
    const Shared<HomeSave> save = SaveManager::I->Home();
    const bool isCurrent = quest == _currentQuestData;
    const int count = amount < 1 ? save->GetQuestAmount(quest->Name()) : save->ReduceQuestAmount(quest->Name(), amount);
    EventManager::Events.OnQuestRegress.Raise(quest, count, isCurrent);
}

void HomeLevel::ProgressQuests(std::type_index kind, const HomeQuestEventData& data) {
    const auto found = _homeQuestDatas.find(kind);
    if (found == _homeQuestDatas.end()) return;
    // Iterates over a copy, since progress raises events and may complete quests, and a handler
    // that rebuilt the index would invalidate the list.
    const std::vector<Asset<HomeQuestData>> quests = found->second;
    for (const Asset<HomeQuestData>& quest : quests) {
        // An empty result means the edit does not concern this quest, whereas an amount of 0 still
        // passes and makes ProgressQuest look at the saved count.
        if (const std::optional<int> amount = quest->Validate(data)) ProgressQuest(quest, *amount);
    }
}

void HomeLevel::RegressQuests(std::type_index kind, const HomeQuestEventData& data) {
    const auto found = _homeQuestDatas.find(kind);
    if (found == _homeQuestDatas.end()) return;
    const std::vector<Asset<HomeQuestData>> quests = found->second;
    for (const Asset<HomeQuestData>& quest : quests) {
        if (const std::optional<int> amount = quest->Validate(data)) RegressQuest(quest, *amount);
    }
}
