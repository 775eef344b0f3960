#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files at once.
namespace Files {

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes beside the file and renames, so that a crash leaves either the old bytes or the new ones. Throws on failure.
/// `ownerOnly` makes the file readable by its owner alone (0600), from its first byte.
void ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes, bool ownerOnly = false);

}  // namespace Files
