#pragma once

#include <string>
#include <string_view>

namespace Core {

/// Notices that a save file was edited, by a hash of its text kept in the preferences. A mismatch only warns. While a
/// file is being written, the hash of its new text waits beside that of the old one, and either text is sound.
class Integrity {
public:
    static constexpr std::string_view VIOLATION_EVENT_KEY = "integrity_violation";
    static constexpr std::string_view VIOLATION_WARNING_EVENT_KEY = "integrity_violation_warning";

    /// Whether the record class of this name takes part.
    static bool Whitelisted(std::string_view className);
    /// Notes the hash of a text about to be written, and answers it.
    static std::string Save(std::string_view key, std::string_view data);
    /// Puts the noted hashes on the disk, before the files that they cover.
    static void Persist();
    /// The text of this hash, noted by `Save`, has reached the disk: it is the one to compare with from now on.
    static void Confirm(std::string_view key, std::string_view hash);
    static void Validate(std::string_view key, std::string_view data);
    /// The hash that it keeps of a text: FNV-1a as signed decimal text.
    static std::string HashOf(std::string_view data);
};

}  // namespace Core
