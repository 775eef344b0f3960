#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

void ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes, bool ownerOnly) {
    const std::string fresh = file.string() + ".temp";
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    // A temporary file left by an earlier run keeps its mode through the open.
    if (descriptor >= 0 && ownerOnly) fchmod(descriptor, 0600);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(
        descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr, std::fclose);
    if (descriptor >= 0 && !stream) ::close(descriptor);
    const bool written = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + fresh);
    std::filesystem::rename(fresh, file);
}

}  // namespace Files
