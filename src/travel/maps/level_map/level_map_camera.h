#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class GameCamera;
class VirtualCamera;
namespace Data::LevelMap {
class LevelMapCameraData;
}

namespace World::LevelMap {

class LevelMap;
class MapWaypoint;

/// The rig that orbits the orthographic map camera round the level map and eases its zoom, in unscaled time.
class LevelMapCamera : public Component {
public:
    static constexpr float OpenZoomInDelay = 0.2f;  ///< Seconds of unscaled time.

    void Initialize(Ref<VirtualCamera> virtualCamera, Ref<LevelMap> map,
                    Asset<Data::LevelMap::LevelMapCameraData> settings);
    /// Each time the level enters the level-map camera mode.
    void Setup();
    void SetOrthoSize(float size, bool forceSet);
    void SetDefaultOrthoSize(bool forceSet);
    void SetCameraFollowOffset();
    void SetMoveOffset(Vector3 offset) { moveOffset = offset; }
    void CacheMoveStartValues();
    void StoppedDragging();
    void SetTargetRotation(Quaternion rotation) { _targetRotation = rotation; }
    void FocusOnPlayer();
    void FocusOnTarget(Ref<Transform> target);
    void FocusOnWaypoint(Ref<MapWaypoint> marker);
    float GetZoomPercentage() const;
    float GetZoomSensitivityMultiplierCurved() const;

    Ref<VirtualCamera> Camera() const { return camera; }
    Ref<LevelMap> Map() const { return map; }
    float TargetOrthoSize() const { return targetOrthoSize; }
    Quaternion TargetRotation() const { return _targetRotation; }

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    Routine ZoomInAfterOpening(float size);
    float Sensitivity(float styleSensitivity) const;
    /// The rotation that the drag asks for, or none while it is too small.
    std::optional<Quaternion> RegularTarget(float sensitivity) const;
    std::optional<Quaternion> SnapbackTarget(float sensitivity) const;

    Ref<VirtualCamera> camera;
    Ref<LevelMap> map;
    Asset<Data::LevelMap::LevelMapCameraData> settingsData;
    float targetOrthoSize = 0;
    Vector3 moveOffset;

    Ref<GameCamera> _worldCamera;
    Quaternion _cachedRotation = Quat::IDENTITY;
    Quaternion _targetRotation = Quat::IDENTITY;
};

}  // namespace World::LevelMap
