#pragma once

#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Camera;
class GameCamera;
class VirtualCamera;
namespace Data::LevelMap {
class LevelMapCameraData;
}

namespace UI::SimpleMap {

class SimpleMap;

/// The rig that pans the orthographic map camera over the simple map, glides after swipes and eases the zoom. It
/// works in unscaled time, so it moves while the map screen pauses the game.
class SimpleMapCamera : public Component {
public:
    static constexpr float OpenZoomInDelay = 0.2f;      ///< Seconds of unscaled time.
    static constexpr float MinInertiaDuration = 0.15f;  ///< Seconds of unscaled time.
    static constexpr float FocusDuration = 1;           ///< Seconds of unscaled time.
    static constexpr float InertiaMultiplier = 10;
    static constexpr float MinPaddingMultiplierByZoom = 0.65f;
    static constexpr float MaxPaddingMultiplierByZoom = 1.8f;
    static constexpr Vector3 FocusCameraOffset{0, -1, 0};
    static constexpr Vector3 MinCameraPadding{-15, -7, 0};
    static constexpr Vector3 MaxCameraPadding{15, 7, 0};

    void Initialize(Ref<VirtualCamera> virtualCamera, Ref<SimpleMap> map,
                    Asset<Data::LevelMap::LevelMapCameraData> settings);
    /// Each time the level enters the simple-map camera mode.
    void Setup();
    void SetOrthoSize(float size, bool setInstant);
    void SetDefaultOrthoSize(bool setInstant);
    /// Clamped into the bounds of the present zoom; `instant` also puts the rig there.
    void SetTargetPosition(Vector3 position, bool instant = false);
    /// The drag since the press; the map follows the finger.
    void SetMoveOffset(Vector3 offset);
    void CacheMoveStartValues();
    void StopCameraMovement();
    void StoppedDragging();
    void SwipeWithInertia(Vector2 delta);
    void FocusOnTarget(Vector3 position);
    /// An offset from the player that is tuned upright, for the way the screen is held now.
    Vector3 FramingOffset(Vector3 upright) const;
    /// 0 at the smallest size, 1 at the largest.
    float GetZoomPercentage() const;
    /// Of the lens, in the units of the tuning whichever way the screen is held.
    float CurrentOrthoSize() const;
    /// The zoom fraction of the target size, kept for the screen's slider.
    float TargetOrthoSize() const { return targetOrthoSize; }
    bool CameraMoving() const { return _cameraMoving; }
    Vector3 TargetPosition() const { return _targetPosition; }
    const Asset<Data::LevelMap::LevelMapCameraData>& Settings() const { return settingsData; }

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void Teardown() override;
    Vector3 Clamped(Vector3 position) const;
    /// The screen has turned; `factor` is the lens's new orientation factor.
    void Turned(Camera& lens, float factor);
    void UpdateDragTarget();
    void Glide(Vector3 target, float duration);
    Routine ZoomInAfterOpening(float size);

    Ref<VirtualCamera> camera;
    Ref<SimpleMap> map;
    Asset<Data::LevelMap::LevelMapCameraData> settingsData;
    float targetOrthoSize = 0;
    Vector3 moveOffset;

    Ref<GameCamera> _worldCamera;
    Vector3 _cachedPosition;
    Vector3 _targetPosition;
    Tween _glide;
    bool _cameraMoving = false;
    float _lensFactor = 1;  ///< The orientation factor that the lens size holds.
};

}  // namespace UI::SimpleMap
