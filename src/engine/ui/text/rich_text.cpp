/*
 * Resolves markup into a row of characters, a style for each of them and a list of inline sprites.
 * Parser walks the source once: a tag either changes the running style, adds a character of its
 * own, or is not understood and stays in the text. Characters enter through Append alone, which
 * keeps `characters` and `styles` equally long, as TextLayout needs when it looks up both by one
 * index. Parse and Plain share this walk and differ only in whether a `<` is tried as a tag.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"

namespace {

struct Attribute {
    std::string name;
    std::string value;
};

/// Splits `sprite="Two words" index=0` into its attributes; the first one names the tag.
std::vector<Attribute> ReadAttributes(std::string_view tag) {
    // Starts with one attribute, so front() and back() are valid even for `<>`, whose empty name
    // then matches no tag.
    std::vector<Attribute> attributes(1);
    bool quoted = false;
    bool inValue = false;
    for (char character : tag) {
        if (character == '"') {
            quoted = !quoted;
        } else if (character == ' ' && !quoted) {
            // Two blanks in a row leave an attribute with an empty name, which the readers of
            // attributes pass over.
            attributes.emplace_back();
            inValue = false;
        } else if (character == '=' && !inValue) {
            // Only the first equals sign divides name from value; `a=b=c` gives the value "b=c".
            inValue = true;
        } else {
            (inValue ? attributes.back().value : attributes.back().name) += character;
        }
    }
    // Only the tag's own name is lowered. The names after it, such as `index`, have to be written
    // in lower case to be found.
    attributes.front().name = ToLower(attributes.front().name);
    return attributes;
}

/// Reads "12", "1.5em" or "150%", where a hundred percent are `fullEms` font sizes.
std::optional<TextLength> ReadLength(std::string_view text, float fullEms = 1) {
    // Cuts the number off before its unit, so "12px" gives 12 units. With `fullEms` at 1.2, "150%"
    // gives 1.8 font sizes.
    const auto number = ParseFloat(text.substr(0, text.find_first_of("%ep")));
    if (!number) return std::nullopt;
    if (text.ends_with('%')) return TextLength{.ems = *number / 100 * fullEms};
    if (text.ends_with("em")) return TextLength{.ems = *number};
    return TextLength{.units = *number};
}

/// A signed size is relative to the font size.
std::optional<TextLength> ReadSize(std::string_view text) {
    auto size = ReadLength(text);
    // The whole font size is added to the signed part: "-10" becomes one font size less 10 units,
    // which is 42 at size 52, and "-20%" becomes 0.8 font sizes.
    if (size && (text.starts_with('+') || text.starts_with('-'))) size->ems += 1;
    return size;
}

class Parser {
public:
    RichText Parse(std::u32string_view source, bool readTags) {
        for (size_t at = 0; at < source.size(); ++at) {
            // Without a closing `>` the `<` is an ordinary character. When ApplyTag refuses, only
            // the `<` is appended and the walk goes on right behind it, so in `a < b <b>` the
            // first bracket stays as text and the `<b>` is still read as a tag.
            const size_t end = readTags && source[at] == U'<' ? source.find(U'>', at) : source.npos;
            if (end != source.npos && ApplyTag(EncodeUtf8(source.substr(at + 1, end - at - 1)))) {
                at = end;
            } else if (source[at] != U'\r' && source[at] != RichText::SPRITE) {
                Append(source[at] == U'\t' ? U' ' : source[at]);
            }
        }
        // Moves the result out, so a Parser serves for one text only.
        return std::move(_text);
    }

private:
    void Append(char32_t character) {
        _text.characters += character;
        _text.styles.push_back(_style);
    }

    bool ApplyTag(std::string_view tag) {
        const std::vector<Attribute> attributes = ReadAttributes(tag);
        const bool closing = attributes.front().name.starts_with('/');
        const std::string name = attributes.front().name.substr(closing ? 1 : 0);
        const std::string& value = attributes.front().value;
        // An opening tag saves the whole style under its name, but its closing tag takes back only
        // its own field. Tags may therefore overlap: in `<b><size=20>x</b>y</size>` the y is no
        // longer bold and still has size 20. A closing tag with nothing open is swallowed, while
        // an opening one whose value can't be read returns false and stays visible.
        const auto set = [&]<typename Field, typename Value>(Field TextStyle::* field, std::optional<Value> parsed) {
            std::vector<TextStyle>& outer = _outerStyles[name];
            if (closing && !outer.empty()) {
                _style.*field = outer.back().*field;
                outer.pop_back();
            } else if (!closing && parsed) {
                outer.push_back(_style);
                _style.*field = *parsed;
            }
            return closing || parsed.has_value();
        };

        if (name == "b") return set(&TextStyle::bold, std::optional(true));
        if (name == "size") return set(&TextStyle::size, ReadSize(value));
        if (name == "color") return set(&TextStyle::color, Color::Parse(value));
        if (name == "voffset") return set(&TextStyle::raise, ReadLength(value));
        if (name == "rotate") return set(&TextStyle::rotation, ParseFloat(value));
        if (name == "margin-right") return set(&TextStyle::marginRight, ReadLength(value));
        if (name == "line-height") return set(&TextStyle::lineHeight, ReadLength(value, RichText::LINE_HEIGHT));
        // `</sprite>` isn't taken here and falls through to the refusal below, so it stays in the
        // text.
        if (name == "sprite" && !closing) return AppendSprite(attributes);
        if (name != "br") return false;
        Append(U'\n');
        return true;
    }

    bool AppendSprite(const std::vector<Attribute>& attributes) {
        InlineSprite sprite;
        // A number picks from the text's own atlas, as in `<sprite=3>`; other values name an
        // atlas.
        if (const auto index = ParseInt(attributes.front().value)) {
            sprite.index = *index;
        } else {
            sprite.atlas = attributes.front().value;
        }
        for (const auto& [name, value] : attributes) {
            // A later `index` overrides the number given with the tag; one that can't be read
            // counts as 0.
            if (name == "index") sprite.index = ParseInt(value).value_or(0);
            if (name == "color") sprite.tint = Color::Parse(value).value_or(Color::WHITE);
        }
        _text.sprites.push_back(std::move(sprite));
        // One placeholder for each entry in `sprites`, in the same order: TextLayout::Place pairs
        // them by counting.
        Append(RichText::SPRITE);
        return true;
    }

    RichText _text;
    TextStyle _style;
    std::map<std::string, std::vector<TextStyle>> _outerStyles;  ///< By tag name: what each closing tag returns to.
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(DecodeUtf8(markup), true);
}

RichText RichText::Plain(std::string_view text) {
    return Parser().Parse(DecodeUtf8(text), false);
}

std::string RichText::ToPlainText() const {
    std::u32string plain = characters;
    std::erase(plain, SPRITE);
    return EncodeUtf8(plain);
}
