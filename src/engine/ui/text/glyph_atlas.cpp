#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/text/glyph_pack.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int GUTTER = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    const std::vector<GlyphId> glyphs = GlyphPack::CommonGlyphs();
    // Read as the content build made them, or made together; then placed in the order of the letters, where they
    // would lie if each were made when first drawn.
    std::optional<std::vector<GlyphField>> packed = GlyphPack::Packed(glyphs);
    const std::vector<GlyphField> fields = packed ? std::move(*packed) : Font::RasterizeApart(glyphs);
    for (std::size_t i = 0; i < glyphs.size(); ++i) Place(_entries[glyphs[i]], fields[i]);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(GlyphId glyph) {
    const auto [found, isNew] = _entries.try_emplace(glyph);
    Entry& entry = found->second;
    if (isNew) Place(entry, Font::Default().Rasterize(glyph));
    return entry;
}

void GlyphAtlas::Place(Entry& entry, const GlyphField& field) {
    if (field.pixels.empty()) return;
    const Vector2Int corner = Allocate(field.width + GUTTER, field.height + GUTTER);
    entry.texture = _pages.back().Get();
    entry.texture->SetPixels(corner.x, corner.y, field.width, field.height, field.pixels.data());
    const Vector2 low(corner);
    entry.uv = Rect::FromMinMax(low / PAGE_SIZE, (low + Vector2(field.width, field.height)) / PAGE_SIZE);
    entry.bounds = field.bounds;
}

Vector2Int GlyphAtlas::Allocate(int width, int height) {
    if (_cursor.x + width > PAGE_SIZE) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + height > PAGE_SIZE) {
        _pages.push_back(MakeShared<Texture>(PAGE_SIZE, PAGE_SIZE, Texture::Format::Alpha));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = Math::Max(_shelfHeight, height);
    return std::exchange(_cursor, {_cursor.x + width, _cursor.y});
}
