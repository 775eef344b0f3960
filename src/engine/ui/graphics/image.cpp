/*
 * Builds the mesh of a plain rectangle, a picture or a sprite with stretched borders, then cuts it
 * to the fill amount. The setters that affect the shape mark the mesh as outdated, and the next
 * GetMesh calls BuildMesh. Textures are asked to paint ahead when the image is activated or an
 * active one changes its sprite.
 */
#include "engine/ui/graphics/image.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(Image);

namespace {

/// The half turn that follows a ray from the centre, clockwise (`sense` 1) or anticlockwise (-1).
HalfPlane HalfTurnAfter(Vector2 centre, float degreesFromTop, float sense) {
    const float angle = degreesFromTop * Math::DEG_TO_RAD;
    // The normal points a quarter turn past the ray: at 0 degrees clockwise it is (1, 0), which
    // keeps the right half.
    const Vector2 normal = Vector2(std::cos(angle), -std::sin(angle)) * sense;
    return {normal, -Dot(normal, centre)};
}

/// A sector of more than half a turn is not convex, so each half is cut by itself.
GraphicMesh CutSector(const GraphicMesh& whole, Vector2 centre, float start, float sweep, float sense) {
    GraphicMesh sector;
    // A sweep of 270 gives the pieces 0 to 180 and 180 to 270. Each is the overlap of the half
    // turn after its start and the half turn before its end.
    for (float from = 0; from < sweep; from += 180) {
        const float to = Math::Min(sweep, from + 180);
        for (GraphicPatch patch : whole) {
            patch.Clip(HalfTurnAfter(centre, start + from * sense, sense));
            patch.Clip(HalfTurnAfter(centre, start + to * sense, -sense));
            sector.push_back(std::move(patch));
        }
    }
    return sector;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("fillStart", fillStart);
    fields("hideEmpty", hideEmpty);
    fields.Method("SetSprite", &Image::SetSprite);
    fields.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Asset<Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    MarkMeshDirty();
    // An inactive image waits for OnActivated to do this.
    if (ActiveAndEnabled()) PaintAhead();
}

void Image::OnActivated() {
    PaintAhead();
}

void Image::PaintAhead() const {
    if (sprite && sprite->texture) sprite->texture->PaintAhead();
}

void Image::SetFillAmount(float amount) {
    // NaN counts as empty. It equals nothing, so if stored it would defeat the comparison below
    // and reach the mesh.
    amount = std::isnan(amount) ? 0 : Math::Clamp01(amount);
    if (amount == fillAmount) return;
    fillAmount = amount;
    MarkMeshDirty();
}

void Image::SetFill(Fill direction) {
    fill = direction;
    MarkMeshDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect = preserve;
    MarkMeshDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetRectTransform()->SetSize(sprite->Size());
}

void Image::BuildMesh(const Rect& rect, GraphicMesh& mesh) {
    // An empty mesh draws nothing; these checks also keep zero sizes out of the scaling below.
    if (rect.width <= 0 || rect.height <= 0 || fillAmount <= 0 || (hideEmpty && !sprite)) return;
    // For a bar of 200 by 20, half full gives a width of 100. At 0.05 the width stays at 20, its
    // height, and CutToFill takes off the half beyond 10.
    Rect place = rect;
    // A short bar is cut, so that its ends stay round.
    if (fill == Fill::Bar) place.width = Math::Clamp(rect.width * fillAmount, rect.height, rect.width);
    if (!sprite) {
        mesh.push_back(GraphicPatch::Quad(nullptr, place));
    } else if (sprite->border == Vector4(0)) {
        AddPicture(place, mesh);
    } else {
        AddSlices(place, mesh);
    }
    // Given the full rectangle, not the narrowed place, since the fill is a share of the whole.
    if (fillAmount < 1) CutToFill(rect, mesh);
}

void Image::AddPicture(const Rect& rect, GraphicMesh& mesh) const {
    // To keep its aspect the sprite takes the smaller ratio and is centred: 50 by 50 in 200 by 100
    // has ratios 4 and 2, and is drawn at 100 by 100.
    const Vector2 ratio = rect.Size() / sprite->Size();
    const Vector2 size = preserveAspect ? sprite->Size() * Math::Min(ratio.x, ratio.y) : rect.Size();
    const Rect place = Rect::FromMinMax(rect.Center() - size / 2, rect.Center() + size / 2);
    mesh.push_back(GraphicPatch::Quad(sprite->texture.Get(), place, sprite->UvRect()));
}

void Image::AddSlices(const Rect& rect, GraphicMesh& mesh) const {
    const Vector2 low(sprite->border.x, sprite->border.y);
    const Vector2 high(sprite->border.z, sprite->border.w);
    // The middle is never squeezed more than the corners, or it would be read from a blurrier mipmap.
    float scale = borderScale;
    // A sprite 100 wide in a rectangle 50 wide limits the scale to 0.5, so borders of 30 shrink to
    // 15 and leave 20 for the middle. An axis without borders sets no limit.
    for (int axis : {0, 1}) {
        if ((low + high)[axis] > 0) scale = Math::Min(scale, rect.Size()[axis] / sprite->Size()[axis]);
    }
    const std::array lines{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};

    const Rect uv = sprite->UvRect();
    const Vector2 bottomLeft(uv.x, uv.YMax());
    const Vector2 topRight(uv.XMax(), uv.y);
    // Its y is negative, because uv counts downwards while rows go up; the borders can then be
    // added just as for the lines above.
    const Vector2 perPixel = (topRight - bottomLeft) / sprite->Size();
    const std::array cuts{bottomLeft, bottomLeft + low * perPixel, topRight - high * perPixel, topRight};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            // The rows are swapped for the same reason: the upper cut has the smaller y.
            const Rect part = Rect::FromMinMax({cuts[column].x, cuts[row + 1].y}, {cuts[column + 1].x, cuts[row].y});
            // Skips the cells of borders that are 0 and a middle with no room left.
            if (cell.width > 0 && cell.height > 0)
                mesh.push_back(GraphicPatch::Quad(sprite->texture.Get(), cell, part));
        }
    }
}

void Image::CutToFill(const Rect& rect, GraphicMesh& mesh) const {
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        // An amount of 0.75 sweeps 270 degrees around the centre of the rectangle.
        mesh = CutSector(mesh, rect.Center(), fillStart, 360 * fillAmount, fill == Fill::Clockwise ? 1 : -1);
        return;
    }
    const Vector2 filled = rect.Size() * fillAmount;
    // Unless a case below replaces it, the fill starts at the left edge, which also serves the
    // bar.
    HalfPlane kept{Vec2::LEFT, rect.x + filled.x};
    // Filled from the right edge: for x from 0 to 200 and an amount of 0.25 the offset is 50 - 200
    // = -150, which keeps x from 150 on.
    if (fill == Fill::Left) kept = {Vec2::RIGHT, filled.x - rect.XMax()};
    if (fill == Fill::Up) kept = {Vec2::DOWN, rect.y + filled.y};
    if (fill == Fill::Down) kept = {Vec2::UP, filled.y - rect.YMax()};
    for (GraphicPatch& patch : mesh) patch.Clip(kept);
}
