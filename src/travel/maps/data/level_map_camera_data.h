#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "foundation/utilities/range.h"

namespace Data::LevelMap {

/// How a drag turns the level map: freely, or with the tilt springing back on release.
ENUM(LevelMapCameraControlType, Regular = 0, Snapback = 1);

/// The tuning of both map cameras. While the remote `levelMapUseRemoteValues` is 1, the control style, the inertias,
/// the sensitivities and the landscape factor come from the remote configuration instead.
class LevelMapCameraData : public AssetObject {
public:
    LevelMapCameraControlType CameraType() const;
    float OrthoSizeDefault() const { return orthoSizeDefault; }
    const RangeF& OrthoSizeRange() const { return orthoSizeRange; }
    float OrthoSizeZoomSpeed() const { return orthoSizeZoomSpeed; }
    float OrthoSizeStartZoomInPercentage() const { return orthoSizeStartZoomInPercentage; }
    float FollowOffsetZDefault() const { return followOffsetZDefault; }
    float RegularRotateInertia() const;
    float RegularRotateSensitivity() const;
    float SnapbackRotateInertia() const;
    float SnapbackRotateSensitivity() const;
    const RangeF& SnapbackTiltAngleRange() const { return snapbackTiltAngleRange; }
    float LandscapeRotateSensitivityMultiplier() const;
    const Curve& ZoomRotateSpeedCurve() const { return zoomRotateSpeedCurve; }
    static bool UseRemoteValues();

    /// Clamped into `orthoSizeRange`.
    float ClampOrthoSize(float size) const;
    /// Where the opening zoom goes: from the largest size towards the smallest by the start percentage.
    float StartOrthoSize() const;
    /// 0 at the smallest size, 1 at the largest; 0 when the two are equal.
    float ZoomFraction(float size) const;

    void Describe(Fields& fields) override;

    LevelMapCameraControlType cameraControlType = LevelMapCameraControlType::Regular;
    float orthoSizeDefault = 30;
    RangeF orthoSizeRange;                        ///< Smallest and largest orthographic size.
    float orthoSizeZoomSpeed = 10;                ///< Size units per second of unscaled time.
    float orthoSizeStartZoomInPercentage = 0.5f;  ///< 0..1, from the largest size towards the smallest.
    float followOffsetZDefault = 100;             ///< Along the rig's forward axis.
    float regularRotateInertia = 4;
    float regularRotateSensitivity = 0.25f;  ///< Degrees per unit of drag offset.
    float snapbackRotateInertia = 4;
    float snapbackRotateSensitivity = 0.25f;
    RangeF snapbackTiltAngleRange;  ///< Degrees.
    float landscapeRotateSensitivityMultiplier = 2;
    Curve zoomRotateSpeedCurve;  ///< Factor on the sensitivity, over the zoom fraction.
};

}  // namespace Data::LevelMap
