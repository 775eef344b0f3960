#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"
#include "persistence/save_loading.h"

// Replacing the hub's records by texts from outside (the cloud, a snapshot, a debug save) as one set: every text is
// parsed before anything changes, so that one that cannot be used leaves the saves as they were.

/// Parses a record's text, fresh for an empty one, and answers what installs it. Throws for a text that cannot be used.
template <class T>
std::function<void()> PrepareReplacement(SaveManager& hub, std::string_view text,
                                         void (SaveManager::*override)(Shared<T>)) {
    if (!text.empty()) {
        const Parsed<DataNode> node = ParseJson(text);
        // A text nested too deeply for the reader says so, rather than that it is no JSON.
        if (!node) throw std::runtime_error("it cannot be read as JSON: " + node.error);
        if (!node->IsMap()) throw std::runtime_error("it is no JSON object");
        T probe;
        if (!ParseRecord(text, probe)) throw std::runtime_error("it cannot be read");
    }
    Shared<T> parsed = ParseSaveData<T>(hub, text);
    return [&hub, override, parsed] { (hub.*override)(parsed); };
}

/// The files of the levels' folder, with their backups and temporary files, but for those of `kept` (full paths).
std::vector<std::string> LevelFilesExcept(const std::vector<std::string>& kept);

/// Queues the write of each of `levels`, makes those named by the game record's current and previous level ids the
/// hub's levels (fresh where `levels` has none) and replaces the levels' folder by them in one replacement. False,
/// with the files on the disk as they were, when the new set could not be written.
bool ReplaceLevels(SaveManager& hub, const std::vector<Shared<LevelSave>>& levels);
