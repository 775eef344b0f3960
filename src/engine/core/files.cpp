/*
 * Reads regular files whole, as a mapping or in pieces, and replaces a file in one step. The
 * readers show a failed open or read through an empty result, while the writer throws. Reads go on
 * after an interrupting signal and until the wanted bytes or the end of the file are reached.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Files {

namespace {

/// Reads up to `size` bytes; the count read, 0 at the end, or -1 on failure.
ssize_t ReadSome(int descriptor, char* into, std::size_t size) {
    while (true) {
        const ssize_t read = ::read(descriptor, into, size);
        if (read >= 0 || errno != EINTR) return read;
    }
}

struct Descriptor {
    explicit Descriptor(const std::filesystem::path& file) : value(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
    int value;
};

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    const Descriptor descriptor(file);
    struct stat status{};
    if (descriptor.value < 0 || fstat(descriptor.value, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ReadSome(descriptor.value, bytes.data() + filled, bytes.size() - filled);
        if (read < 0) return std::nullopt;
        // The file shrank after its size was taken; the resize below drops the unfilled rest.
        if (read == 0) break;
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    // A file that grew since its size was read is read to its end.
    char more[4096];
    while (true) {
        const ssize_t read = ReadSome(descriptor.value, more, sizeof more);
        if (read < 0) return std::nullopt;
        if (read == 0) return bytes;
        bytes.append(more, static_cast<std::size_t>(read));
    }
}

MappedFile::MappedFile(const std::filesystem::path& file) {
    const Descriptor descriptor(file);
    struct stat status{};
    // mmap refuses a length of zero, so an empty file leaves _bytes empty, just as a failure does.
    if (descriptor.value < 0 || fstat(descriptor.value, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size <= 0) {
        return;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // The mapping outlives the descriptor, which closes when the constructor returns.
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor.value, 0);
    if (mapped != MAP_FAILED) _bytes = {static_cast<const char*>(mapped), size};
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) munmap(const_cast<char*>(_bytes.data()), _bytes.size());
}

OpenFile::OpenFile(const std::filesystem::path& file) : _descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status{};
    if (_descriptor >= 0 && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        _size = static_cast<std::uint64_t>(status.st_size);
    } else if (_descriptor >= 0) {
        ::close(_descriptor);
        _descriptor = -1;
    }
}

OpenFile::~OpenFile() {
    if (_descriptor >= 0) ::close(_descriptor);
}

std::optional<std::string> OpenFile::Read(std::uint64_t offset, std::uint64_t size) const {
    if (_descriptor < 0) return std::nullopt;
    // Cuts the request to the size seen at opening, in an order that cannot go below zero or
    // overflow. Of 100 bytes, 20 from offset 90 give 10, and an offset of 150 gives an empty
    // string, not none.
    std::string bytes(static_cast<std::size_t>(std::min(size, _size - std::min(offset, _size))), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // pread leaves the descriptor's own position alone, so calls do not disturb each other.
        const ssize_t read =
            ::pread(_descriptor, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(offset + filled));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

void ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes, bool ownerOnly) {
    // Lies in the target's directory, so the rename swaps the name in one step and the old content
    // stays in place until then.
    const std::string fresh = file.string() + ".temp";
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    // A temporary file left by an earlier run keeps its mode through the open.
    if (descriptor >= 0 && ownerOnly) fchmod(descriptor, 0600);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(
        descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr, std::fclose);
    // Once fdopen succeeds the stream owns the descriptor and closes it.
    if (descriptor >= 0 && !stream) ::close(descriptor);
    // fflush hands the buffered bytes to the system and fsync then waits for the device. Both come
    // before the rename, so that after a crash the name does not lead to half-written content.
    const bool written = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + fresh);
    std::filesystem::rename(fresh, file);
}

}  // namespace Files
