#pragma once

#include <map>

#include "engine/core/shared.h"
#include "engine/ui/text/font.h"

class Texture;

/// Packs the distance fields of the glyphs drawn so far into textures.
class GlyphAtlas {
public:
    struct Entry {
        Texture* texture = nullptr;  ///< None for a blank.
        Rect uv;
        Rect bounds;  ///< Around the pen, in font sizes.
    };

    /// Starts with the letters and digits, so that no screen stutters when it first opens.
    GlyphAtlas();

    const Entry& Get(GlyphId glyph);

private:
    /// Copies a glyph's field onto a page and notes where it lies.
    void Place(Entry& entry, const GlyphField& field);
    /// The top left pixel of a free place on the last page, which may be a new one.
    Vector2Int Allocate(int width, int height);

    std::map<GlyphId, Entry> _entries;
    /// Fields read from the glyph pack that are placed when first drawn.
    std::map<GlyphId, GlyphField> _packed;
    std::vector<Asset<Texture>> _pages;
    Vector2Int _cursor;
    int _shelfHeight = 0;
};
