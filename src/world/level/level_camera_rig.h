#pragma once

#include "audio_input/camera/camera_states.h"
#include "foundation/animation/orientation.h"
#include "world/level/level.h"

/// A pivot at the planet's centre that turns with the player, and on it the camera, which eases between two presets
/// by where he steers.
class LevelCameraRig {
public:
    explicit LevelCameraRig(Level& level) : _level(level) {}

    void SetMode(LevelCameraMode mode, bool updateState, bool force);
    LevelCameraMode Mode() const { return _mode; }
    void Update(float deltaTime);
    /// From the movement data of the player, or of the mount that he rides.
    void TakePlayerPresets();
    Ref<Transform> Pivot() const { return cameraPivot; }

    /// As fields of the level.
    void Describe(Fields& fields);

    Vector3 customCameraOffset;
    Quaternion customCameraOverride = Quat::IDENTITY;

private:
    void InstallCameras();
    void UseCamera(Ref<VirtualCamera> camera);
    void LookFromAbove(float height, float distance, float pitch) const;
    void FollowPlayer(float deltaTime);
    void ChoosePresets();
    template <class Source>
    void TakePresets(const Source& source);
    void PlaceCamera() const;
    void TurnPivot(float deltaTime);
    void CorrectPivot(float deltaTime);

    Level::LevelCameraType levelCameraType = Level::LevelCameraType::Correcting;
    Ref<Transform> cameraPivot;
    Vector3 cameraOffset;  ///< Euler degrees added to the pivot's rotation.
    VirtualCameras levelCameras;
    Optional<Ref<VirtualCamera>> levelEditorCamera;
    Optional<Ref<VirtualCamera>> planetRenameCamera;

    Level& _level;
    LevelCameraMode _mode = LevelCameraMode::Touch;
    Ref<VirtualCamera> _gameplayCamera;
    Vector2 _steering;                ///< Eased, from 0 to 1 on each axis; 0.5 is no input.
    float _cameraRotationOffset = 0;  ///< Degrees from the player's forward to the pivot's.
    Orientation _cameraOrientationUp;
    Orientation _cameraOrientationDown;
    float _fogDistanceMultiplier = 1;
    float _cameraOffsetSpeed = 0;
};
