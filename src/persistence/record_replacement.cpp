/*
 * Installs a set of level records as the whole content of the levels' folder. ReplaceLevels queues
 * a write for each record and notes its path, has the hub take up the current and previous level,
 * then passes every other file of the folder to the hub as the ones to drop.
 */
#include "persistence/record_replacement.h"

#include <algorithm>
#include <filesystem>

#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"

std::vector<std::string> LevelFilesExcept(const std::vector<std::string>& kept) {
    std::vector<std::string> dropped;
    std::error_code error;
    const std::filesystem::path folder = Platform::Device().DataFolder() / LevelSave::FORMAT.fileDirectory;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = file.path().string();
        // A kept level "x" also protects "x.bac" and "x.temp", since these names derive from its
        // path.
        const bool keptFile = std::ranges::any_of(kept, [&](const std::string& written) {
            return path == written || path == written + ".bac" || path == written + ".temp";
        });
        if (!keptFile) dropped.push_back(path);
    }
    return dropped;
}

bool ReplaceLevels(SaveManager& hub, const std::vector<Shared<LevelSave>>& levels) {
    std::vector<std::string> paths;
    for (const Shared<LevelSave>& level : levels) {
        level->Save(false);
        hub.QueueWrite(*level);
        paths.push_back(level->FileInfo().path);
    }
    const auto named = [&levels](const std::string& saveId) -> Shared<LevelSave> {
        for (const Shared<LevelSave>& level : levels) {
            if (level->FileInfo().fileName == saveId) return level;
        }
        return {};
    };
    const std::string current = hub.Game()->CurrentLevelSaveId();
    const std::string previous = hub.Game()->PreviousLevelSaveId();
    // An id that matches no level's file name yields an empty pointer, passed on together with its
    // id.
    hub.ReplaceLevelSaves(named(current), current, named(previous), previous);
    return hub.ReplaceFiles(LevelFilesExcept(paths));
}
