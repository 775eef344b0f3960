/*
 * Defines the static event groups and empties three of them for a new scene.
 */
#include "shell/events/event_manager.h"

#include "characters/equipment/collect_pop_up.h"

EventManager::GameEvents EventManager::Events;
EventManager::DebugEvents EventManager::Debug;
EventManager::UIEvents EventManager::UI;
EventManager::AssetEvents EventManager::Assets;
SceneEvent<> EventManager::OnLanguageUpdate;

void EventManager::Initialize() {
    // These events belong to CollectPopUp, so replacing the groups below wouldn't clear them.
    CollectPopUp::OnOpen.RemoveAll();
    CollectPopUp::OnClose.RemoveAll();
    Events = {};
    Debug = {};
    UI = {};
}
