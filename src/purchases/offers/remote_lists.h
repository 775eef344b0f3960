#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Entry `index` of a remote ";"-separated list of whole numbers; none when the list is blank or too short. An entry
/// that is no whole number is logged once, naming the key, and gives none too.
std::optional<int> RemoteListEntry(std::string_view key, const std::string& list, int index);
