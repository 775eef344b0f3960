/*
 * Holds what all graphics share: their described fields, the padded touch area and a mesh that is
 * kept between frames.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/data/fields.h"

REGISTER_ASSET(GraphicMaterial);
REGISTER_COMPONENT(HitArea);
REGISTER_COMPONENT(RectClip);

void GraphicMaterial::Describe(Fields& fields) {
    fields("grey", grey);
    fields("additive", additive);
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields.Optional("material", material);
    fields("grey", grey);
    fields("raycastTarget", raycastTarget);
    fields("hitPadding", hitPadding);
    fields.Method("SetColor", &Graphic::SetColor);
    fields.Method("SetGrey", &Graphic::SetGrey);
}

Rect Graphic::HitRect() const {
    const Rect rect = GetRectTransform()->GetRect();
    return Rect::FromMinMax(rect.Min() - hitPadding, rect.Max() + hitPadding);
}

const GraphicMesh& Graphic::GetMesh() {
    const Rect rect = GetRectTransform()->GetRect();
    // An emptied _meshRect equals no rectangle, which is how MarkMeshDirty forces a rebuild.
    // Colour changes need none, as colour is applied when painting.
    if (_meshRect != rect || MeshOutdated()) {
        _mesh.clear();
        BuildMesh(rect, _mesh);
        _meshRect = rect;
    }
    return _mesh;
}
