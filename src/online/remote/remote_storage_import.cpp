#include "online/remote/remote_storage_manager.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "online/remote/cloud_records.h"
#include "persistence/preference_keys.h"
#include "persistence/record_replacement.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_loading.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"

// The import of a cloud copy over the device's saves.

namespace Saves::Remote {

using Storages::StorageEntry;

namespace {

constexpr std::string_view OLD_LEVEL_VERSION = "6.1.0";

/// The order in which an import replaces them.
constexpr std::array IMPORT_ORDER{
    "GameData",      "HomeData",        "ItemData",        "SkinData",        "QuestData",     "ResourcesData",
    "TimeData",      "PrestigeData",    "PetData",         "ObjectiveData",   "ChallengeData", "DailyActivityData",
    "StatisticData", "DailyPuzzleData", "SeasonEventData", "AchievementData", "StationData",   "LimitedRefineryData",
    "TilePass"};

/// "Invalid version, cannot parse!" for a part that is no whole number.
std::optional<std::vector<int>> GetVersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(version, '.')) {
        const std::optional<int> number = ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

bool VersionSmallerThan(std::string_view targetVersion, const std::vector<int>& versionNumbers) {
    const std::optional<std::vector<int>> target = GetVersionNumbers(targetVersion);
    if (!target || target->empty()) return false;
    for (std::size_t i = 0; i < std::min(target->size(), versionNumbers.size()); ++i) {
        if (versionNumbers[i] != (*target)[i]) return versionNumbers[i] < (*target)[i];
    }
    return versionNumbers.size() < target->size();
}

/// A cloud copy read apart: its records by key, and the level saves that parse, one for each file.
struct CloudCopy {
    std::map<std::string, const StorageEntry*> records;
    std::vector<Shared<LevelSave>> levels;
    std::vector<std::string> oldIndexes;  ///< The numbers of the old level saves among them.
    std::vector<std::string> levelFiles;
};

/// A level entry of the copy as a level save: none for one without a version, an old one without its number, or a
/// second one of the same file. Throws for a version that is no version.
Shared<LevelSave> ReadLevel(SaveManager& hub, const StorageEntry& entry, CloudCopy& copy) {
    LevelSave parsed;
    if (!ParseRecord(entry.Data, parsed) || parsed.SavedVersion().value_or("").empty()) return {};
    const std::optional<std::vector<int>> version = GetVersionNumbers(*parsed.SavedVersion());
    if (!version) throw std::invalid_argument("Invalid version, cannot parse!");
    Shared<LevelSave> level;
    if (VersionSmallerThan(OLD_LEVEL_VERSION, *version)) {
        const std::optional<int> index =
            entry.Key.find("Level") != std::string::npos && entry.Key.size() > OLD_LEVEL_PREFIX
                ? ParseInt(std::string_view(entry.Key).substr(OLD_LEVEL_PREFIX))
                : std::nullopt;
        if (!index) return {};
        level = ParseSaveData<LevelSave>(hub, entry.Data, *index);
        copy.oldIndexes.push_back(std::to_string(*index));
    } else {
        level = ParseLevelSaveData(hub, entry.Data, entry.Key);
    }
    if (!level) return {};
    if (std::ranges::find(copy.levelFiles, level->FileInfo().path) != copy.levelFiles.end()) return {};
    return level;
}

CloudCopy ReadCopy(SaveManager& hub, const std::vector<StorageEntry>& entries) {
    CloudCopy copy;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (FindRecord(entry->Key)) {
            copy.records[entry->Key] = &*entry;  // Walking backwards, the entry nearest the start wins.
            continue;
        }
        if (entry->Key == RemoteStorageManager::Level400Key) continue;
        try {
            const Shared<LevelSave> level = ReadLevel(hub, *entry, copy);
            if (!level) continue;
            copy.levelFiles.push_back(level->FileInfo().path);
            copy.levels.push_back(level);
        } catch (const std::exception& error) {
            Log::Error("Skipped the cloud's level save \"{}\": {}", entry->Key, error.what());
        }
    }
    return copy;
}

/// What installs each record of the copy, fresh where it has none, in the order of the import; none when a record
/// cannot be used.
std::optional<std::vector<std::function<void()>>> PrepareInstalls(SaveManager& hub, const CloudCopy& copy) {
    std::vector<std::function<void()>> installs;
    for (const char* key : IMPORT_ORDER) {
        const auto found = copy.records.find(key);
        try {
            installs.push_back(FindRecord(key)->prepare(hub, found == copy.records.end() ? "" : found->second->Data));
        } catch (const std::exception& error) {
            Log::Error("The cloud saves were not imported: the record {} is unusable ({})", key, error.what());
            return std::nullopt;
        }
    }
    return installs;
}

/// What the device holds now, to be put back should the new set fail to reach the disk.
struct HeldSaves {
    std::vector<std::function<void()>> restores;
    Shared<LevelSave> current;
    Shared<LevelSave> previous;
    std::optional<std::string> updatedLevels;

    static HeldSaves Of(SaveManager& hub) {
        HeldSaves held;
        for (const char* key : IMPORT_ORDER) held.restores.push_back(FindRecord(key)->keep(hub));
        held.current = hub.CurrentLevel();
        held.previous = hub.PreviousLevelSaveLoaded() ? hub.PreviousLevel() : nullptr;
        if (Platform::Preferences().HasKey(PreferenceKeys::UPDATED_LEVELS))
            held.updatedLevels = Platform::Preferences().GetString(PreferenceKeys::UPDATED_LEVELS);
        return held;
    }

    /// Nothing imported stays in memory, where the next save would write it over the old files one by one.
    void PutBack(SaveManager& hub, const std::string& currentId, const std::string& previousId) const {
        for (const auto& restore : restores) restore();
        hub.ReplaceLevelSaves(current, currentId, previous, previous ? previousId : "");
        if (updatedLevels) {
            Platform::Preferences().SetString(PreferenceKeys::UPDATED_LEVELS, *updatedLevels);
        } else {
            Platform::Preferences().DeleteKey(PreferenceKeys::UPDATED_LEVELS);
        }
    }
};

}  // namespace

RemoteStorageManager::Import RemoteStorageManager::ImportData(const std::vector<StorageEntry>& entries) {
    SaveManager& hub = *SaveManager::I;
    // A background save must not write the old records between the parse and the replacement.
    hub.WaitForFiles();
    const CloudCopy copy = ReadCopy(hub, entries);
    // Every record is parsed before anything changes, so that a bad one leaves the local saves alone.
    const std::optional<std::vector<std::function<void()>>> installs = PrepareInstalls(hub, copy);
    if (!installs) return Import::Unusable;
    const HeldSaves held = HeldSaves::Of(hub);

    for (const auto& install : *installs) install();
    Platform::Preferences().DeleteKey(PreferenceKeys::UPDATED_LEVELS);
    for (const std::string& index : copy.oldIndexes) ListUpdatedLevel(index);
    // The levels in memory become the imported ones, fresh where the cloud has none, and the local levels that the
    // cloud lacks go in the same replacement, so a quit leaves the old set or the new.
    if (!ReplaceLevels(hub, copy.levels)) {
        Log::Error("The cloud saves could not be written, so the local saves stay as they were");
        held.PutBack(hub, hub.Game()->CurrentLevelSaveId(), hub.Game()->PreviousLevelSaveId());
        return Import::NotWritten;
    }
    return Import::Done;
}

}  // namespace Saves::Remote
