#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_file_info.h"

// The steps of reading and writing a save file, which today's store and the pre-4.0 one share. All throw on failure.

std::optional<std::string> ReadFileIfPresent(const std::string& path);
void CreateFileIfMissing(const std::string& path);
/// Returns once the bytes are on the device. A failure leaves no temporary file.
void WriteTemporaryFile(const SaveFileInfo& file, std::string_view bytes);
/// The file is never missing, and the old backup stays until the new file is in place.
void ReplaceKeepingBackup(const SaveFileInfo& file);

/// Runs a step and answers whether it worked; if not, logs the format with the subject and the error.
bool TryFileStep(std::string_view failureFormat, std::string_view subject, const std::function<void()>& step);

bool LooksLikeJsonObject(std::string_view text);

namespace StorageUtils {

/// With less free storage than this, in megabytes, the device counts as full.
constexpr float MINIMUM_FREE_STORAGE = 50;

float GetFreeStorage();

}  // namespace StorageUtils
