/*
 * Finds and reads the JSON of old records and writes such records back. Read takes a given text
 * alone or, when that is empty, the file and then its backup. WriteSave holds back queued saves
 * that come too soon, checks the free storage, waits for the background save and then runs
 * WriteFile. A failed read gives an absent text, and a failed write raises no OnGameSaved.
 */
#include "persistence/legacy/save_manager_old.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "persistence/save_manager.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/record_json.h"
#include "persistence/store/save_file_store.h"
#include "shell/events/event_manager.h"

namespace {

// Seconds of unscaled time after a write during which queued saves are held back.
constexpr float WRITE_INTERVAL = 5;

const SaveFileStore& Files() {
    return SaveManager::I->Files();
}

/// A text from outside is JSON, or Base64 of enciphered JSON.
std::string JsonOf(std::string_view saveDataText) {
    if (LooksLikeJsonObject(saveDataText)) return std::string(saveDataText);
    const std::optional<std::string> bytes = DecodeBase64(saveDataText);
    // Read calls this inside TryFileStep, so the exception counts as a failed read.
    if (!bytes) throw std::runtime_error("The text is neither JSON nor Base64.");
    return Files().AESDecryption(*bytes);
}

bool WriteFile(SaveDataOld& saveData, const SaveFileInfo& file) {
    std::string bytes;
    const auto create = [&] {
        std::filesystem::create_directories(file.directory);
        CreateFileIfMissing(file.path);
    };
    // The first failure ends the chain. The record is turned into bytes before the disk is
    // touched, and these go to a temporary file first, so earlier content stays in place until the
    // last step.
    return TryFileStep("Couldnt save file in {0}! Exception 1: {1}", file.path,
                       [&] { bytes = Files().AESEncryption(ToJson(saveData)); }) &&
           TryFileStep("Couldnt save file in {0}! Exception 2: {1}", file.path, create) &&
           TryFileStep("Couldnt save file in {0}! Exception 3: {1}", file.path,
                       [&] { WriteTemporaryFile(file, bytes); }) &&
           TryFileStep("Couldnt save file in {0}! Exception 4: {1}", file.path, [&] { ReplaceKeepingBackup(file); });
}

}  // namespace

std::optional<std::string> SaveManagerOld::Read(const SaveFormat& format, std::string_view saveDataText, int index,
                                                const std::function<SaveDataOld&()>& makeRecord) {
    const auto read = [&](const auto& source, std::string_view unreadFormat, std::string_view failureFormat) {
        std::optional<std::string> parsed;
        TryFileStep(failureFormat, format.className, [&] {
            std::optional<std::string> text = source();
            if (!text) return;
            if (IsBlank(*text)) return Log::Error(Format(unreadFormat, format.className));
            // Each attempt fills a new record, so values from a half-read file do not mix with
            // those of the backup.
            SaveDataOld& record = makeRecord();
            ReadJson(*text, record);
            // A text of a later form without a version is not read at all; nothing is wrong with it.
            if (!record.OfItsForm(*text)) return Log::Warning(Format(unreadFormat, format.className));
            parsed = std::move(text);
        });
        return parsed;
    };

    if (!saveDataText.empty()) {
        return read([&] { return JsonOf(saveDataText); }, "Unable to read {0} JSON",
                    "Couldn't load save {0} from text! Exception: {1}");
    }
    const SaveFileInfo file = Files().GetFileInfo(format.fileDirectory, format.fileName, index);
    if (auto text = read([&] { return Files().ReadText(file.path); }, "Unable to read {0} JSON",
                         "Couldn't load save {0} from file! Exception: {1}")) {
        return text;
    }
    return read([&] { return Files().ReadText(file.BackupPath()); }, "Unable to read {0} backup JSON",
                "Couldn't load save {0} from backup file! Exception: {1}");
}

void SaveManagerOld::WriteSave(SaveDataOld& saveData, int index, bool enqueue, bool callEvent) {
    // After a write at 100 s, a queued save at 103 s is only marked, while an unqueued one goes
    // ahead and moves the limit to 108 s.
    saveData._saveEnqueued = enqueue && Time::Unscaled() < saveData._nextSaveTime;
    if (saveData._saveEnqueued) return;
    // Set before the storage check, so a save that finds too little space also starts the
    // interval.
    saveData._nextSaveTime = Time::Unscaled() + WRITE_INTERVAL;

    if (StorageUtils::GetFreeStorage() < StorageUtils::MINIMUM_FREE_STORAGE) {
        EventManager::Events.OnOutOfSpace.Raise();
        return;
    }
    // The background save uses the same file and the same temporary file.
    SaveManager::I->WaitForFiles();
    const SaveFormat& format = saveData.GetFormat();
    if (WriteFile(saveData, Files().GetFileInfo(format.fileDirectory, format.fileName, index)) && callEvent) {
        EventManager::Events.OnGameSaved.Raise();
    }
}
