/*
 * Looks up a single number in a list, for callers that keep their own value when nothing comes
 * back.
 */
#include "purchases/offers/remote_lists.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"

std::optional<int> RemoteListEntry(std::string_view key, const std::string& list, int index) {
    if (index < 0 || Trim(list).empty()) return std::nullopt;
    // Index 1 of "3; 5;8" picks " 5", which trims to 5; index 3 is past the end and gives none.
    const std::vector<std::string> entries = Split(list, ';');
    if (index >= static_cast<int>(entries.size())) return std::nullopt;
    const std::optional<int> value = ParseInt(Trim(entries[index]));
    if (!value) {
        static std::set<std::string, std::less<>> logged;
        // The set remembers key and list together, so a bad entry warns again only when the list's
        // text changes.
        if (logged.insert(std::string(key) + "=" + list).second) {
            Log::Warning(
                fmt::format("The remote {} \"{}\" holds an entry that is no whole number; the authored value "
                            "stays",
                            key, list));
        }
    }
    return value;
}
