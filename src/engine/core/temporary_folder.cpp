/*
 * Creates a uniquely named folder, writes files into it and deletes the whole tree on destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string name = (fs::temp_directory_path() / "oravine-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes up a failed deletion instead of throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& file, std::string_view bytes) const {
    const fs::path path = _path / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
