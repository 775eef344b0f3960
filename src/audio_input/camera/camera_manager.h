#pragma once

#include "audio_input/camera/camera_states.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class CameraShaker;
class GameCamera;

/// Holds the world camera, its shaker and the default virtual cameras, and moves the camera every frame.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> I;

    /// Does nothing for the present state unless forced.
    void SetCameraState(GameState gameState, bool force = false);
    GameState CurrentCameraState() const { return _currentCameraState; }

    Ref<GameCamera> WorldCamera() const { return worldCamera; }
    Ref<CameraShaker> Shaker() const { return shaker; }
    const VirtualCameras& DefaultCameras() const { return defaultCameras; }
    /// The camera's pose after its last late move.
    const Vector3& WorldCameraPosition() const { return _worldCameraPosition; }
    const Quaternion& WorldCameraRotation() const { return _worldCameraRotation; }

    void Describe(Fields& fields) override;

private:
    /// Early, so that the managers that need the camera find it and billboards face this frame's pose.
    int HookOrder() const override { return -100; }
    void OnCreated() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    Ref<CameraShaker> shaker;
    Ref<GameCamera> worldCamera;
    VirtualCameras defaultCameras;

    GameState _currentCameraState = GameState::MainMenu;
    Vector3 _worldCameraPosition;
    Quaternion _worldCameraRotation;
};
