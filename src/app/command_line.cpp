/*
 * Checks a program's arguments against its usage text and converts their values. The constructor
 * learns from the usage which options exist and which take a value, then sorts the arguments into
 * `_values` and `_operands`. The typed getters fetch the raw text and pass it through ReadValue,
 * so a malformed value is reported when it is asked for, not when the line is parsed.
 */
#include "app/command_line.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

/// Each option of a usage text, and whether it takes a value.
std::map<std::string, bool> OptionsOf(std::string_view usage) {
    std::map<std::string, bool> options;
    for (const std::string& line : Split(usage, '\n')) {
        if (!line.starts_with("  --")) continue;
        // Two spaces separate the columns: "  --size SIZE  meaning" gives "--size SIZE" at index
        // 1, whose second word means that a value follows. A single space before the meaning would
        // make a flag look like an option with a value.
        const std::vector<std::string> form = Split(Split(line, "  ")[1], ' ');
        options[form.front()] = form.size() > 1;
    }
    return options;
}

/// Reads an option's value, if it was given, with a function that answers none for a bad one.
template <class Read>
auto ReadValue(std::string_view option, const std::optional<std::string>& text, std::string_view expected, Read read) {
    // The `decltype` does not evaluate its operand, so an absent text is not dereferenced there.
    const decltype(read(*text)) value = text ? read(*text) : std::nullopt;
    if (text && !value) throw UsageError(Format("{0} needs {1}, not '{2}'", option, expected, *text));
    return value;
}

std::optional<TrelkitLanguage> ParseLanguage(std::string_view code) {
    const TrelkitLanguage language = LanguageOfLocale(code);
    return language == TrelkitLanguage::Unknown ? std::nullopt : std::optional(language);
}

}  // namespace

std::optional<Vector2Int> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and fails the lower limit below.
    const Vector2Int size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    const bool sensible = std::min(size.x, size.y) >= SMALLEST_SIDE && std::max(size.x, size.y) <= LARGEST_SIDE;
    return sensible ? std::optional(size) : std::nullopt;
}

CommandLine::CommandLine(std::span<const char* const> arguments, std::string_view usage) {
    const std::map<std::string, bool> options = OptionsOf(usage);
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        // A lone "-" counts as an operand.
        if (!argument.starts_with('-') || argument == "-") {
            _operands.push_back(argument);
            continue;
        }
        const auto option = options.find(argument);
        if (option == options.end()) throw UsageError(Format("unknown option '{0}'", argument));
        const bool takesValue = option->second;
        if (takesValue && next == arguments.end()) throw UsageError(argument + " needs a value");
        // The next argument is taken whatever it looks like, so "--seed -5" stores "-5". A
        // repeated option keeps its last value.
        _values[argument] = takesValue ? *next++ : "";
    }
}

std::optional<std::string> CommandLine::Text(std::string_view option) const {
    const auto found = _values.find(option);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> CommandLine::Integer(std::string_view option) const {
    return ReadValue(option, Text(option), "a whole number", ParseInt);
}

std::optional<Vector2Int> CommandLine::Size(std::string_view option) const {
    return ReadValue(option, Text(option), "a size such as 540x960", ParseSize);
}

std::optional<TrelkitLanguage> CommandLine::Language(std::string_view option) const {
    return ReadValue(option, Text(option), "a language code such as es", ParseLanguage);
}

std::optional<std::string> CommandLine::FileText(std::string_view option) const {
    return ReadValue(option, Text(option), "a readable file", Files::Read);
}
