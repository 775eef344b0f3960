#pragma once

#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

/// The box that a text is set in.
struct TextFrame {
    Rect rect;
    Vector2 alignment{0.5f, 0.5f};  ///< 0 is left or bottom, 1 right or top.
    bool wrap = true;
    float lineSpacing = 1;
};

/// A glyph or inline sprite at its place.
struct PlacedGlyph {
    GlyphId id;
    int character = 0;
    int sprite = -1;  ///< The index among the text's sprites, or -1 for a glyph.
    Vector2 pen;      ///< Its left end on the baseline.
    float size = 0;
    float advance = 0;
};

/// Shaped rich text that can be measured and set at any size.
class TextLayout {
public:
    static constexpr float MIDDLE = 0.35f;      ///< Of the capitals, above the baseline, in font sizes.
    static constexpr float SPRITE_SIZE = 1.2f;  ///< The side of an inline sprite's square, in font sizes.

    TextLayout() = default;
    explicit TextLayout(RichText text);

    const RichText& Source() const { return _text; }

    /// The room that the text takes when wrapped as in the frame.
    Vector2 Measure(float fontSize, const TextFrame& frame) const;
    /// The largest size within the limits at which the text fits the frame with its words whole; else the smallest.
    float FitSize(float smallest, float largest, const TextFrame& frame) const;
    /// Every glyph, blanks and line breaks included.
    std::vector<PlacedGlyph> Place(float fontSize, const TextFrame& frame) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;     ///< Without trailing blanks, with the right margin.
        float baseline = 0;  ///< Below the top of the text.
    };
    struct Lines {
        std::vector<Line> lines;
        Vector2 size;
        bool splitsWord = false;
    };

    Lines BreakLines(float fontSize, const TextFrame& frame) const;
    size_t FindLineEnd(size_t begin, float fontSize, float maxWidth, bool& splitsWord) const;
    bool MayBreakBefore(size_t glyph) const;
    float WidthOf(const Line& line, float fontSize) const;
    float LargestSizeIn(const Line& line, float fontSize) const;
    float Advance(size_t glyph, float fontSize) const;
    char32_t CharacterOf(size_t glyph) const { return _text.characters[_glyphs[glyph].character]; }
    const TextStyle& StyleOf(size_t glyph) const { return _text.styles[_glyphs[glyph].character]; }

    RichText _text;
    std::vector<ShapedGlyph> _glyphs;
};
