#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// What the game server takes from a request: how large and how deep a body may be, and the type, length and range of
// each member, each refused with one clear message.

namespace Platform::GameRequests {

/// An answer with a status and a JSON message.
struct Refusal {
    int status;
    std::string message;
};

/// Bodies of the sign-in, session and account routes; they hold a few short texts.
constexpr std::size_t LARGEST_SMALL_BODY = 64 << 10;
/// Bodies of the storage routes, as they arrive and once expanded.
constexpr std::size_t LARGEST_STORAGE_BODY = 24 << 20;
/// A body is a few levels deep; a stored value may be as deep as the game reads back.
constexpr int DEEPEST_BODY = 16;
constexpr int DEEPEST_VALUE = 128;
constexpr std::size_t LARGEST_VALUE = 1 << 20;
/// All values of one write together, so that a page of a listing stays well within what the game accepts (64 MB).
constexpr std::size_t LARGEST_WRITE = 16 << 20;
/// What one page of a listing may hold, in answer bytes; a page holds at least one object.
constexpr std::size_t LARGEST_PAGE = 32 << 20;
constexpr std::size_t MOST_OBJECTS = 1000;
constexpr std::size_t LONGEST_ID = 128;
constexpr std::size_t LONGEST_DISPLAY_NAME = 64;  ///< Characters, not bytes.
constexpr std::size_t LONGEST_ADDRESS = 2048;
constexpr std::size_t LONGEST_SIGNATURE_PART = 4096;

/// Whether a JSON text nests lists and objects deeper than `deepest`; it is read without recursion, strings skipped.
bool NestsDeeperThan(std::string_view text, int deepest);

/// Parses a body: a JSON object no deeper than `DEEPEST_BODY`.
nlohmann::json ParseBody(std::string_view text);

/// A text of 1 to `longest` printable ASCII characters, as ids, keys and collections are.
bool IsPrintableId(std::string_view text, std::size_t longest = LONGEST_ID);

/// A required text member of 1 to `longest` printable ASCII characters.
std::string Id(const nlohmann::json& body, const char* name, std::size_t longest = LONGEST_ID);
/// A text member that may be missing (or null); when present, at most `longest` bytes and no control characters.
std::optional<std::string> OptionalText(const nlohmann::json& body, const char* name, std::size_t longest);
/// A required text member of at most `longest` bytes.
std::string Text(const nlohmann::json& body, const char* name, std::size_t longest);
/// A text for people to read: at most `longest` characters and no control characters; empty when missing.
std::string DisplayText(const nlohmann::json& body, const char* name, std::size_t longest);
/// A true or false member, or `fallback` when it is missing.
bool Flag(const nlohmann::json& body, const char* name, bool fallback);
/// A whole-number member from `least` to `most`, or `fallback` when it is missing; none as fallback makes it required.
std::int64_t Whole(const nlohmann::json& body, const char* name, std::int64_t least, std::int64_t most,
                   std::optional<std::int64_t> fallback);
/// A list member of at most `most` items; an empty list when it is missing.
const nlohmann::json& List(const nlohmann::json& body, const char* name, std::size_t most);

}  // namespace Platform::GameRequests
