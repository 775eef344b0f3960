#pragma once

#include "engine/render/mesh_data.h"

/// How a model poses for its icon.
struct IconPose {
    Vector3 view{22, 30,
                 0};     ///< Degrees: seen from above, turned aside from its front (+z), and tilted in the picture.
    float zoom = 1;      ///< 1 fits the whole model.
    float focus = 0.5f;  ///< The height that is centred: 0 the bottom, 1 the top.
};

/// Paints a lit, outlined picture of a mesh on a transparent square. Needs no graphics device.
Bitmap PaintIcon(const MeshData& mesh, const IconPose& pose, int size);
