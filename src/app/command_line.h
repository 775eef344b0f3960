#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "platform/texts/trelkit_language.h"

/// The command line is wrong. The message is one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A program's arguments, checked against its usage text. All of its functions throw a `UsageError` for bad input.
class CommandLine {
public:
    /// The usage lists each option on a line of its own, as "  --name  meaning" or "  --name VALUE  meaning".
    CommandLine(std::span<const char* const> arguments, std::string_view usage);

    /// The arguments that are neither options nor their values.
    const std::vector<std::string>& Operands() const { return _operands; }

    bool Has(std::string_view option) const { return _values.contains(option); }
    std::optional<std::string> Text(std::string_view option) const;
    std::optional<int> Integer(std::string_view option) const;
    /// "540x960"
    std::optional<Vector2Int> Size(std::string_view option) const;
    std::optional<TrelkitLanguage> Language(std::string_view option) const;
    /// The text of the file that the option names.
    std::optional<std::string> FileText(std::string_view option) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::vector<std::string> _operands;
};

/// "540x960" as a screen's size in pixels; none for another text or a side out of reason.
std::optional<Vector2Int> ParseSize(std::string_view text);
