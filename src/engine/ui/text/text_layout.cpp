/*
 * Shapes a text once, with advances in font sizes, and then breaks and places it at whatever size
 * is asked. BreakLines does the central work: Measure returns its extent, FitSize repeats it at
 * trial sizes, and Place turns its lines into pen positions. Lines are ranges of glyph numbers,
 * and each glyph leads back to its character and style through `character`. Baselines are measured
 * downwards from the text's top until Place turns them into the frame's upward y.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace {

// 0.35 + 0.6 = 0.95 above the baseline, which leaves 0.25 below it, so the middle of the capitals
// is the middle of the line.
constexpr float ASCENT = TextLayout::MIDDLE + RichText::LINE_HEIGHT / 2;
constexpr float DESCENT = RichText::LINE_HEIGHT - ASCENT;
/// Room between letters for their added weight, in font sizes.
constexpr float TRACKING = 0.025f;
constexpr float SPRITE_ADVANCE = TextLayout::SPRITE_SIZE + 0.06f;
/// Keeps a text on one line in a box that was sized to it.
constexpr float TOLERANCE = 0.05f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

/// Chinese and Japanese are written without blanks and break between any two characters.
bool BreaksFreely(char32_t character) {
    // Korean syllables lie outside these ranges, so Korean breaks at its blanks.
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayStartLine(char32_t character) {
    // Closing marks and the long vowel sign stay with the character before them.
    return std::u32string_view(U"、。，．！？：；）」』ー…,.!?:;)").find(character) == std::u32string_view::npos;
}

}  // namespace

TextLayout::TextLayout(RichText text) : _text(std::move(text)) {
    std::u32string shapeable = _text.characters;
    // Sprites and line breaks are shaped as blanks, so the font needs no glyph for them. Each is
    // replaced one for one, which keeps the glyphs' character numbers valid for `_text`.
    std::ranges::replace(shapeable, RichText::SPRITE, U' ');
    std::ranges::replace(shapeable, U'\n', U' ');
    _glyphs = Font::Default().Shape(shapeable);
    for (size_t at = 0; at < _glyphs.size(); ++at) {
        float& advance = _glyphs[at].advance;
        // A glyph without an advance, such as an accent set over its letter, gets no tracking, as
        // that would push the next letter away. The sprite and line break rules follow because
        // they replace the whole advance.
        if (advance > 0) advance += StyleOf(at).bold ? 2 * TRACKING : TRACKING;
        if (CharacterOf(at) == RichText::SPRITE) advance = SPRITE_ADVANCE;
        if (CharacterOf(at) == U'\n') advance = 0;
    }
}

Vector2 TextLayout::Measure(float fontSize, const TextFrame& frame) const {
    return BreakLines(fontSize, frame).size;
}

float TextLayout::FitSize(float smallest, float largest, const TextFrame& frame) const {
    const auto fits = [&](float fontSize) {
        const Lines set = BreakLines(fontSize, frame);
        return !set.splitsWord && set.size.x <= frame.rect.width + TOLERANCE &&
               set.size.y <= frame.rect.height + TOLERANCE;
    };
    if (fits(largest)) return largest;
    // Halves the range until it is within a hundredth of the upper end: from 20.8 to 52 it tries
    // 36.4 first. `largest` has failed at each step, while `smallest` has fitted or is still the
    // lower limit, which is itself not tested; the text may thus overflow at the size returned.
    while (largest - smallest > 0.01f * largest) {
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

std::vector<PlacedGlyph> TextLayout::Place(float fontSize, const TextFrame& frame) const {
    const Lines set = BreakLines(fontSize, frame);
    // The frame's y grows upwards from its bottom. A text 40 high, centred in a box 100 high at y
    // 0, has its top at 60 * 0.5 + 40 = 70.
    const float top = frame.rect.y + (frame.rect.height - set.size.y) * frame.alignment.y + set.size.y;
    std::vector<PlacedGlyph> placed;
    placed.reserve(_glyphs.size());
    int sprites = 0;
    for (const Line& line : set.lines) {
        float x = frame.rect.x + (frame.rect.width - line.width) * frame.alignment.x;
        for (size_t at = line.begin; at < line.end; ++at) {
            const float size = StyleOf(at).size.At(fontSize);
            // The raise is measured against the text's font size, not the glyph's own, so a
            // `<size>` tag doesn't change it.
            const Vector2 pen(x, top - line.baseline + StyleOf(at).raise.At(fontSize));
            placed.push_back({.id = _glyphs[at].id,
                              .character = _glyphs[at].character,
                              .sprite = CharacterOf(at) == RichText::SPRITE ? sprites++ : -1,
                              .pen = pen + _glyphs[at].offset * size,
                              .size = size,
                              .advance = Advance(at, fontSize)});
            // Moves on by the advance alone; the shaping offset shifts the one glyph and not those
            // after it.
            x += placed.back().advance;
        }
    }
    return placed;
}

TextLayout::Lines TextLayout::BreakLines(float fontSize, const TextFrame& frame) const {
    const float maxWidth = frame.wrap ? frame.rect.width + TOLERANCE : Math::INFINITE;
    Lines set;
    // Ends because FindLineEnd returns more than `begin` in each case.
    for (size_t begin = 0; begin < _glyphs.size(); begin = set.lines.back().end) {
        Line line{.begin = begin, .end = FindLineEnd(begin, fontSize, maxWidth, set.splitsWord)};
        const float size = LargestSizeIn(line, fontSize);
        line.width = WidthOf(line, fontSize);
        line.baseline = ASCENT * size;
        if (!set.lines.empty()) {
            const float above = set.lines.back().baseline;
            // The last glyph of the line above decides the distance to this one.
            const auto& given = StyleOf(begin - 1).lineHeight;
            // What the line above reaches below its baseline, plus the ascent of this one: at size
            // 100 that is 25 + 95 = 120. Line spacing scales this, while a given line height
            // replaces it.
            const float natural = set.size.y - above + ASCENT * size;
            line.baseline = above + (given ? given->At(fontSize) : natural * frame.lineSpacing);
        }
        set.size = {Math::Max(set.size.x, line.width), line.baseline + DESCENT * size};
        set.lines.push_back(line);
    }
    return set;
}

size_t TextLayout::FindLineEnd(size_t begin, float fontSize, float maxWidth, bool& splitsWord) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t at = begin; at < _glyphs.size(); ++at) {
        // The line break belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (CharacterOf(at) == U'\n') return at + 1;
        width += Advance(at, fontSize);
        // The first glyph stays however narrow the box is, or the line would be empty. Blanks may
        // hang over the edge without causing a break.
        if (at == begin || IsBlank(CharacterOf(at))) continue;
        // Noted before the width is tested, so the glyph that no longer fits can itself start the
        // next line. In "ab cd" with advances of 10 and room for 30, the c reaches 40 and the line
        // ends just before it.
        if (MayBreakBefore(at)) lastBreak = at;
        if (width + StyleOf(at).marginRight.At(fontSize) <= maxWidth) continue;
        // No break was found since the line began, so the word is cut before this glyph. The flag
        // stays set over later lines and makes FitSize try a smaller size.
        splitsWord |= lastBreak == begin;
        return lastBreak == begin ? at : lastBreak;
    }
    return _glyphs.size();
}

bool TextLayout::MayBreakBefore(size_t glyph) const {
    // Needs a glyph before this one, which FindLineEnd ensures by skipping the first of the line.
    const char32_t before = CharacterOf(glyph - 1);
    const char32_t character = CharacterOf(glyph);
    return MayStartLine(character) && (IsBlank(before) || BreaksFreely(before) || BreaksFreely(character));
}

float TextLayout::WidthOf(const Line& line, float fontSize) const {
    float pen = 0;
    float width = 0;
    for (size_t at = line.begin; at < line.end; ++at) {
        pen += Advance(at, fontSize);
        // A blank counts only once something visible follows it, so trailing blanks don't shift a
        // centred or right-aligned line.
        if (!IsBlank(CharacterOf(at))) width = pen + StyleOf(at).marginRight.At(fontSize);
    }
    return width;
}

float TextLayout::LargestSizeIn(const Line& line, float fontSize) const {
    float largest = 0;
    for (size_t at = line.begin; at < line.end; ++at) {
        // The first glyph counts even when blank, so that a line holding only a line break keeps
        // its height.
        if (at == line.begin || !IsBlank(CharacterOf(at))) largest = Math::Max(largest, StyleOf(at).size.At(fontSize));
    }
    return largest;
}

float TextLayout::Advance(size_t glyph, float fontSize) const {
    return _glyphs[glyph].advance * StyleOf(glyph).size.At(fontSize);
}
