#pragma once

#include <string>
#include <string_view>

namespace Core {

/// Notices that a save file was edited, by a hash of its text kept in the preferences. A mismatch only warns.
class Integrity {
public:
    static constexpr std::string_view VIOLATION_EVENT_KEY = "integrity_violation";
    static constexpr std::string_view VIOLATION_WARNING_EVENT_KEY = "integrity_violation_warning";

    /// Whether the record class of this name takes part.
    static bool Whitelisted(std::string_view className);
    static void Save(std::string_view key, std::string_view data);
    static void Validate(std::string_view key, std::string_view data);
    /// The hash that it keeps of a text: FNV-1a as signed decimal text.
    static std::string HashOf(std::string_view data);
};

}  // namespace Core
