/*
 * Maps a backend and the simple flag to the stencil passes of a shadow volume, and exposes the six
 * materials as fields.
 */
#include "travel/shadows/stencil_materials.h"

#include "engine/data/fields.h"
#include "engine/render/material.h"

void StencilMaterials::Describe(Fields& fields) {
    fields("stencilBackFrontAlways", stencilBackFrontAlways);
    fields("stencilFrontBack", stencilFrontBack);
    fields("stencilBackAlways", stencilBackAlways);
    fields("stencilFrontAlways", stencilFrontAlways);
    fields("stencilFront", stencilFront);
    fields("stencilBack", stencilBack);
}

std::vector<Asset<Material>> StencilMaterials::Passes(ShadowVolumeBackend backend, bool isSimple) const {
    switch (backend) {
        // Without two-sided passes each side needs its own material, so the counts double: two for
        // a simple volume and four for a full one, against one and two below.
        case ShadowVolumeBackend::StencilBufferNoTwoSided:
            if (isSimple) return {stencilFront, stencilBack};
            return {stencilBackAlways, stencilFrontAlways, stencilFront, stencilBack};
        case ShadowVolumeBackend::StencilBuffer:
            if (isSimple) return {stencilFrontBack};
            return {stencilBackFrontAlways, stencilFrontBack};
    }
    return {};
}
