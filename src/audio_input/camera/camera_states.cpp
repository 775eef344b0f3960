/*
 * Maps game states to the virtual cameras that the game camera follows. A level can lay its own
 * set over the table through SetVirtualCameras, and an entry falls back to the manager's default
 * when its camera is destroyed.
 */
#include "audio_input/camera/camera_states.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/virtual_camera.h"
#include "engine/data/fields.h"

void VirtualCameras::Describe(Fields& fields) {
    fields.Optional("mainMenu", mainMenu);
    fields.Optional("gameplay", gameplay);
    fields.Optional("levelComplete", levelComplete);
    fields.Optional("levelMap", levelMap);
    fields.Optional("simpleMap", simpleMap);
}

Ref<VirtualCamera> VirtualCameras::GetVirtualCamera(GameState gameState) const {
    switch (gameState) {
        case GameState::MainMenu: return mainMenu;
        case GameState::Gameplay: return gameplay;
        case GameState::LevelComplete: return levelComplete;
    }
    // Reached for a value outside the three cases. The two map cameras are not tied to a game
    // state and are not returned here.
    return nullptr;
}

// gameState is left out: CameraStates sets it in its initialisers, and the lookup relies on it.
void CameraState::Describe(Fields& fields) {
    fields.Optional("camera", camera);
    fields("transition", transition);
}

void CameraStates::Describe(Fields& fields) {
    fields("mainMenu", mainMenu);
    fields("gameplay", gameplay);
    fields("levelComplete", levelComplete);
}

CameraState* CameraStates::GetCameraState(GameState gameState) {
    for (CameraState* state : {&mainMenu, &gameplay, &levelComplete}) {
        if (state->gameState == gameState) return state;
    }
    return nullptr;
}

void CameraStates::SetVirtualCamera(GameState gameState, Ref<VirtualCamera> camera) {
    CameraState* state = GetCameraState(gameState);
    if (!state || !camera) return;
    state->camera = camera;
    // The handler keeps a pointer to an entry inside this object, so the entry must stay at its
    // address while the subscription lives.
    camera->destroyedEvent.Add(this, [state] {
        if (CameraManager::I) state->camera = CameraManager::I->DefaultCameras().GetVirtualCamera(state->gameState);
    });
}

void CameraStates::SetVirtualCameras(const VirtualCameras& cameras) {
    for (GameState state : EnumValues<GameState>()) SetVirtualCamera(state, cameras.GetVirtualCamera(state));
}
