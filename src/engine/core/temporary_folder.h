#pragma once

#include <filesystem>
#include <string_view>

/// A fresh, empty folder that is deleted, with all in it, when this object is.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file inside, making its folders, and gives its whole path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};
