/*
 * Gives glyphs a place on square texture pages and remembers it. The constructor places the common
 * glyphs; `Get` places others when first asked, preferring a waiting packed field to rasterizing.
 * `Place` copies the pixels to the spot that `Allocate` picks, filling shelves from left to right
 * and pages from the top.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/text/glyph_pack.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int GUTTER = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    const std::vector<GlyphId> common = GlyphPack::CommonGlyphs();
    const std::vector<GlyphId> packedGlyphs = GlyphPack::PackedGlyphs();
    // Read as the content build made them, or made together; then placed in the order of the letters, where they
    // would lie if each were made when first drawn. The packed marks wait until they are first drawn.
    std::optional<std::vector<GlyphField>> packed = GlyphPack::Packed(packedGlyphs);
    std::vector<GlyphField> fields = packed ? std::move(*packed) : Font::RasterizeApart(common);
    // Both loops rely on the packed glyphs starting with the common ones in the same order.
    // Without a pack there are only as many fields as common glyphs, and the second loop does
    // nothing.
    for (std::size_t i = 0; i < common.size(); ++i) Place(_entries[common[i]], fields[i]);
    for (std::size_t i = common.size(); i < fields.size(); ++i) _packed.emplace(packedGlyphs[i], std::move(fields[i]));
}

const GlyphAtlas::Entry& GlyphAtlas::Get(GlyphId glyph) {
    const auto [found, isNew] = _entries.try_emplace(glyph);
    Entry& entry = found->second;
    // A blank keeps its entry without a texture, so it is not rasterized again.
    if (!isNew) return entry;
    if (const auto packed = _packed.find(glyph); packed != _packed.end()) {
        Place(entry, packed->second);
        _packed.erase(packed);
    } else {
        Place(entry, Font::Default().Rasterize(glyph));
    }
    return entry;
}

void GlyphAtlas::Place(Entry& entry, const GlyphField& field) {
    if (field.pixels.empty()) return;
    const Vector2Int corner = Allocate(field.width + GUTTER, field.height + GUTTER);
    // Must follow `Allocate`, which may just have added this page.
    entry.texture = _pages.back().Get();
    entry.texture->SetPixels(corner.x, corner.y, field.width, field.height, field.pixels.data());
    const Vector2 low(corner);
    entry.uv = Rect::FromMinMax(low / PAGE_SIZE, (low + Vector2(field.width, field.height)) / PAGE_SIZE);
    entry.bounds = field.bounds;
}

Vector2Int GlyphAtlas::Allocate(int width, int height) {
    // At x 2040 a width of 20 would pass 2048, so the cursor returns to the left, below the
    // tallest glyph of the shelf.
    if (_cursor.x + width > PAGE_SIZE) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + height > PAGE_SIZE) {
        _pages.push_back(MakeShared<Texture>(PAGE_SIZE, PAGE_SIZE, Texture::Format::Alpha));
        _pages.back()->FillFromTop();
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = Math::Max(_shelfHeight, height);
    return std::exchange(_cursor, {_cursor.x + width, _cursor.y});
}
