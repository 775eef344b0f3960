#pragma once

#include <map>

#include "audio_input/camera/camera_states.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"

class Camera;
class CameraManager;

/// The camera that draws the world. It follows the virtual camera of the game state, and keeps the fog in step.
class GameCamera : public Component {
public:
    void Initialize(Ref<CameraManager> cameraManager);
    /// Each moves the camera only if the virtual camera asks to be followed at that time.
    void OnLateStep(float deltaTime);
    void OnFixedStep(float deltaTime);

    Ref<Camera> GetCamera() const { return _camera; }
    CameraStates& GetCameraStates() { return cameraStates; }
    /// Null before the first state is set.
    CameraState* CurrentCameraState() const { return _currentCameraState; }
    void SetCameraState(GameState gameState);
    /// Jumps to the virtual camera's pose.
    void CutToVirtualCamera();

    /// At once; the next move starts from it.
    void SetFOV(float fieldOfView);
    /// While enabled, the target in place of the virtual camera's field of view.
    const Optional<float>& OverrideFOV() const { return _overrideFOV; }
    void SetOverrideFOV(Optional<float> value) { _overrideFOV = value; }
    void SetDefaultOverrideFOV() { _overrideFOV = _defaultFOV; }

    /// Named factors on both fog distances, and so on the far clip distance.
    void AddDistanceMultiplier(const std::string& name, float value);
    void RemoveMultiplier(const std::string& name);
    /// Unless forced, the fog is left alone once it has settled on the virtual camera's own range.
    void UpdateFog(bool forceUpdate);

    void Describe(Fields& fields) override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void Move(float deltaTime);
    Pose ApproachPose(float step, float deltaTime);
    void ApproachLens(float step, float deltaTime);
    void UpdateSky() const;

    CameraStates cameraStates;
    Optional<float> _defaultFOV{20, false};

    Ref<CameraManager> _cameraManager;
    Ref<Camera> _camera;
    CameraState* _currentCameraState = nullptr;  ///< Within `cameraStates`.
    Ref<VirtualCamera> _virtualCamera;
    Optional<float> _overrideFOV{20, false};
    bool _skybox = false;

    float _currentFogMin = 0;  ///< Both before the multipliers.
    float _currentFogMax = 0;
    std::map<std::string, float> _fogDistanceMultipliers;
    /// The next fog update pushes: a camera state was set or the distances moved, not a multiplier alone.
    bool _fogChanged = false;

    Vector3 _currentPositionVelocity;
    Vector4 _currentRotationVelocity;
    float _currentFieldOfViewVelocity = 0;
    float _currentFogMinVelocity = 0;
    float _currentFogMaxVelocity = 0;
};
