#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::string fresh = file.string() + ".temp";
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(fresh.c_str(), "wb"), std::fclose);
    const bool written = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + fresh);
    std::filesystem::rename(fresh, file);
}

}  // namespace Files
