/*
 * Drives a level's camera by mode. SetMode installs the virtual camera for a mode, and Update then
 * runs each frame for the mode in force. In Touch it picks presets from the biome, player, mount
 * or home hub, eases the steering value, places the camera between the two presets and then turns
 * the pivot that follows the player. The edit and transition modes hold the pivot at
 * customCameraOverride instead. Touch needs an initialised player, and without one the frame is
 * skipped.
 */
#include "world/level/level_camera_rig.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "characters/config/movement_data.h"
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_movement.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "home/level/home_hub.h"
#include "home/level/home_hub_data.h"
#include "home/level/home_level.h"
#include "travel/environment/biome_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/level_map_camera.h"
#include "travel/maps/simple_map/simple_map.h"
#include "travel/maps/simple_map/simple_map_camera.h"

namespace {

const std::string FOG_MULTIPLIER = "MovementData";
// Compared with a squared length, so it stands for a speed of 0.00001.
constexpr float STANDING_SPEED_SQR = 1e-10f;

GameCamera& WorldCamera() {
    return *CameraManager::I->WorldCamera();
}

}  // namespace

void LevelCameraRig::Describe(Fields& fields) {
    fields("levelCameraType", levelCameraType);
    fields("cameraPivot", cameraPivot);
    fields("cameraOffset", cameraOffset);
    fields("levelCameras", levelCameras);
    fields("levelEditorCamera", levelEditorCamera);
    fields("planetRenameCamera", planetRenameCamera);
    fields.Inspect("cameraMode", _mode);
}

void LevelCameraRig::SetMode(LevelCameraMode mode, bool updateState, bool force) {
    // The mode starts as Touch, so the first call for Touch must pass force, or no camera is
    // installed and _gameplayCamera stays empty.
    if (mode == _mode && !force) return;
    _mode = mode;
    WorldCamera().GetCamera()->orthographic = mode == LevelCameraMode::LevelMap || mode == LevelCameraMode::SimpleMap;
    InstallCameras();
    if (updateState) CameraManager::I->SetCameraState(CameraManager::I->CurrentCameraState(), true);
}

void LevelCameraRig::InstallCameras() {
    switch (_mode) {
        case LevelCameraMode::Touch:
            WorldCamera().GetCameraStates().SetVirtualCameras(levelCameras);
            _gameplayCamera = levelCameras.gameplay;
            return;
        case LevelCameraMode::LevelMap:
            UseCamera(CameraManager::I->DefaultCameras().levelMap);
            if (const auto map = _level.Map()) map->MapCamera()->Setup();
            return;
        case LevelCameraMode::SimpleMap:
            UseCamera(CameraManager::I->DefaultCameras().simpleMap);
            if (const auto map = _level.GetSimpleMap()) map->MapCamera()->Setup();
            return;
        case LevelCameraMode::Edit:
            // Taken from the pivot's present heading, so that editing begins facing the way play
            // left off. Update writes it to the pivot each frame from here on.
            customCameraOverride = Quat::LookRotation(cameraPivot->Forward(), _level.GetPlayer()->GetTransform()->Up());
            UseCamera(levelEditorCamera.Value());
            // On a surface of radius 30 this puts the camera at (0, 51, -11), tilted by 60
            // degrees.
            LookFromAbove(21, 11, 60);
            break;
        case LevelCameraMode::Rename:
            UseCamera(planetRenameCamera.Value());
            // Must follow UseCamera, which has just stored the rename camera here. A Transition
            // entered next then moves the editor camera, not the rename one.
            _gameplayCamera = levelEditorCamera.Value();
            break;
        // Installs no camera of its own but moves the one that an earlier mode left in
        // _gameplayCamera.
        case LevelCameraMode::Transition: LookFromAbove(28, 15, 55); break;
        case LevelCameraMode::ObjectiveTransition: break;
    }
    WorldCamera().RemoveMultiplier(FOG_MULTIPLIER);
}

void LevelCameraRig::UseCamera(Ref<VirtualCamera> camera) {
    WorldCamera().GetCameraStates().SetVirtualCamera(GameState::Gameplay, camera);
    _gameplayCamera = camera;
}

void LevelCameraRig::LookFromAbove(float height, float distance, float pitch) const {
    _gameplayCamera->GetTransform()->SetLocalPosition({0, _level.LevelSurfaceRadius() + height, -distance});
    _gameplayCamera->GetTransform()->SetLocalEulerAngles({pitch, 0, 0});
}

void LevelCameraRig::Update(float deltaTime) {
    switch (_mode) {
        case LevelCameraMode::Touch: return FollowPlayer(deltaTime);
        case LevelCameraMode::Edit:
        case LevelCameraMode::Transition:
        case LevelCameraMode::ObjectiveTransition: return cameraPivot->SetRotation(customCameraOverride);
        case LevelCameraMode::LevelMap:
            // Once the map is gone, control goes back to Touch, and the pivot follows the player
            // again from the next update.
            if (!_level.Map()) SetMode(LevelCameraMode::Touch, true, false);
            return;
        case LevelCameraMode::Rename:
        case LevelCameraMode::SimpleMap: return;
    }
}

void LevelCameraRig::FollowPlayer(float deltaTime) {
    const Ref<Player> player = _level.GetPlayer();
    if (!player || !player->Initialized()) return;
    ChoosePresets();
    WorldCamera().AddDistanceMultiplier(FOG_MULTIPLIER, _fogDistanceMultiplier);

    const Vector3 input = player->Movement()->InputDirection();
    // Input from -1 to 1 becomes a target from 0 to 1. With speed 2 and a frame of 0.1 s, the step
    // is 0.2 of the gap, so full right input takes x from 0.5 to 0.6. The clamp keeps a long frame
    // from overshooting.
    _steering += Math::Clamp01(_cameraOffsetSpeed * deltaTime) * (Vector2(input.x + 1, input.z + 1) / 2.0f - _steering);
    PlaceCamera();

    TurnPivot(deltaTime);
    // On a sphere the pivot stays at the origin and its rotation alone carries the camera round
    // the surface.
    cameraPivot->SetPosition(_level.SphericalSurface() ? Vec3::ZERO : player->GetTransform()->Position());
    // Comes after TurnPivot, which can set the whole rotation and would wipe the offset out.
    cameraPivot->Rotate(Quat::Euler(cameraOffset));
}

template <class Source>
void LevelCameraRig::TakePresets(const Source& source) {
    _cameraOrientationUp = source.cameraOrientationUp;
    _cameraOrientationDown = source.cameraOrientationDown;
    _fogDistanceMultiplier = source.fogDistanceMultiplier;
    _cameraOffsetSpeed = source.cameraOffsetSpeed;
}

// A mount without movement data falls back to the player's own, and if that is absent too the last
// presets stay. The level must have a player.
void LevelCameraRig::TakePlayerPresets() {
    if (const Ref<Mountable> mount = _level.GetPlayer()->CurrentMountable()) {
        if (const auto& mountData = mount->Movement()->GetMovementData()) return TakePresets(*mountData);
    }
    if (const auto& movementData = _level.GetPlayer()->Movement()->GetMovementData()) TakePresets(*movementData);
}

// The first source that applies wins, with an overriding biome ahead of the rest. When none
// applies, as in a jump with no ground found away from a hub, the previous presets stay in use.
void LevelCameraRig::ChoosePresets() {
    const Player& player = *_level.GetPlayer();
    const PawnMovement& movement = *player.Movement();
    const Asset<BiomeData> biome = movement.GetGroundTileBiomeData();
    if (biome && biome->overrideCameraProperties) {
        TakePresets(*biome);
    } else if (movement.GroundTileFound() || movement.GetMovementType() == MovementType::Swimming ||
               player.HasPotentialMountable()) {
        TakePlayerPresets();
    } else if (const auto* home = dynamic_cast<const HomeLevel*>(&_level); home && home->CurrentHub()) {
        if (const auto& hubData = home->CurrentHub()->Data()) TakePresets(*hubData);
    }
}

void LevelCameraRig::PlaceCamera() const {
    const Orientation& down = _cameraOrientationDown;
    const Orientation& up = _cameraOrientationUp;
    Transform& camera = *_gameplayCamera->GetTransform();
    // With y offsets of 6 down and 10 up, steering at 0.5 and radius 30, the height is 8 + 30 =
    // 38. The custom offset is added to the up end, so at 0.5 half of it shows.
    camera.SetLocalPosition(
        {Math::Lerp(down.offset.x, up.offset.x + customCameraOffset.x, _steering.x),
         Math::Lerp(down.offset.y, up.offset.y + customCameraOffset.y, _steering.y) + _level.LevelSurfaceRadius(),
         Math::Lerp(down.offset.z, up.offset.z, _steering.y)});
    camera.SetLocalEulerAngles({Math::Lerp(down.rotation.x, up.rotation.x, _steering.y),
                                Math::Lerp(down.rotation.y, up.rotation.y, _steering.x), 0});
}

void LevelCameraRig::TurnPivot(float deltaTime) {
    const Transform& player = *_level.GetPlayer()->GetTransform();
    switch (levelCameraType) {
        case Level::LevelCameraType::Follow: return cameraPivot->SetRotation(player.Rotation());
        case Level::LevelCameraType::Locked: return cameraPivot->SetUp(player.Up());
        case Level::LevelCameraType::Correcting: return CorrectPivot(deltaTime);
    }
}

/// The pivot settles slowly while the player stands, and keeps the angle that it has reached while he runs.
void LevelCameraRig::CorrectPivot(float deltaTime) {
    const Transform& player = *_level.GetPlayer()->GetTransform();
    if (SqrMagnitude(_level.GetPlayer()->Movement()->MoveVelocity()) >= STANDING_SPEED_SQR) {
        // A stored offset of 30 keeps the pivot 30 degrees off his heading however he turns.
        return cameraPivot->SetRotation(Quat::AngleAxis(_cameraRotationOffset, player.Up()) * player.Rotation());
    }
    const Quaternion upright = Quat::FromToRotation(Vec3::UP, player.Up());
    // The frame time is the blend factor, so a frame of 0.02 s closes 2% of the remaining angle.
    cameraPivot->SetRotation(Quat::Slerp(cameraPivot->Rotation(), upright, deltaTime));
    // Measured after the blend on each standing frame, so that running starts from the angle just
    // reached.
    _cameraRotationOffset = SignedAngle(player.Forward(), cameraPivot->Forward(), player.Up());
}
