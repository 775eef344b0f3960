/*
 * Checks the JSON body of a request and turns its members into plain values, throwing a Refusal
 * with status 400 at the first one that breaks a limit. ParseBody comes first and yields the
 * object that the member readers take. Those readers look members up through Member, so a null
 * counts as missing for each of them. No call leaves state behind; the one shared object is an
 * empty list that is never changed.
 */
#include "platform/gameserver/request_limits.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform::GameRequests {

using json = nlohmann::json;

namespace {

// Made once and never freed, so a reference that List returned stays valid even while other
// statics are destroyed at exit.
const json& EMPTY_LIST = *new json(json::array());

// The pointer leads into `body` and lives no longer than it does.
const json* Member(const json& body, const char* name) {
    const auto found = body.find(name);
    return found == body.end() || found->is_null() ? nullptr : &*found;
}

bool HasControlCharacters(std::string_view text) {
    // Taken as unsigned: where char is signed, the bytes of UTF-8 from 0x80 up would be negative
    // and count as below a space.
    return std::ranges::any_of(text, [](unsigned char character) { return character < ' ' || character == 0x7f; });
}

/// Whether a sound UTF-8 text holds a control character of Latin-1's upper half (U+0080 to U+009F), as a next line.
bool HasWideControlCharacters(std::string_view text) {
    // These characters are 0xc2 and a second byte of 0x80 to 0x9f: U+0085 is c2 85 and is found,
    // while a no-break space, c2 a0, passes.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) return true;
    }
    return false;
}

/// Code points of a text that the JSON reader has already found to be sound UTF-8.
std::size_t Characters(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and aren't counted, so "é" (c3 a9) counts as
    // one.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

// Counts openings only and doesn't match the kinds of brackets; malformed text is left to the
// parser. With `deepest` 1, "[[1]]" is found at its second bracket.
bool NestsDeeperThan(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            if (character == '\\') {
                ++i;
            } else if (character == '"') {
                inString = false;
            }
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > deepest) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

json ParseBody(std::string_view text) {
    // Comes before the parse, so a body that is too deep is refused without its tree being built.
    if (NestsDeeperThan(text, DEEPEST_BODY)) {
        throw Refusal{400, fmt::format("the body nests deeper than {} levels", DEEPEST_BODY)};
    }
    // With false as last argument a syntax error gives a discarded value instead of an exception,
    // and so the same refusal as a body that is a list or a number.
    json body = json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw Refusal{400, "the body is no JSON object"};
    return body;
}

bool IsPrintableId(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::ranges::all_of(text, [](unsigned char character) { return character >= ' ' && character <= '~'; });
}

std::string Id(const json& body, const char* name, std::size_t longest) {
    const json* member = Member(body, name);
    // The type is tested first because get_ref throws an exception of the JSON library, not a
    // Refusal, on any other type.
    if (!member || !member->is_string() || !IsPrintableId(member->get_ref<const std::string&>(), longest)) {
        throw Refusal{400, fmt::format("'{}' must be a text of 1 to {} printable characters", name, longest)};
    }
    return member->get<std::string>();
}

std::optional<std::string> OptionalText(const json& body, const char* name, std::size_t longest) {
    const json* member = Member(body, name);
    if (!member) return std::nullopt;
    if (!member->is_string() || member->get_ref<const std::string&>().size() > longest ||
        HasControlCharacters(member->get_ref<const std::string&>())) {
        throw Refusal{400,
                      fmt::format("'{}' must be a text of at most {} bytes without control characters", name, longest)};
    }
    return member->get<std::string>();
}

std::string Text(const json& body, const char* name, std::size_t longest) {
    std::optional<std::string> text = OptionalText(body, name, longest);
    if (!text) throw Refusal{400, fmt::format("'{}' is missing: a text of at most {} bytes", name, longest)};
    return std::move(*text);
}

std::string DisplayText(const json& body, const char* name, std::size_t longest) {
    const json* member = Member(body, name);
    if (!member) return "";
    // The limit counts code points: 64 times "é" is 128 bytes and still passes a limit of 64.
    if (!member->is_string() || Characters(member->get_ref<const std::string&>()) > longest ||
        HasControlCharacters(member->get_ref<const std::string&>()) ||
        HasWideControlCharacters(member->get_ref<const std::string&>())) {
        throw Refusal{
            400, fmt::format("'{}' must be a text of at most {} characters without control characters", name, longest)};
    }
    return member->get<std::string>();
}

bool Flag(const json& body, const char* name, bool fallback) {
    const json* member = Member(body, name);
    if (!member) return fallback;
    if (!member->is_boolean()) throw Refusal{400, fmt::format("'{}' must be true or false", name)};
    return member->get<bool>();
}

std::int64_t Whole(const json& body, const char* name, std::int64_t least, std::int64_t most,
                   std::optional<std::int64_t> fallback) {
    const json* member = Member(body, name);
    // The fallback is returned without the range check, so it may lie outside `least` to `most`.
    if (!member && fallback) return *fallback;
    std::optional<std::int64_t> number;
    // Must come before the test for integers, which holds for unsigned numbers too. The value is
    // compared before the cast: 18446744073709551615 would otherwise turn into -1 and pass a range
    // that includes it.
    if (member && member->is_number_unsigned()) {
        const std::uint64_t value = member->get<std::uint64_t>();
        if (most >= 0 && value <= static_cast<std::uint64_t>(most)) number = static_cast<std::int64_t>(value);
    } else if (member && member->is_number_integer()) {
        number = member->get<std::int64_t>();
    }
    // A missing member without fallback, a text and a fraction such as 1.0 all leave `number`
    // empty and are refused here.
    if (!number || *number < least || *number > most) {
        throw Refusal{400, fmt::format("'{}' must be a whole number from {} to {}", name, least, most)};
    }
    return *number;
}

// The reference leads into `body`, or to the shared empty list. The items themselves are left for
// the caller to check.
const json& List(const json& body, const char* name, std::size_t most) {
    const json* member = Member(body, name);
    if (!member) return EMPTY_LIST;
    if (!member->is_array() || member->size() > most) {
        throw Refusal{400, fmt::format("'{}' must be a list of at most {} objects", name, most)};
    }
    return *member;
}

}  // namespace Platform::GameRequests
