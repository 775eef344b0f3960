#include "travel/maps/simple_map/simple_map_camera.h"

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
#include "travel/maps/simple_map/simple_map.h"

namespace UI::SimpleMap {

REGISTER_COMPONENT_MADE_BY(SimpleMapCamera, SimpleMap);

namespace {

constexpr float SIZE_TOLERANCE = 0.05f;
constexpr float MIN_DRAG = 0.01f;

Camera& Lens(const Ref<GameCamera>& worldCamera) {
    return *worldCamera->GetCamera();
}

/// How much more of the map the long side shows sideways than upright. Showing the same would keep the tiles' size on
/// the screen, but leave a planet's map cut by the header and the lower edge, as Sarune's and Nivara's were.
constexpr float SIDEWAYS_WIDENING = 1.35f;

/// The sizes are tuned for a screen held upright. Held sideways, the long side shows a little more than upright, so
/// that the tiles stay large and the map's rows fit between the header and the lower edge.
float OrientationFactor(const Camera& lens) {
    return std::min(1.0f, SIDEWAYS_WIDENING / lens.Aspect());
}

/// Upright the controls along the bottom push the framed point a little above the middle; sideways the header takes
/// the top and the controls only the corners, so it goes as far below it.
Vector3 Framing(Vector3 upright, float orientationFactor) {
    return orientationFactor < 1 ? Vector3{upright.x, -upright.y, upright.z} : upright;
}

}  // namespace

void SimpleMapCamera::Describe(Fields& fields) {
    fields.Inspect("targetOrthoSize", targetOrthoSize);
    fields.Inspect("moveOffset", moveOffset);
    fields.Inspect("targetPosition", _targetPosition);
    fields.Inspect("CameraMoving", _cameraMoving);
}

void SimpleMapCamera::Initialize(Ref<VirtualCamera> virtualCamera, Ref<SimpleMap> owner,
                                 Asset<Data::LevelMap::LevelMapCameraData> settings) {
    camera = virtualCamera;
    map = owner;
    settingsData = std::move(settings);
    _worldCamera = CameraManager::I->WorldCamera();
    camera->GetTransform()->SetParent(GetTransform(), false);
    camera->GetTransform()->SetLocalPosition(Vec3::FORWARD * settingsData->FollowOffsetZDefault());
    SetDefaultOrthoSize(true);
}

void SimpleMapCamera::Setup() {
    SetDefaultOrthoSize(true);
    StartRoutine(ZoomInAfterOpening(settingsData->StartOrthoSize()));
}

Routine SimpleMapCamera::ZoomInAfterOpening(float size) {
    co_yield Wait::UnscaledSeconds(OpenZoomInDelay);
    if (!_cameraMoving) targetOrthoSize = settingsData->ClampOrthoSize(size);
}

void SimpleMapCamera::SetOrthoSize(float size, bool setInstant) {
    if (_cameraMoving) return;
    size = settingsData->ClampOrthoSize(size);
    if (setInstant) {
        _lensFactor = OrientationFactor(Lens(_worldCamera));
        Lens(_worldCamera).orthographicSize = size * _lensFactor;
    }
    targetOrthoSize = size;
}

void SimpleMapCamera::SetDefaultOrthoSize(bool setInstant) {
    const bool moving = std::exchange(_cameraMoving, false);
    SetOrthoSize(settingsData->OrthoSizeDefault(), setInstant);
    _cameraMoving = moving;
}

float SimpleMapCamera::CurrentOrthoSize() const {
    const Camera& lens = Lens(_worldCamera);
    return lens.orthographicSize / OrientationFactor(lens);
}

float SimpleMapCamera::GetZoomPercentage() const {
    return settingsData->ZoomFraction(targetOrthoSize);
}

Vector3 SimpleMapCamera::Clamped(Vector3 position) const {
    const float f =
        MaxPaddingMultiplierByZoom - (MaxPaddingMultiplierByZoom - MinPaddingMultiplierByZoom) * GetZoomPercentage();
    Vector3 low = MinCameraPadding * f;
    Vector3 high = MaxCameraPadding * f;
    // The bounds are tuned upright. Held sideways the view is lower by the lens's factor, and so is the height over
    // which it pans, around the sideways framing; otherwise a pan to the bottom would leave the tiles above the view.
    const float factor = OrientationFactor(Lens(_worldCamera));
    const float centre = (Framing(FocusCameraOffset, factor) - FocusCameraOffset).y;
    low.y = centre + low.y * factor;
    high.y = centre + high.y * factor;
    return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y), 0};
}

void SimpleMapCamera::SetTargetPosition(Vector3 position, bool instant) {
    _targetPosition = Clamped(position);
    if (instant) GetTransform()->SetLocalPosition(_targetPosition);
}

void SimpleMapCamera::SetMoveOffset(Vector3 offset) {
    moveOffset = {-offset.x, -offset.y, offset.z};
}

void SimpleMapCamera::CacheMoveStartValues() {
    _cachedPosition = GetTransform()->LocalPosition();
    _targetPosition = Clamped(_cachedPosition);
}

void SimpleMapCamera::StoppedDragging() {
    moveOffset = Vec3::ZERO;
}

void SimpleMapCamera::StopCameraMovement() {
    _glide.Kill();
    _cameraMoving = false;
    CacheMoveStartValues();
}

void SimpleMapCamera::Glide(Vector3 target, float duration) {
    _cameraMoving = true;
    _targetPosition = Clamped(target);
    _glide = Tween::LocalMove(GetTransform(), _targetPosition, duration)
                 .SetEase(Ease::OutSine)
                 .SetUnscaled()
                 .OnKill({this, [this] { _cameraMoving = false; }});
}

void SimpleMapCamera::SwipeWithInertia(Vector2 delta) {
    const Vector3 target = GetTransform()->LocalPosition() - Vector3(delta.x, delta.y, 0) * InertiaMultiplier;
    Glide(target, Magnitude(delta) + MinInertiaDuration);
}

void SimpleMapCamera::FocusOnTarget(Vector3 position) {
    _glide.Kill();
    Glide(position + FramingOffset(FocusCameraOffset), FocusDuration);
}

Vector3 SimpleMapCamera::FramingOffset(Vector3 upright) const {
    return Framing(upright, OrientationFactor(Lens(_worldCamera)));
}

void SimpleMapCamera::UpdateDragTarget() {
    float sensitivity =
        settingsData->RegularRotateSensitivity() * settingsData->ZoomRotateSpeedCurve().Evaluate(GetZoomPercentage());
    if (SaveManager::I->Settings()->LandscapeOrientation()) {
        sensitivity *= settingsData->LandscapeRotateSensitivityMultiplier();
    }
    const Vector3 step = moveOffset * sensitivity;
    if (Magnitude(step) < MIN_DRAG) return;
    _targetPosition = Clamped(_cachedPosition + step);
}

void SimpleMapCamera::OnFrame() {
    if (_cameraMoving || !settingsData) return;
    Camera& lens = Lens(_worldCamera);
    if (const float factor = OrientationFactor(lens); factor != _lensFactor) Turned(lens, factor);
    UpdateDragTarget();
    GetTransform()->SetLocalPosition(_targetPosition);
    const float gap = targetOrthoSize - lens.orthographicSize / _lensFactor;
    if (std::abs(gap) <= SIZE_TOLERANCE) return;
    const float step = settingsData->OrthoSizeZoomSpeed() * Time::UnscaledDelta();
    lens.orthographicSize += std::clamp(gap, -step, step) * _lensFactor;
    _targetPosition = Clamped(_targetPosition);
}

void SimpleMapCamera::Turned(Camera& lens, float factor) {
    // The tiles keep their size on the screen, what was framed stays framed clear of the header and the controls, and
    // the view stays in its new bounds.
    const float before = std::exchange(_lensFactor, factor);
    lens.orthographicSize *= factor / before;
    const Vector3 shift = Framing(FocusCameraOffset, factor) - Framing(FocusCameraOffset, before);
    _cachedPosition += shift;
    _targetPosition = Clamped(_targetPosition + shift);
}

void SimpleMapCamera::Teardown() {
    _glide.Kill();
    Component::Teardown();
}

}  // namespace UI::SimpleMap
