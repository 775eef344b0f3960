/*
 * Describes a texture with its uvRect and builds a single quad that shows that part of the texture
 * over the whole rectangle. Either setter marks the mesh dirty, even when the value is unchanged.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/data/fields.h"
#include "engine/render/texture.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("texture", texture);
    fields("uvRect", uvRect);
}

void RawImage::SetTexture(Asset<Texture> value) {
    texture = std::move(value);
    MarkMeshDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    uvRect = value;
    MarkMeshDirty();
}

void RawImage::BuildMesh(const Rect& rect, GraphicMesh& mesh) {
    if (texture) mesh.push_back(GraphicPatch::Quad(texture.Get(), rect, uvRect));
}
