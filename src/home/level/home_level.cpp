/*
 * Brings the home level up and down and ties its quest chain to the game's events. Initialize
 * prepares the quests, waits for the base level, then sets up the rooms and the quest listeners.
 * It selects no chain quest itself: that waits for the end of the tutorial or of the start
 * sequence, and both handlers lead to SetCurrentQuest.
 */
#include "home/level/home_level.h"

#include "engine/data/fields.h"
#include "home/items/ground_tile_data.h"
#include "home/level/home_hub.h"
#include "home/quests/home_quest_collection_data.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(HomeLevel, Level);

Ref<HomeLevel> HomeLevel::Current() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel.As<HomeLevel>() : nullptr;
}

void HomeLevel::Describe(Fields& fields) {
    Level::Describe(fields);
    fields("genericTileData", genericTileData);
    fields("homeQuestCollectionData", homeQuestCollectionData);
    fields("homeTutorialManager", homeTutorialManager);
    fields("hubs", hubs);
    fields.Inspect("traveling", _traveling);
    fields.Inspect("currentHub", _currentHub);
    fields.Method("EnterHub", &HomeLevel::EnterHub);
    fields.Method("ExitHub", &HomeLevel::ExitHub);
    fields.Inspect("questActive", _questActive);
    fields.Inspect("currentQuestIndex", _currentQuestIndex);
}

Routine HomeLevel::Initialize(Shared<LevelData> levelData) {
    homeQuestCollectionData->ParseRemotes();
    // The index must exist before the listeners and CountCompletedPlanets are used, since
    // ProgressQuests finds quests only through it and silently does nothing for a class that is
    // not there.
    IndexQuests();
    co_yield Level::Initialize(levelData);
    InitializeHubs();
    BindQuestListeners();
    CountCompletedPlanets();
    EventManager::Events.OnTutorialCompleted.Add(this, &HomeLevel::OnTutorialCompleted);
    EventManager::Events.StartGameSequenceFinished.Add(this, &HomeLevel::OnStartGameSequenceFinished);
}

void HomeLevel::Teardown() {
    // Each handler added in Initialize is removed here with the same pair of object and method; a
    // new subscription needs its own removal.
    EventManager::Events.OnTutorialCompleted.Remove(this, &HomeLevel::OnTutorialCompleted);
    EventManager::Events.StartGameSequenceFinished.Remove(this, &HomeLevel::OnStartGameSequenceFinished);
    Level::Teardown();
}

void HomeLevel::OnTutorialCompleted() {
    SetCurrentQuest();
}

void HomeLevel::OnStartGameSequenceFinished() {
    SetCurrentQuest();
}
