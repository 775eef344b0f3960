/*
 * Passes game states and frame hooks on to the world camera, and keeps a copy of the pose that
 * results.
 */
#include "audio_input/camera/camera_manager.h"

#include "audio_input/camera/camera_shaker.h"
#include "audio_input/camera/game_camera.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(CameraManager);

void CameraManager::Describe(Fields& fields) {
    fields("shaker", shaker);
    fields("worldCamera", worldCamera);
    fields("defaultCameras", defaultCameras);
    fields.Inspect("currentCameraState", _currentCameraState);
}

void CameraManager::OnCreated() {
    // Only the instance that claims `I` initializes the camera.
    if (ClaimInstance(I)) worldCamera->Initialize(this);
}

void CameraManager::SetCameraState(GameState gameState, bool force) {
    // The state starts as MainMenu, so a first request for MainMenu needs `force` to reach the
    // camera.
    if (gameState == _currentCameraState && !force) return;
    _currentCameraState = gameState;
    worldCamera->SetCameraState(gameState);
}

void CameraManager::OnLateFrame() {
    worldCamera->OnLateStep(Time::Delta());
    // Copied after the late step, so readers get the pose already moved.
    _worldCameraPosition = worldCamera->GetTransform()->Position();
    _worldCameraRotation = worldCamera->GetTransform()->Rotation();
}

void CameraManager::OnPhysicsStep() {
    worldCamera->OnFixedStep(Time::FixedDelta());
}
