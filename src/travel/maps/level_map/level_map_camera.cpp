/*
 * Turns and zooms the camera rig that circles the level map. Input and focus calls do not move the
 * camera themselves: they set moveOffset, a target rotation or a target size, and OnFrame eases
 * the rig and the lens towards these. A drag begins with CacheMoveStartValues, whose stored
 * rotation is the base for the offset, and ends with StoppedDragging. The settings choose between
 * the regular and the snapback style, which differ in how a target is derived and in what remains
 * after a drag.
 */
#include "travel/maps/level_map/level_map_camera.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/map_markers.h"

namespace World::LevelMap {

// LevelMap::Initialize adds this component to a new rig object and then calls its Initialize.
REGISTER_COMPONENT_MADE_BY(LevelMapCamera, LevelMap);

namespace {

// Compared with the offset after sensitivity is applied, so smaller turns leave the target
// rotation as it is.
constexpr float MIN_TURN = 0.01f;

}  // namespace

using Data::LevelMap::LevelMapCameraControlType;

void LevelMapCamera::Describe(Fields& fields) {
    fields.Inspect("targetOrthoSize", targetOrthoSize);
    fields.Inspect("moveOffset", moveOffset);
}

void LevelMapCamera::Initialize(Ref<VirtualCamera> virtualCamera, Ref<LevelMap> owner,
                                Asset<Data::LevelMap::LevelMapCameraData> settings) {
    camera = virtualCamera;
    map = owner;
    settingsData = std::move(settings);
    _worldCamera = CameraManager::I->WorldCamera();
    // Parented first, because the follow offset below is a local position under the rig.
    camera->GetTransform()->SetParent(GetTransform(), false);
    SetCameraFollowOffset();
    SetDefaultOrthoSize(true);
}

void LevelMapCamera::SetCameraFollowOffset() {
    // The offset is in world units; the rig is scaled with the map.
    const float scale = GetTransform()->LossyScale().z;
    // With a setting of -10 and a scale of 0.5 the local offset is -20, which the scale brings
    // back to -10 in the world. The scale must not be zero.
    camera->GetTransform()->SetLocalPosition(Vec3::FORWARD * (settingsData->FollowOffsetZDefault() / scale));
}

// The size is clamped in both cases. With forceSet the lens jumps to it; without, only the target
// changes and OnFrame zooms there.
void LevelMapCamera::SetOrthoSize(float size, bool forceSet) {
    size = settingsData->ClampOrthoSize(size);
    if (forceSet) _worldCamera->GetCamera()->orthographicSize = size;
    targetOrthoSize = size;
}

void LevelMapCamera::SetDefaultOrthoSize(bool forceSet) {
    SetOrthoSize(settingsData->OrthoSizeDefault(), forceSet);
}

// Jumps to the default size, then zooms to the start size after the delay. That second step is not
// forced, so it is seen as a movement.
void LevelMapCamera::Setup() {
    SetDefaultOrthoSize(true);
    StartRoutine(ZoomInAfterOpening(settingsData->StartOrthoSize()));
    if (settingsData->CameraType() == LevelMapCameraControlType::Regular) FocusOnPlayer();
}

Routine LevelMapCamera::ZoomInAfterOpening(float size) {
    co_yield Wait::UnscaledSeconds(OpenZoomInDelay);
    SetOrthoSize(size, false);
}

// Uses the target size and not the lens's current one, so rotation speed reacts to a zoom before
// it has finished.
float LevelMapCamera::GetZoomPercentage() const {
    return settingsData->ZoomFraction(targetOrthoSize);
}

float LevelMapCamera::GetZoomSensitivityMultiplierCurved() const {
    return settingsData->ZoomRotateSpeedCurve().Evaluate(GetZoomPercentage());
}

void LevelMapCamera::FocusOnTarget(Ref<Transform> target) {
    if (!target) return;
    // The rig looks against the target's up axis, so straight down on its spot, with the target's
    // forward axis pointing up on the screen.
    _targetRotation = Quat::LookRotation(-target->Up(), target->Forward());
}

void LevelMapCamera::FocusOnPlayer() {
    if (const Ref<MapPlayer> marker = map->GetMapPlayer()) FocusOnTarget(marker->GetTransform());
}

void LevelMapCamera::FocusOnWaypoint(Ref<MapWaypoint> marker) {
    if (marker) FocusOnTarget(marker->GetTransform());
}

void LevelMapCamera::CacheMoveStartValues() {
    // Setting the target too ends any easing still under way, so the drag starts from the rotation
    // now seen.
    _cachedRotation = _targetRotation = GetTransform()->Rotation();
}

void LevelMapCamera::StoppedDragging() {
    switch (settingsData->CameraType()) {
        case LevelMapCameraControlType::Regular: moveOffset = Vec3::ZERO; return;
        // Keeping x preserves the sideways turn, while y at zero takes the tilt out of the next
        // target.
        case LevelMapCameraControlType::Snapback: moveOffset.y = moveOffset.z = 0; return;
    }
}

float LevelMapCamera::Sensitivity(float styleSensitivity) const {
    float sensitivity = styleSensitivity * GetZoomSensitivityMultiplierCurved();
    if (SaveManager::I->Settings()->LandscapeOrientation()) {
        sensitivity *= settingsData->LandscapeRotateSensitivityMultiplier();
    }
    return sensitivity;
}

std::optional<Quaternion> LevelMapCamera::RegularTarget(float sensitivity) const {
    const Vector3 turn = moveOffset * sensitivity;
    if (Magnitude(turn) < MIN_TURN) return std::nullopt;
    // The offset is applied to the rotation at the start of the drag and not to the last frame's,
    // so it is a total. An offset of (20, 10) at sensitivity 0.5 gives a pitch of -5 and a yaw of
    // 10.
    return _cachedRotation * Quat::Euler(-turn.y, turn.x, 0);
}

std::optional<Quaternion> LevelMapCamera::SnapbackTarget(float sensitivity) const {
    const Vector3 turn = moveOffset * sensitivity;
    if (Magnitude(turn) < MIN_TURN) return std::nullopt;
    const RangeF& tilt = settingsData->SnapbackTiltAngleRange();
    // Limits the tilt of the drag: with a range of -30 to 30, a turn of 45 counts as 30.
    const float pitch = std::clamp(turn.y, tilt.min, tilt.max);
    const Vector3 angles = Quat::EulerAngles(_cachedRotation * Quat::Euler(-pitch, turn.x, 0));
    // Rebuilt without the z angle, so that combined turns do not roll the view.
    return Quat::Euler(angles.x, angles.y, 0);
}

void LevelMapCamera::OnFrame() {
    if (!settingsData) return;
    float inertia = 0;
    std::optional<Quaternion> target;
    switch (settingsData->CameraType()) {
        case LevelMapCameraControlType::Snapback:
            target = SnapbackTarget(Sensitivity(settingsData->SnapbackRotateSensitivity()));
            inertia = settingsData->SnapbackRotateInertia();
            break;
        case LevelMapCameraControlType::Regular:
            target = RegularTarget(Sensitivity(settingsData->RegularRotateSensitivity()));
            inertia = settingsData->RegularRotateInertia();
            break;
    }
    // Without a new target the last one stays, so the rig goes on easing after a regular drag
    // ends.
    if (target) _targetRotation = *target;
    const float dt = Time::UnscaledDelta();
    // A higher inertia value turns faster: 5 at a frame time of 0.02 covers a tenth of the
    // remaining angle.
    GetTransform()->SetRotation(Quat::Slerp(GetTransform()->Rotation(), _targetRotation, inertia * dt));

    ::Camera& lens = *_worldCamera->GetCamera();
    const float step = settingsData->OrthoSizeZoomSpeed() * dt;
    const float gap = targetOrthoSize - lens.orthographicSize;
    // Moves at constant speed and lands exactly on the target: with a step of 0.1, a gap of 0.35
    // takes three full steps, and the last 0.05 is set directly, which avoids swinging around it.
    lens.orthographicSize = std::abs(gap) <= step ? targetOrthoSize : lens.orthographicSize + (gap > 0 ? step : -step);
    SetCameraFollowOffset();
}

}  // namespace World::LevelMap
