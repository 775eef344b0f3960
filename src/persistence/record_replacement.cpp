#include "persistence/record_replacement.h"

#include <algorithm>
#include <filesystem>

#include "persistence/records/level_save.h"
#include "platform/device/device.h"

std::vector<std::string> LevelFilesExcept(const std::vector<std::string>& kept) {
    std::vector<std::string> dropped;
    std::error_code error;
    const std::filesystem::path folder = Platform::Device().DataFolder() / LevelSave::FORMAT.fileDirectory;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = file.path().string();
        const bool keptFile = std::ranges::any_of(kept, [&](const std::string& written) {
            return path == written || path == written + ".bac" || path == written + ".temp";
        });
        if (!keptFile) dropped.push_back(path);
    }
    return dropped;
}
