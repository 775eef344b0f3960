/*
 * Turns a dotted version into a list of numbers and compares two such lists from left to right.
 * Unreadable parts become 0 instead of failing, so every text can be compared.
 */
#include "online/versions/version_validator.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace Misc {

namespace {

int ReadPart(std::string_view part) {
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    // std::from_chars reads a minus sign but refuses a plus.
    if (part.starts_with('+')) part.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // Trailing characters make the whole part 0, as in "3b". Digits too large for an int are still
    // consumed to the end, so they pass on to the range case.
    if (part.empty() || end != part.data() + part.size()) return 0;
    // A number beyond the range stands at its end: a version written by a far newer app is newer, never 0.
    if (error == std::errc::result_out_of_range) {
        return part.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return error == std::errc() ? number : 0;
}

}  // namespace

// There is always at least one number: "" gives {0}, and "1." gives {1, 0}.
std::vector<int> VersionValidator::GetVersionInt(std::string_view version) {
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        numbers.push_back(ReadPart(version.substr(start, dot == std::string_view::npos ? dot : dot - start)));
        if (dot == std::string_view::npos) return numbers;
        start = dot + 1;
    }
}

bool VersionValidator::IsVersionNewer(std::span<const int> a, std::span<const int> b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // The first difference decides.
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return a.size() > b.size();
}

bool VersionValidator::IsVersionNewer(std::string_view a, std::string_view b) {
    return IsVersionNewer(GetVersionInt(a), GetVersionInt(b));
}

}  // namespace Misc
