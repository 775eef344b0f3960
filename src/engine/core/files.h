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
void ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Files
