/*
 * Parses, splits, trims, pads and changes the case of UTF-8 text. Searching, splitting and
 * trimming work directly on bytes, while case mapping and padding widths decode to code points
 * first. Case mapping reads one table in both directions. Nothing here keeps state between calls,
 * so they need no order.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

// All are single-byte characters, so trimming by bytes cannot cut into a longer UTF-8 sequence.
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Capitals from `first` to `last`, every `step` code points, whose small letters lie `offset` further on.
struct CaseRange {
    int first;
    int last;
    int step;
    int offset;

    // With step 2, capitals and small letters alternate: in the row from 0x100, 0x100 is a capital
    // and 0x101 is not.
    bool HasCapital(int code) const { return code >= first && code <= last && (code - first) % step == 0; }
};

// Earlier rows win, which lets the last three map one way only: dotted I, dotless i and final sigma.
constexpr CaseRange CASE_RANGES[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},    {0xD8, 0xDE, 1, 32},     {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},   {0x14A, 0x176, 2, 1},    {0x178, 0x178, 1, -121},
    {0x179, 0x17D, 2, 1},  {0x1A0, 0x1A4, 2, 1},   {0x1AF, 0x1AF, 1, 1},    {0x218, 0x21A, 2, 1},
    {0x386, 0x386, 1, 38}, {0x388, 0x38A, 1, 37},  {0x38C, 0x38C, 1, 64},   {0x38E, 0x38F, 1, 63},
    {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32},  {0x400, 0x40F, 1, 80},   {0x410, 0x42F, 1, 32},
    {0x48A, 0x4BE, 2, 1},  {0x1EA0, 0x1EFE, 2, 1}, {0x130, 0x130, 1, -199}, {'I', 'I', 1, 232},
    {0x3A3, 0x3A3, 1, 31},
};

char32_t LowerCharacter(char32_t character) {
    const auto code = static_cast<int>(character);
    for (const CaseRange& range : CASE_RANGES) {
        if (range.HasCapital(code)) return code + range.offset;
    }
    return character;
}

char32_t UpperCharacter(char32_t character) {
    const auto code = static_cast<int>(character);
    for (const CaseRange& range : CASE_RANGES) {
        // Undoes the offset and asks whether a capital lies there: 'b' is 98, and 98 - 32 = 66 is
        // 'B'. Characters that fit no row, such as digits, come back unchanged.
        if (range.HasCapital(code - range.offset)) return code - range.offset;
    }
    return character;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), map);
    return EncodeUtf8(characters);
}

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    // The leading one bits give the sequence length; a single one marks a continuation byte, which
    // cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is decoded next: C3 41 gives U+FFFD and then
        // 'A'.
        if (text.empty() || (text[0] & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Comparing lengths rejects overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    const bool valid = EncodedLength(character) == length && character <= 0x10FFFF && !surrogate;
    return valid ? character : REPLACEMENT_CHARACTER;
}

std::string_view Trimmed(std::string_view text) {
    // For blank text both searches find nothing: the first leaves an empty view, and in the second
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus and
    // so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects overflow, leftovers as in "12x", and the "inf" and "nan" that from_chars accepts for
    // reals.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Padding(std::string_view text, int width, char padding) {
    return width > 0 ? std::string(std::max(width - CharacterCount(text), 0), padding) : std::string();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 without ever advancing, so it skips the loop and yields
    // the whole text.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos) break;
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}
bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}
bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` leaves the text as it was.
    return Join(to, Split(text, from));
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, UpperCharacter);
}
std::string ToLower(std::string_view text) {
    return MapCharacters(text, LowerCharacter);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing capitals makes both small sigmas equal, which lower case would keep apart.
    return a == b || ToUpper(a) == ToUpper(b);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int length = EncodedLength(character);
        // The cast to char below keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which
        // leaves the mark 0xE0. U+20AC thus becomes E2 82 AC.
        const char32_t leadMark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadMark | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}
