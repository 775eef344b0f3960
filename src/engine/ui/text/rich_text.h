#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A length given partly in units and partly in font sizes, so that parsed text can be set at any size.
struct TextLength {
    float units = 0;
    float ems = 0;

    float At(float fontSize) const { return units + ems * fontSize; }
};

/// What the tags before a character have set.
struct TextStyle {
    TextLength size{.ems = 1};
    TextLength raise;
    TextLength marginRight;
    std::optional<TextLength> lineHeight;
    std::optional<Color> color;
    float rotation = 0;  ///< Degrees, anticlockwise about the character's middle.
    bool bold = false;
};

/// A picture among the characters.
struct InlineSprite {
    std::string atlas;  ///< Empty for the text's own atlas.
    int index = 0;
    Color tint;
};

/// Text with its tags resolved. A malformed or unknown tag stays as written; an unclosed one lasts to the end.
struct RichText {
    /// Stands in `characters` for each inline sprite, in the order of `sprites`.
    static constexpr char32_t SPRITE = U'\uFFFC';
    /// The distance between baselines, in font sizes.
    static constexpr float LINE_HEIGHT = 1.2f;

    static RichText Parse(std::string_view markup);
    /// Takes tags literally.
    static RichText Plain(std::string_view text);

    /// The characters as UTF-8, without sprites.
    std::string ToPlainText() const;

    std::u32string characters;
    std::vector<TextStyle> styles;  ///< One for each character.
    std::vector<InlineSprite> sprites;
};
