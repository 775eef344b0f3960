// Hands the graphics of all canvases to the cameras that see them.

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"

namespace {

/// How far the parts of a world canvas may reach beyond its rectangle, in its units.
constexpr float OVERHANG = 1000;

// A screen canvas shows only through its own camera; a world canvas needs its layer seen and a
// sphere around it in the frustum. The radius takes the whole diagonal, so it holds wherever in
// the rectangle the position lies: 300 by 400 at scale 0.01 gives (500 + 1000) * 0.01 = 15. A
// canvas scaled to 0 is never drawn.
bool Shows(const Camera& camera, const Frustum& frustum, const Canvas& canvas) {
    if (canvas.GetMode() == Canvas::Mode::ScreenSpace) return canvas.ViewCamera() == &camera;
    if (!camera.Sees(canvas.GetObject()->Layer())) return false;
    const Ref<RectTransform> rect = canvas.GetRectTransform();
    const float radius = (Magnitude(rect->Size()) + OVERHANG) * std::abs(rect->LossyScale().y);
    return radius > 0 && frustum.IntersectsSphere(rect->Position(), radius);
}

// An underlay's alpha is cubed: at 0.5 it is down to 0.125 while the patches over it are still at
// 0.5. An untinted patch takes white in place of the tint, but keeps the alpha.
Color ColorOf(const GraphicPatch& patch, Color tint) {
    const float alpha = patch.underlay ? tint.a * tint.a * tint.a : tint.a;
    return patch.color * (patch.tinted ? tint : Color::WHITE).WithAlpha(alpha);
}

// Both entry points paint through Paint, one into the camera's list and one into a private list
// that is only measured. They share the vertex and index buffers, which Submit leaves empty, so
// nothing carries over from one graphic to the next.
class CanvasPainter : public OverlaySource {
public:
    void Draw(const Camera& camera, OverlayList& list) override {
        const Frustum frustum = camera.GetFrustum();
        for (const Canvas* canvas : Canvas::Roots()) {
            if (!Shows(camera, frustum, *canvas)) continue;
            const OverlayBatch batch = BatchOf(camera, *canvas);
            for (const ShownGraphic& shown : CollectGraphics(*canvas, WalkPurpose::Drawing)) Paint(shown, batch, list);
        }
    }

    /// A plain rectangle of opaque colour over the whole view covers it: each image without a picture that shows is
    /// painted as it will be drawn, and its triangles are held to the view.
    bool Covers(const Camera& camera) override {
        const Frustum frustum = camera.GetFrustum();
        const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
        for (const Canvas* canvas : Canvas::Roots()) {
            if (!Shows(camera, frustum, *canvas)) continue;
            const OverlayBatch batch = BatchOf(camera, *canvas);
            for (const ShownGraphic& shown : CollectGraphics(*canvas, WalkPurpose::Drawing)) {
                const auto* image = dynamic_cast<const Image*>(shown.graphic);
                if (!image || image->GetSprite() || shown.alpha < 1) continue;
                // Emptied for each image, so that every one is judged alone: two images that hide
                // half of the view each do not add up to a cover.
                _cover.Clear();
                Paint(shown, batch, _cover);
                if (_cover.Covers(viewProjection, camera.PixelSize())) return true;
            }
        }
        return false;
    }

private:
    // A screen canvas keeps the batch's default depth test and distance.
    static OverlayBatch BatchOf(const Camera& camera, const Canvas& canvas) {
        OverlayBatch batch;
        if (canvas.GetMode() == Canvas::Mode::WorldSpace) {
            batch.depthTest = canvas.DepthTest();
            batch.distance = Distance(camera.GetTransform()->Position(), canvas.GetTransform()->Position());
        }
        return batch;
    }

    void Paint(const ShownGraphic& shown, OverlayBatch batch, OverlayList& list) {
        Graphic& graphic = *shown.graphic;
        Color tint = graphic.GetColor() * graphic.StateTint();
        tint.a *= shown.alpha;
        if (tint.a <= 0) return;

        batch.matrix = graphic.GetTransform()->LocalToWorld();
        batch.grey = graphic.Grey();
        batch.additive = graphic.GetMaterial() && graphic.GetMaterial()->additive;
        batch.sortingOrder = shown.sortingOrder;
        batch.blur = shown.blur;
        const std::vector<HalfPlane> edges = shown.ClipEdges();
        for (const GraphicPatch& patch : graphic.GetMesh()) {
            // What is gathered so far belongs to the old texture, so it must go out before the
            // batch takes the new one. Neighbouring patches of one texture share a batch. Before
            // the first patch nothing is gathered, and Submit adds nothing.
            if (patch.texture != batch.texture) Submit(batch, list);
            batch.texture = patch.texture;
            // The cut is made on a copy, as the graphic keeps its mesh for later frames and its
            // clips may have moved by then.
            _clipped = patch;
            for (const HalfPlane& edge : edges) _clipped.Clip(edge);
            Triangulate(_clipped, ColorOf(patch, tint));
        }
        Submit(batch, list);
    }

    // Fans out from the first corner, which works because patches are convex. A quad whose first
    // vertex is number 4 gives the triangles 4, 5, 6 and 4, 6, 7. A patch clipped to fewer than
    // three corners gives no indices.
    void Triangulate(const GraphicPatch& patch, Color32 color) {
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const GraphicVertex& corner : patch.corners) {
            _vertices.push_back({ToVector3(corner.position), corner.uv, color, patch.edge});
        }
        for (std::uint32_t corner = 2; corner < patch.corners.size(); ++corner) {
            _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
        }
    }

    void Submit(const OverlayBatch& batch, OverlayList& list) {
        if (!_indices.empty()) list.Add(batch, _vertices, _indices);
        // Cleared even when nothing was added, to drop the stray corners of patches that were
        // clipped away.
        _vertices.clear();
        _indices.clear();
    }

    GraphicPatch _clipped;
    OverlayList _cover;
    std::vector<OverlayVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

CanvasPainter painter;

}  // namespace
