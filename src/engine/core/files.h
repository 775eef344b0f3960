#pragma once

#include <cstdint>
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

/// A file kept open for reading parts of it where they are wanted. A file that is replaced by a rename meanwhile
/// stays as it was.
class OpenFile {
public:
    /// Not open when the file is missing or is no regular file.
    explicit OpenFile(const std::filesystem::path& file);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    bool IsOpen() const { return _descriptor >= 0; }
    std::uint64_t Size() const { return _size; }
    /// Up to `size` bytes from `offset`, fewer at the end of the file; none when the file cannot be read.
    std::optional<std::string> Read(std::uint64_t offset, std::uint64_t size) const;

private:
    int _descriptor = -1;
    std::uint64_t _size = 0;
};

}  // namespace Files
