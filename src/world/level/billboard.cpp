/*
 * Reads the world camera from CameraManager and writes only the part's rotation; its position and
 * the owner stay as they are.
 */
#include "world/level/billboard.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/scene/transform.h"

void TurnBillboard(Transform& part, const Transform& owner, bool lookAt) {
    if (lookAt) {
        part.SetRotation(CameraManager::I->WorldCameraRotation());
        return;
    }
    const Vector3 toCamera = CameraManager::I->WorldCamera()->GetTransform()->Position() - owner.Position();
    const Vector3 up = owner.Up();
    // The projection takes out the camera's height above the owner, and the quarter turn then lays
    // the part flat.
    part.SetRotation(Quat::LookRotation(ProjectOnPlane(toCamera, up), up) * Quat::Euler(Vector3(-90, 0, 0)));
}
