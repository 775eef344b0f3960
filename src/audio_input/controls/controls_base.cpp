/*
 * Gives input modes their manager and camera, and turns a touch into a point in the world. Setup
 * needs the camera manager and its world camera to exist.
 */
#include "audio_input/controls/controls_base.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

void ControlsBase::Setup(Ref<ControlsManager> manager) {
    controlsManager = manager;
    worldCamera = CameraManager::I->WorldCamera()->GetCamera();
}

Vector3 ControlsBase::GetWorldPosition(const TouchData& touchData, const Vector3& planePoint,
                                       const Vector3& planeNormal) const {
    const Ray ray = worldCamera->ViewportPointToRay(touchData.ViewportPosition);
    const float distance = Plane(planeNormal, planePoint).Raycast(ray).value_or(0);
    // A ray without a hit counts as distance 0 and gives zero, as does a negative distance.
    return distance > 0 ? ray.GetPoint(distance) : Vec3::ZERO;
}

Vector3 ControlsBase::GetWorldPosition(const TouchData& touchData, const Vector3& planePoint) const {
    // The normal points from the plane point to the camera's position, whatever way the camera
    // looks.
    return GetWorldPosition(touchData, planePoint, worldCamera->GetTransform()->Position() - planePoint);
}
