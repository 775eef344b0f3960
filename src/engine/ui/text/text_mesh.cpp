/*
 * Builds the patches of a text by going over its letters once per coat and then over its inline
 * sprites. `BuildTextMesh` picks the coats from the material, and `AddLetter` and `AddSprite`
 * append at most one patch per glyph. Nothing is sorted afterwards, so the order of the loops is
 * the order of the mesh.
 */
#include "engine/ui/text/text_mesh.h"

#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/font_material.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/sprite_asset.h"

namespace {

constexpr float BOLD_WEIGHT = 0.018f;
constexpr float LOWEST_EDGE = 0.06f;

/// One pass over all letters.
struct Coat {
    float growth = 0;  ///< In font sizes, like `drop`.
    float drop = 0;
    std::optional<Color> color;  ///< None for the letters' own.
};

Vector2 MiddleOf(const PlacedGlyph& glyph) {
    return glyph.pen + Vector2(glyph.advance / 2, TextLayout::MIDDLE * glyph.size);
}

void Rotate(GraphicPatch& patch, Vector2 centre, float degrees) {
    if (degrees == 0) return;
    const Quaternion turn = Quat::AngleAxis(degrees, Vec3::FORWARD);
    for (GraphicVertex& corner : patch.corners) {
        corner.position = centre + Vector2(turn * ToVector3(corner.position - centre));
    }
}

void AddLetter(const PlacedGlyph& glyph, const TextStyle& style, const Coat& coat, GraphicMesh& mesh) {
    const GlyphAtlas::Entry& entry = ProcessWide<GlyphAtlas>().Get(glyph.id);
    // A glyph without a texture adds no patch, so the mesh can hold fewer patches than there are
    // glyphs.
    if (!entry.texture) return;
    const Rect place =
        Rect::FromMinMax(glyph.pen + entry.bounds.Min() * glyph.size, glyph.pen + entry.bounds.Max() * glyph.size);
    GraphicPatch patch = GraphicPatch::Quad(entry.texture, place, entry.uv);
    Rotate(patch, MiddleOf(glyph), style.rotation);
    // Dropped after the turn, so that the shadow of a rotated letter still lies straight below it.
    for (GraphicVertex& corner : patch.corners) corner.position.y -= coat.drop * glyph.size;

    const float growth = Font::Default().Weight(glyph.id) + coat.growth + (style.bold ? BOLD_WEIGHT : 0);
    // The edge falls as the letter grows: no growth gives 0.5, and a growth of `Font::SPREAD`
    // would give 0 but stops at `LOWEST_EDGE`.
    patch.edge = Math::Max(LOWEST_EDGE, 0.5f - growth / (2 * Font::SPREAD));
    patch.tinted = !coat.color && !style.color;
    patch.underlay = coat.color.has_value();
    patch.color = style.color.value_or(Color::WHITE);
    // The coat replaces the letter's colour but fades with it: a coat alpha of 0.8 on a style
    // alpha of 0.5 gives 0.4.
    if (coat.color) patch.color = coat.color->WithAlpha(coat.color->a * patch.color.a);
    mesh.push_back(std::move(patch));
}

void AddSprite(const PlacedGlyph& glyph, const RichText& text, const SpriteAsset* ownSprites, GraphicMesh& mesh) {
    const InlineSprite& tag = text.sprites[glyph.sprite];
    // A tag that names no atlas takes its sprite from the text's own asset, and without one it is
    // left out.
    if (tag.atlas.empty() && !ownSprites) return;
    const Asset<Sprite> sprite =
        tag.atlas.empty() ? ownSprites->At(tag.index) : SpriteAsset::FindSprite(tag.atlas, tag.index);
    if (!sprite) return;

    // The longer side becomes 1 and the other keeps its proportion: 64 by 32 gives (1, 0.5).
    const Vector2 shape = sprite->Size() / Math::Max(sprite->Size().x, sprite->Size().y);
    const Vector2 reach = shape * (TextLayout::SPRITE_SIZE * glyph.size / 2);
    const Vector2 middle = MiddleOf(glyph);
    GraphicPatch patch =
        GraphicPatch::Quad(sprite->texture.Get(), Rect::FromMinMax(middle - reach, middle + reach), sprite->UvRect());
    Rotate(patch, middle, text.styles[glyph.character].rotation);
    patch.color = tag.tint;
    patch.tinted = false;
    mesh.push_back(std::move(patch));
}

}  // namespace

GraphicMesh BuildTextMesh(const RichText& text, std::span<const PlacedGlyph> glyphs, const FontMaterial& material,
                          const SpriteAsset* ownSprites) {
    std::vector<Coat> coats;
    const float outlined = material.weight + material.outline;
    // The shadow grows as far as the outline does, so that it has the shape of the outlined
    // letter.
    if (material.shadow > 0) coats.push_back({outlined, material.shadow, material.outlineColor});
    if (material.outline > 0) coats.push_back({outlined, 0, material.outlineColor});
    // Without a colour, so the letters keep their own. This coat is there even when the material
    // has neither shadow nor outline.
    coats.push_back({.growth = material.weight});

    GraphicMesh mesh;
    for (const Coat& coat : coats) {
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.sprite < 0) AddLetter(glyph, text.styles[glyph.character], coat, mesh);
        }
    }
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.sprite >= 0) AddSprite(glyph, text, ownSprites, mesh);
    }
    return mesh;
}
