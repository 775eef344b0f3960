/*
 * Reads save files and replaces them in steps that keep the old contents until the new ones are
 * fully written. WriteTemporaryFile has to come first, and ReplaceKeepingBackup then moves its
 * result into place. Failed file operations throw, and TryFileStep turns that into a log entry and
 * a false answer.
 */
#include "persistence/store/file_steps.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/device/device.h"

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Call this right after the failed call, before anything else can change errno.
[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file) ThrowLastError();
    return file;
}

void WriteThrough(const std::string& path, std::string_view bytes) {
    const File file = Open(path, "wb");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Without the flush, bytes could still sit in the C library's buffer, where fsync does not
    // reach them.
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) ThrowLastError();
}

void LinkOrCopy(const std::string& from, const std::string& to) {
    // A hard link cannot be made over an existing name, so a leftover from an interrupted run goes
    // first.
    fs::remove(to);
    std::error_code noLinks;
    fs::create_hard_link(from, to, noLinks);
    if (noLinks) fs::copy_file(from, to);
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
    if (!fs::exists(path)) return std::nullopt;
    std::string bytes(fs::file_size(path), '\0');
    const File file = Open(path, "rb");
    // The file may have shrunk since its size was taken, so the text is cut to what was read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) ThrowLastError();
    return bytes;
}

void CreateFileIfMissing(const std::string& path) {
    if (!fs::exists(path)) Open(path, "ab");
}

void WriteTemporaryFile(const SaveFileInfo& file, std::string_view bytes) {
    try {
        WriteThrough(file.TemporaryPath(), bytes);
    } catch (const std::system_error&) {
        unlink(file.TemporaryPath().c_str());
        throw;
    }
}

void ReplaceKeepingBackup(const SaveFileInfo& file) {
    if (!fs::exists(file.TemporaryPath())) throw std::runtime_error("The temporary file is missing.");
    const std::string replaced = file.path + ".old";
    // For a file "a", "a.old" first becomes a second copy of the old contents, then the new file
    // takes the name "a", and last "a.old" becomes the backup. A missing "a" makes the first step
    // throw.
    LinkOrCopy(file.path, replaced);
    fs::rename(file.TemporaryPath(), file.path);
    fs::rename(replaced, file.BackupPath());
}

bool TryFileStep(std::string_view failureFormat, std::string_view subject, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format(failureFormat, subject, error.what()));
        return false;
    }
}

bool LooksLikeJsonObject(std::string_view text) {
    const std::string trimmed = Trim(text);
    return trimmed.starts_with('{') && trimmed.ends_with('}');
}

float StorageUtils::GetFreeStorage() {
    return Platform::Device().FreeStorageMegabytes();
}
