#pragma once

#include "engine/render/camera.h"

ENUM(CameraProjectionType, Orthographic, Perspective);

namespace Qivra::UI::Elements {

/// The look of a preview's camera.
struct PreviewSceneSettings {
    bool ShowBackgroundColor() const {
        return cameraClearFlags == CameraClear::Sky || cameraClearFlags == CameraClear::SolidColor;
    }
    void Describe(Fields& fields);

    CameraClear cameraClearFlags = CameraClear::SolidColor;
    Color backgroundColor{0, 0, 0, 0};
    CameraProjectionType projectionType = CameraProjectionType::Orthographic;
    float orthographicSize = 3.2f;  ///< Half the height of the view.
    float fov = 30;
    Asset<Material> overrideMaterial;  ///< When set, every model is drawn with it.
};

}  // namespace Qivra::UI::Elements
