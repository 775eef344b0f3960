/*
 * Turns stored text into records and decides which text is used. A file is offered to the caller's
 * accept function first, and its backup only when that fails. Level records given as text have
 * their file name checked before a path is made from it.
 */
#include "persistence/save_loading.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "persistence/records/level_save.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/integrity.h"
#include "persistence/store/record_json.h"

bool ParseRecord(std::string_view text, SaveBase& record) {
    if (IsBlank(text)) {
        Log::Error(Format("Unable to read {0} JSON", record.GetFormat().className));
        return false;
    }
    ReadJson(text, record);
    return true;
}

// Classes that are not whitelisted pass without any check.
void ValidateRecordText(const SaveBase& record, std::string_view text) {
    const std::string_view className = record.GetFormat().className;
    if (Core::Integrity::Whitelisted(className)) Core::Integrity::Validate(className, text);
}

bool ReadFileOrBackup(const SaveFileStore& files, const SaveFileInfo& fileInfo, std::string_view className,
                      const std::function<bool(const std::string&)>& accept) {
    const auto read = [&](const std::string& path, std::string_view failureFormat) {
        // Stays false when the file has no text or accept refuses it, and also when the step is
        // cut short by an exception, so the backup gets its turn.
        bool accepted = false;
        TryFileStep(failureFormat, className, [&] {
            const std::optional<std::string> text = files.ReadText(path);
            accepted = text && accept(*text);
        });
        return accepted;
    };
    return read(fileInfo.path, "Couldn't load save file of {0}! Exception: {1}") ||
           read(fileInfo.BackupPath(), "Couldn't load backup save file of {0}! Exception: {1}");
}

Shared<LevelSave> ParseLevelSaveData(SaveManager& hub, std::string_view data, const std::string& fileName) {
    if (!SaveFileStore::IsSafeFileName(fileName)) {
        Log::Error(Format("Skipped a level save with the unusable name \"{0}\".", fileName));
        return {};
    }
    return ParseSaveData<LevelSave>(hub, data, hub.Files().GetFileInfo(LevelSave::FORMAT.fileDirectory, fileName));
}
