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

/// A file's bytes, mapped into memory for reading: its pages are read as they are first touched. A file that is
/// replaced by a rename meanwhile stays as it was; one written over in place must not be mapped.
class MappedFile {
public:
    /// Empty when the file is missing, empty or cannot be mapped.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return _bytes; }

private:
    std::string_view _bytes;
};

}  // namespace Files
