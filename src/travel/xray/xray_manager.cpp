/*
 * Fades an x-ray effect in when something on the x-ray layers stands between the camera and the
 * player. OnPhysicsStep casts the ray and sets only a target of 0 or 1; OnFrame eases the current
 * intensity towards it and publishes it to the shaders. Both wait until Initialize has run, which
 * needs the current level and the world camera.
 */
#include "travel/xray/xray_manager.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_entity.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "travel/environment/shader_hash.h"
#include "world/level/level.h"

REGISTER_COMPONENT(XRayManager);

namespace {

constexpr float NO_DISTANCE = 0.00001f;

}  // namespace

void XRayManager::Describe(Fields& fields) {
    fields("debugHits", debugHits);
    fields("xRayTransitionSpeed", xRayTransitionSpeed);
    fields("xRayRadius", xRayRadius);
    fields("xRayFloor", xRayFloor);
    fields("xRayAngle", xRayAngle);
    fields("xRayFalloff", xRayFalloff);
    fields("ditherMode", ditherMode);
    fields.Inspect("active", _active);
    fields.Inspect("initialized", _initialized);
    fields.Inspect("currentIntensity", _currentIntensity);
    fields.Inspect("targetIntensity", _targetIntensity);
    fields.Method("SetDithering", &XRayManager::SetDithering);
    fields.Method("Toggle", &XRayManager::Toggle);
}

void XRayManager::OnCreated() {
    // A second manager goes, but not the object that it was put on.
    if (I && I != this) return DestroyNow(Ref<SceneEntity>(this));
    I = this;
}

void XRayManager::Initialize() {
    _player = LevelManager::CurrentLevel->GetPlayer();
    _cameraTransform = CameraManager::I->WorldCamera()->GetCamera()->GetTransform();
    // This class sends these four settings only here, so a field changed later does not reach the
    // shaders by itself.
    ShaderGlobals().SetFloat(ShaderHash::XRAY_RADIUS, xRayRadius);
    ShaderGlobals().SetFloat(ShaderHash::XRAY_FLOOR, xRayFloor);
    ShaderGlobals().SetFloat(ShaderHash::XRAY_ANGLE, xRayAngle);
    ShaderGlobals().SetFloat(ShaderHash::XRAY_FALLOFF, xRayFalloff);
    ShaderGlobals().SetFloat(ShaderHash::XRAY_INTENSITY, 0);
    SetDithering();
    Toggle(true);
    _initialized = true;
}

void XRayManager::Toggle(bool enable) {
    if (_active == enable) return;
    _active = enable;
    // OnPhysicsStep stops while inactive, so a target of 1 would stay; zero lets OnFrame fade the
    // effect out.
    if (!enable) _targetIntensity = 0;
}

void XRayManager::SetDithering() {
    // Steps to the next of three modes before applying it: 1 becomes 2, and 2 becomes (2 + 1) % 3
    // = 0. A mode other than Quality and Ultra turns both keywords off.
    ditherMode = static_cast<DitherModes>((static_cast<int>(ditherMode) + 1) % 3);
    const auto set = [](const char* keyword, bool on) {
        on ? ShaderHash::EnableKeyword(keyword) : ShaderHash::DisableKeyword(keyword);
    };
    set(ShaderHash::DITHERING_MEDIUM_KEYWORD, ditherMode == DitherModes::Quality);
    set(ShaderHash::DITHERING_HIGH_KEYWORD, ditherMode == DitherModes::Ultra);
}

void XRayManager::OnPhysicsStep() {
    if (!_initialized || !_active) return;
    // Without a skin there is no centre point to aim at.
    if (!_player || !_player->SkinSet()) {
        _targetIntensity = 0;
        return;
    }
    const Vector3 origin = _cameraTransform->Position();
    const Vector3 sight = _player->Skin()->CenterPoint()->Position() - origin;
    const float distance = Magnitude(sight);
    // A camera right at the player's centre gives a zero direction instead of a division by zero.
    const Vector3 direction = distance > NO_DISTANCE ? sight / distance : Vec3::ZERO;
    const bool occluded =
        Physics::Raycast({origin, direction}, distance, AssetManager::Assets().layers.xray).has_value();
    _targetIntensity = occluded ? 1 : 0;
}

void XRayManager::OnFrame() {
    if (!_initialized || !GameManager::I || !GameManager::I->GameStarted()) return;
    // Covers a share of the remaining gap each frame: at speed 5 and 0.1 seconds, 0 becomes 0.5,
    // then 0.75. The clamp keeps a long frame from overshooting.
    _currentIntensity += (_targetIntensity - _currentIntensity) * Math::Clamp01(xRayTransitionSpeed * Time::Delta());
    ShaderGlobals().SetFloat(ShaderHash::XRAY_INTENSITY, _currentIntensity);
}
