#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class SaveBase;
class SaveManager;

namespace Saves::Remote {

/// The old level saves are named "Level" and their number.
constexpr std::size_t OLD_LEVEL_PREFIX = 5;

/// One record of the nineteen: its cloud key, its text and how an imported text replaces it.
struct CloudRecord {
    const char* key;
    std::function<SaveBase*(SaveManager&)> record;
    /// Parses a text, fresh for an empty one, and answers what installs it. Throws for a text that cannot be used.
    std::function<std::function<void()>(SaveManager&, std::string_view)> prepare;
    /// Answers what installs the record held now again.
    std::function<std::function<void()>(SaveManager&)> keep;
};

/// The nineteen, in the order of the upload.
const std::vector<CloudRecord>& CloudRecords();
/// The record of a cloud key; none for a level's or an unknown key.
const CloudRecord* FindRecord(std::string_view key);

}  // namespace Saves::Remote
