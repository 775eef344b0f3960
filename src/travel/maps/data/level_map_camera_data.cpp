/*
 * Supplies the map cameras with zoom sizes and rotation tuning. The zoom methods use only the
 * asset's own range, while the rotation getters choose between remote and local values on each
 * call. Nothing is cached here, so a changed remote value counts from the next call.
 */
#include "travel/maps/data/level_map_camera_data.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "shell/publisher/remotes.h"

namespace Data::LevelMap {

REGISTER_ASSET(LevelMapCameraData);

void LevelMapCameraData::Describe(Fields& fields) {
    fields("cameraControlType", cameraControlType);
    fields("orthoSizeDefault", orthoSizeDefault);
    fields("orthoSizeRange", orthoSizeRange);
    fields("orthoSizeZoomSpeed", orthoSizeZoomSpeed);
    fields("orthoSizeStartZoomInPercentage", orthoSizeStartZoomInPercentage);
    fields("followOffsetZDefault", followOffsetZDefault);
    fields("regularRotateInertia", regularRotateInertia);
    fields("regularRotateSensitivity", regularRotateSensitivity);
    fields("snapbackRotateInertia", snapbackRotateInertia);
    fields("snapbackRotateSensitivity", snapbackRotateSensitivity);
    fields("snapbackTiltAngleRange", snapbackTiltAngleRange);
    fields("landscapeRotateSensitivityMultiplier", landscapeRotateSensitivityMultiplier);
    fields("zoomRotateSpeedCurve", zoomRotateSpeedCurve);
}

float LevelMapCameraData::ClampOrthoSize(float size) const {
    // The range must have min no larger than max, as std::clamp requires.
    return std::clamp(size, orthoSizeRange.min, orthoSizeRange.max);
}

// The percentage is a fraction: with a range of 10 to 50, 0.25 gives 50 - 40 * 0.25 = 40. It is
// clamped, so the result stays within the range.
float LevelMapCameraData::StartOrthoSize() const {
    return orthoSizeRange.max +
           (orthoSizeRange.min - orthoSizeRange.max) * Math::Clamp01(orthoSizeStartZoomInPercentage);
}

// Runs opposite to the start percentage: in a range of 10 to 50, size 40 gives 0.75. The first
// test prevents a division by zero.
float LevelMapCameraData::ZoomFraction(float size) const {
    if (orthoSizeRange.max == orthoSizeRange.min) return 0;
    return Math::Clamp01((size - orthoSizeRange.min) / (orthoSizeRange.max - orthoSizeRange.min));
}

bool LevelMapCameraData::UseRemoteValues() {
    // Any value other than 1 keeps the asset's own tuning.
    return Remotes::Config().levelMapUseRemoteValues == 1;
}

LevelMapCameraControlType LevelMapCameraData::CameraType() const {
    // The remote number is cast directly, so it has to follow the enum: 0 for Regular, 1 for
    // Snapback.
    return UseRemoteValues() ? static_cast<LevelMapCameraControlType>(Remotes::Config().levelMapCameraControlType)
                             : cameraControlType;
}

// Tests the same switch as CameraType, so the control style and its tuning come from one source.
float LevelMapCameraData::RegularRotateInertia() const {
    return UseRemoteValues() ? Remotes::Config().levelMapRegularRotateInertia : regularRotateInertia;
}

float LevelMapCameraData::RegularRotateSensitivity() const {
    return UseRemoteValues() ? Remotes::Config().levelMapRegularRotateSensitivity : regularRotateSensitivity;
}

float LevelMapCameraData::SnapbackRotateInertia() const {
    return UseRemoteValues() ? Remotes::Config().levelMapSnapbackRotateInertia : snapbackRotateInertia;
}

float LevelMapCameraData::SnapbackRotateSensitivity() const {
    return UseRemoteValues() ? Remotes::Config().levelMapSnapbackRotateSensitivity : snapbackRotateSensitivity;
}

float LevelMapCameraData::LandscapeRotateSensitivityMultiplier() const {
    return UseRemoteValues() ? Remotes::Config().levelMapLandscapeRotateSensitivityMultiplier
                             : landscapeRotateSensitivityMultiplier;
}

}  // namespace Data::LevelMap
