/*
 * Draws a sprite as one quad in an overlay list, fitted into `size` with its proportions kept. The
 * component is listed as an overlay source while it is active, and `Draw` adds the quad for a
 * camera that sees its layer. `GetBounds` and `Draw` both take their extent from `HalfSize`.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields("size", size);
    fields("faceCamera", faceCamera);
    fields("onTop", onTop);
    fields("additive", additive);
}

void SpriteRenderer::SetSprite(Asset<Sprite> value) {
    sprite = std::move(value);
    if (ActiveAndEnabled() && sprite && sprite->texture) sprite->texture->PaintAhead();
}

void SpriteRenderer::OnActivated() {
    SetListed(true);
    if (sprite && sprite->texture) sprite->texture->PaintAhead();
}

Bounds SpriteRenderer::GetBounds() {
    return Bounds(Vec3::ZERO, {HalfSize() * 2, 0}).Transformed(GetTransform()->LocalToWorld());
}

Vector2 SpriteRenderer::HalfSize() const {
    if (!sprite) return {};
    // The smaller ratio wins: a 200 x 100 sprite in a size of 1 x 1 gives 0.005 and 0.01, so the
    // halves are 0.5 and 0.25.
    Vector2 fit = size / sprite->Size();
    return sprite->Size() * Math::Min(fit.x, fit.y) / 2;
}

void SpriteRenderer::Draw(const Camera& camera, OverlayList& list) {
    static const ShaderProperty COLOR("_Color");
    // A `_Color` in this renderer's own block replaces the material's colour, while `color`
    // multiplies whichever of the two is used.
    Color shown = color * (values.Has(COLOR) ? values.GetColor(COLOR) : SharedMaterial()->MainColor());
    if (!sprite || shown.a <= 0 || !camera.Sees(GetObject()->Layer())) return;

    Ref<Transform> transform = GetTransform();
    Matrix4 matrix = faceCamera
                         ? Mat4::TRS(transform->Position(), camera.GetTransform()->Rotation(), transform->LossyScale())
                         : transform->LocalToWorld();
    Vector2 half = HalfSize();
    Rect uv = sprite->UvRect();
    // Texture y runs down while the quad's y runs up, so the upper corners take `uv.y` and the
    // lower ones `uv.YMax()`.
    const OverlayVertex corners[] = {{{-half.x, half.y, 0}, {uv.x, uv.y}, shown},
                                     {{half.x, half.y, 0}, {uv.XMax(), uv.y}, shown},
                                     {{half.x, -half.y, 0}, {uv.XMax(), uv.YMax()}, shown},
                                     {{-half.x, -half.y, 0}, {uv.x, uv.YMax()}, shown}};
    list.AddQuads({.texture = sprite->texture.Get(),
                   .matrix = matrix,
                   .depthTest = !onTop,
                   .sortingOrder = sortingOrder,
                   .distance = camera.SortingDistance(transform->Position()),
                   .additive = additive,
                   .fogged = !onTop},
                  corners);
}
