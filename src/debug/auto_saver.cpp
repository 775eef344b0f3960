/*
 * Writes snapshots of the player's records into one timestamped JSON file, and lists, reads back
 * and deletes such files. CreateAutoSave gathers each record as its own JSON text inside an
 * AutoSave and writes that as a whole. For reading, GetAllAutoSaves must run first, as GetAutoSave
 * takes an index into the list it filled. File problems are mostly logged or answered with an
 * empty result instead of reaching the caller.
 */
#include "debug/auto_saver.h"

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"

namespace {

constexpr float MINIMUM_FREE_STORAGE = 50;  ///< Megabytes, as the device reports them.

std::string TextOf(SaveBase& record) {
    return WriteJson(record.Snapshot());
}

}  // namespace

void AutoSave::Describe(Fields& fields) {
    fields("g", g);
    fields("h", h);
    fields("i", i);
    fields("r", r);
    fields("q", q);
    fields("s", s);
    fields("c", c);
    fields("l", l);
}

std::filesystem::path AutoSaver::AutoSaveFolderPath() {
    return Platform::Device().DataFolder() / "AutoSave";
}

void AutoSaver::CreateAutoSave() {
    SaveManager& hub = *SaveManager::I;
    std::error_code error;
    // Creating the folder reports through `error` and does not throw; if it failed, the later
    // write fails and is logged.
    std::filesystem::create_directories(AutoSaveFolderPath(), error);
    if (hub.CurrentLevel()) hub.CurrentLevel()->Save(false);

    AutoSave record;
    // The list holds zero to two levels, the current one first. The previous level is asked for
    // only if its save is loaded.
    if (hub.CurrentLevel()) record.l.push_back(TextOf(*hub.CurrentLevel()));
    if (hub.PreviousLevelSaveLoaded() && hub.PreviousLevel()) record.l.push_back(TextOf(*hub.PreviousLevel()));
    record.g = TextOf(*hub.Game());
    record.h = TextOf(*hub.Home());
    record.i = TextOf(*hub.Items());
    record.r = TextOf(*hub.Resources());
    record.q = TextOf(*hub.Quests());
    record.s = TextOf(*hub.Skins());
    record.c = TextOf(*hub.Challenges());

    const DateTime now = DateTime::Now();
    // The name is precise to the second, so a second save within the same second replaces the
    // first.
    const std::filesystem::path path =
        AutoSaveFolderPath() / Format("-{0}-{1}-{2}---{3}-{4}-{5}.json", now.Year(), now.Month(), now.Day(), now.Hour(),
                                      now.Minute(), now.Second());
    try {
        // At exactly 50 megabytes or less the save is skipped without a log entry.
        if (Platform::Device().FreeStorageMegabytes() > MINIMUM_FREE_STORAGE) {
            WriteSaveWithBackup(path, Json::Write(record));
        }
    } catch (const std::exception& failure) {
        Log::Error("Couldn't save file to {0}! Exception: {1}", path.string(), failure.what());
    }
}

// Writes to a sibling file, such as `x.json.temp`, and renames it over the target only when
// complete. A failed write thus leaves an existing target untouched. Errors are logged here and
// not passed on.
void AutoSaver::WriteSaveWithBackup(const std::filesystem::path& path, std::string_view contents) {
    try {
        std::filesystem::path temporary = path;
        temporary += ".temp";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
            // Flushed before the check, so that errors held back by buffering show up in the
            // stream's state.
            file.flush();
            if (!file) throw std::runtime_error("the temporary file could not be written");
        }
        // The block above has closed the file by now, which Windows needs before it can be
        // renamed.
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& failure) {
        Log::Error("The save file in {0} was invalid! Exception: {1}", path.string(), failure.what());
    }
}

void AutoSaver::GetAllAutoSaves() {
    std::error_code error;
    if (!std::filesystem::exists(AutoSaveFolderPath(), error)) {
        std::filesystem::create_directories(AutoSaveFolderPath(), error);
        return;
    }
    _saveFiles.clear();
    _saveFileNames.clear();
    for (const auto& entry : std::filesystem::directory_iterator(AutoSaveFolderPath(), error)) {
        // Also passes over unfinished writes, whose extension is `.temp`.
        if (!entry.is_regular_file(error) || entry.path().extension() != ".json") continue;
        // Both lists grow together, so one index fits both; their order is whatever the file
        // system returns.
        _saveFiles.push_back(entry.path());
        _saveFileNames.push_back(entry.path().filename().string());
    }
}

std::optional<AutoSave> AutoSaver::GetAutoSave(int index) {
    if (index < 0 || index >= static_cast<int>(_saveFiles.size())) return std::nullopt;
    const std::filesystem::path& path = _saveFiles.at(index);
    std::error_code error;
    // The file may have been removed since the list was made.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields empty text, which is left to the parser to judge.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Parsed<AutoSave> parsed = Json::ReadGeneral<AutoSave>(text);
    if (!parsed) {
        Log::Error("The save file in {0} was invalid! Exception: {1}", path.string(), parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed);
}

// Removes the folder along with its contents; the next save or listing creates it again.
void AutoSaver::DeleteAll() {
    _saveFiles.clear();
    _saveFileNames.clear();
    std::error_code error;
    std::filesystem::remove_all(AutoSaveFolderPath(), error);
}
