#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

/// A glyph of one of the font's faces.
struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in font sizes.
struct ShapedGlyph {
    GlyphId id;
    int character = 0;  ///< The index of the character that it came from.
    float advance = 0;
    Vector2 offset;
};

/// A glyph as distances to its edge: 0.5 on the edge, 1 at `Font::SPREAD` inside it, 0 as far outside.
struct GlyphField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< Rows from the top.
    Rect bounds;                       ///< Around the pen, in font sizes.
};

/// The interface's typeface: a rounded Latin face, then fallbacks for Cyrillic, Greek, Chinese, Japanese and Korean.
class Font {
public:
    static constexpr float SPREAD = 14.0f / 64;  ///< In font sizes.

    static Font& Default();
    ~Font();

    /// Each character is set in the first face that has it.
    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    GlyphField Rasterize(GlyphId glyph);
    /// The fields of many glyphs, each as `Rasterize` gives it, made on threads that open faces of their own.
    static std::vector<GlyphField> RasterizeApart(const std::vector<GlyphId>& glyphs);
    /// The face files, in the order of `GlyphId::face`.
    static std::vector<std::string> FaceFiles();
    /// What the fields of `glyphs` are made from besides the glyphs themselves: the rasteriser's version, its size and
    /// spread, and the path, size and a hash of the bytes of each face file that they come from.
    static std::string FieldSource(const std::vector<GlyphId>& glyphs);
    /// How far a glyph's edge is pushed out, in font sizes, to make its face as heavy as the others.
    float Weight(GlyphId glyph) const;

private:
    struct Faces;

    Font();

    std::unique_ptr<Faces> _faces;
};
