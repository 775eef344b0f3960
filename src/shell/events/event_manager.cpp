#include "shell/events/event_manager.h"

EventManager::GameEvents EventManager::Events;
EventManager::DebugEvents EventManager::Debug;
EventManager::UIEvents EventManager::UI;
EventManager::AssetEvents EventManager::Assets;
SceneEvent<> EventManager::OnLanguageUpdate;

void EventManager::Initialize() {
    // TODO(characters): drop all callbacks of CollectPopUp::OnClose and CollectPopUp::OnOpen.
    Events = {};
    Debug = {};
    UI = {};
}
