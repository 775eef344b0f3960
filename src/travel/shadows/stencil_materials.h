#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"

class Fields;
class Material;

/// How shadow volumes are counted in the stencil buffer: front and back faces in one two-sided pass, or in a pass each.
ENUM(ShadowVolumeBackend, StencilBuffer, StencilBufferNoTwoSided);

/// The six materials that draw a shadow volume into the stencil buffer. A simple volume draws only the face passes; a
/// full one first adds the passes that count every face, whatever lies in front, which keeps the count right when the
/// camera stands inside the volume.
struct StencilMaterials {
    /// Lists the six under their own names, as fields of the component that holds them.
    void Describe(Fields& fields);
    /// In drawing order; none for another backend.
    std::vector<Asset<Material>> Passes(ShadowVolumeBackend backend, bool isSimple) const;

    Asset<Material> stencilBackFrontAlways;
    Asset<Material> stencilFrontBack;
    Asset<Material> stencilBackAlways;
    Asset<Material> stencilFrontAlways;
    Asset<Material> stencilFront;
    Asset<Material> stencilBack;
};
