/*
 * Moves the drawing camera towards the virtual camera of the current game state. Initialize must
 * run first, since it finds the Camera and stores the manager that the later steps use.
 * SetCameraState picks the target, and then either the late or the fixed step calls Move, which
 * blends pose, field of view and fog distances, adds the shake and writes the transform. The fog
 * and the sky's shader values follow from that result.
 */
#include "audio_input/camera/game_camera.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/camera_shaker.h"
#include "audio_input/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/shader_values.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/quaternion_ext.h"
#include "travel/environment/environment_manager.h"
#include "travel/environment/shader_hash.h"

REGISTER_COMPONENT(GameCamera);

namespace {

// A blend by fractions nears its target without quite landing on it, so distances this close count
// as equal and the fog can settle.
constexpr float FOG_TOLERANCE = 0.001f;

}  // namespace

void GameCamera::Describe(Fields& fields) {
    fields("cameraStates", cameraStates);
    fields("defaultFOV", _defaultFOV);
}

void GameCamera::Initialize(Ref<CameraManager> cameraManager) {
    _cameraManager = cameraManager;
    SetDefaultOverrideFOV();
    _camera = GetComponent<Camera>();
    if (!_camera) {
        Log::Error("Please assign a Camera to Game Camera ({})", Name());
        SetEnabled(false);
        return;
    }
    _skybox = _camera->clear == CameraClear::Sky;
    // The blend starts from the fog already in force, so the first move does not jump.
    _currentFogMin = Atmosphere::Current().fogStartDistance;
    _currentFogMax = Atmosphere::Current().fogEndDistance;
    _camera->farClip = _currentFogMax;
}

// An unknown state is logged and leaves the current one in place. A cut jumps in pose alone: field
// of view and fog still blend over the following moves.
void GameCamera::SetCameraState(GameState gameState) {
    CameraState* state = cameraStates.GetCameraState(gameState);
    if (!state) return Log::Error("Camera state not found ({}) on Game Camera ({})", gameState, Name());
    _currentCameraState = state;
    _virtualCamera = state->camera;
    // A level that starts lays its environment's fog over the world, while this camera, which outlives the level,
    // may have settled on the same range before: the next move puts the camera's fog back.
    _fogChanged = true;
    if (state->transition == CameraTransitionType::Cut) CutToVirtualCamera();
}

void GameCamera::CutToVirtualCamera() {
    if (_virtualCamera)
        GetTransform()->SetPose(_virtualCamera->GetTargetPosition(), _virtualCamera->GetTargetRotation());
}

void GameCamera::SetFOV(float fieldOfView) {
    _camera->fieldOfView = fieldOfView;
}

// This test and the one in OnFixedStep are opposites on fixedStep, so a virtual camera is followed
// in one of the two steps and not moved twice.
void GameCamera::OnLateStep(float deltaTime) {
    if (Enabled() && _virtualCamera && !_virtualCamera->fixedStep) Move(deltaTime);
}

void GameCamera::OnFixedStep(float deltaTime) {
    if (Enabled() && _virtualCamera && _virtualCamera->fixedStep) Move(deltaTime);
}

void GameCamera::Move(float deltaTime) {
    // At speed 5 and a step of 0.02 s this is 0.1: a tenth of the remaining gap for the blends, or
    // 0.1 units or degrees for MoveTowards.
    const float step = _virtualCamera->transitionSpeed * deltaTime;
    Pose pose = ApproachPose(step, deltaTime);
    ApproachLens(step, deltaTime);
    if (_virtualCamera->applyShake) {
        pose.position += _cameraManager->Shaker()->ShakePosition();
        pose.rotation *= _cameraManager->Shaker()->ShakeRotation();
    }
    // The transform is where the pose is kept, so the next blend starts from the shaken pose. It
    // must be written before UpdateSky, which reads its angles back.
    GetTransform()->SetPose(pose.position, pose.rotation);
    UpdateFog(false);
    if (_skybox) UpdateSky();
}

GameCamera::Pose GameCamera::ApproachPose(float step, float deltaTime) {
    const Pose from{GetTransform()->Position(), GetTransform()->Rotation()};
    const Pose to{_virtualCamera->GetTargetPosition(), _virtualCamera->GetTargetRotation()};
    switch (_virtualCamera->moveType) {
        case CameraMoveType::Lerp:
            return {Lerp(from.position, to.position, step), Quat::Lerp(from.rotation, to.rotation, step)};
        case CameraMoveType::Slerp:
            return {Slerp(from.position, to.position, step), Quat::Slerp(from.rotation, to.rotation, step)};
        case CameraMoveType::MoveTowards:
            return {MoveTowards(from.position, to.position, step),
                    Quat::RotateTowards(from.rotation, to.rotation, step)};
        case CameraMoveType::SmoothDamp:
            // Here step serves as the smoothing time, which is why a larger speed is slower. The
            // velocity members carry the motion from one call to the next.
            return {SmoothDamp(from.position, to.position, _currentPositionVelocity, step, deltaTime),
                    QuaternionExt::SmoothDamp(from.rotation, to.rotation, _currentRotationVelocity, step)};
        case CameraMoveType::Fixed: break;
    }
    // Fixed takes the target as it is.
    return to;
}

void GameCamera::ApproachLens(float step, float deltaTime) {
    const CameraMoveType moveType = _virtualCamera->moveType;
    // Slerp and MoveTowards have no case of their own here and blend linearly: a fog distance of
    // 65 with target 100 and step 0.1 becomes 68.5. The field of view handles MoveTowards
    // separately below.
    const auto approach = [&](float current, float target, float& velocity) {
        if (moveType == CameraMoveType::SmoothDamp) return Math::SmoothDamp(current, target, velocity, step, deltaTime);
        return moveType == CameraMoveType::Fixed ? target : Math::Lerp(current, target, step);
    };
    const float fogMin = approach(_currentFogMin, _virtualCamera->fog.min, _currentFogMinVelocity);
    const float fogMax = approach(_currentFogMax, _virtualCamera->fog.max, _currentFogMaxVelocity);
    // The comparison needs the previous distances, so it comes before they are overwritten. The
    // flag is only raised here; UpdateFog clears it.
    if (Math::Max(std::abs(fogMin - _currentFogMin), std::abs(fogMax - _currentFogMax)) > FOG_TOLERANCE)
        _fogChanged = true;
    _currentFogMin = fogMin;
    _currentFogMax = fogMax;

    const float target = _overrideFOV.Enabled() ? _overrideFOV.Value() : _virtualCamera->fieldOfView;
    _camera->fieldOfView = moveType == CameraMoveType::MoveTowards
                               ? Math::MoveTowards(_camera->fieldOfView, target, step)
                               : approach(_camera->fieldOfView, target, _currentFieldOfViewVelocity);
}

void GameCamera::UpdateSky() const {
    const Transform& transform = *GetTransform();
    const Vector3 angles = transform.EulerAngles();
    ShaderGlobals().SetFloat(ShaderHash::CAMERA_YAW, angles.y);
    ShaderGlobals().SetFloat(ShaderHash::CAMERA_PITCH, angles.x);
    ShaderGlobals().SetFloat(ShaderHash::CAMERA_ROLL, angles.z);
    ShaderGlobals().SetVector(ShaderHash::CAMERA_UP, transform.Up());
    ShaderGlobals().SetVector(ShaderHash::CAMERA_FORWARD, transform.Forward());
}

void GameCamera::AddDistanceMultiplier(const std::string& name, float value) {
    // Setting a name again replaces its factor instead of compounding it, so 0.5 set twice stays
    // 0.5. Factors under different names multiply.
    float& multiplier = _fogDistanceMultipliers.try_emplace(name, 1.0f).first->second;
    multiplier = value;
}

void GameCamera::RemoveMultiplier(const std::string& name) {
    // Once the fog has settled, removing the last factor brings back the plain range, which an
    // unforced update does not push; UpdateFog(true) does.
    _fogDistanceMultipliers.erase(name);
}

void GameCamera::UpdateFog(bool forceUpdate) {
    if (!_virtualCamera && !forceUpdate) return;
    float start = _currentFogMin;
    float end = _currentFogMax;
    for (const auto& [name, multiplier] : _fogDistanceMultipliers) {
        start *= multiplier;
        end *= multiplier;
    }

    // Distances that jump to the virtual camera's own range look settled, though the fog still has the old ones.
    const bool forced = std::exchange(_fogChanged, false) || forceUpdate;
    // A forced call may come without a virtual camera, so forced must be tested first to keep the
    // pointer from being read. With a range of 50 to 65 and a factor of 2, end is 130 and stays
    // off 65, so the fog is pushed on each move.
    if (forced || std::abs(end - _virtualCamera->fog.max) > FOG_TOLERANCE) {
        _camera->farClip = end;
        EnvironmentManager::ApplyFog(start, end);
    } else if (std::abs(start - _virtualCamera->fog.min) > FOG_TOLERANCE) {
        // The far end already matches, so the clip distance is left as it is.
        EnvironmentManager::ApplyFog(start, end);
    }
}
