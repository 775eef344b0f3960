#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "persistence/save_base.h"
#include "persistence/save_manager.h"
#include "persistence/store/save_file_store.h"

// Making records out of files and texts.

/// Fills a record from its JSON text. Logs and answers false for a blank text; throws for a malformed one.
bool ParseRecord(std::string_view text, SaveBase& record);
/// Runs the integrity check, if the record takes part in it.
void ValidateRecordText(const SaveBase& record, std::string_view text);
/// Offers the text of the file, then that of its backup, until `accept` takes one. Errors are logged.
bool ReadFileOrBackup(const SaveFileStore& files, const SaveFileInfo& fileInfo, std::string_view className,
                      const std::function<bool(const std::string&)>& accept);

template <typename T>
SaveFileInfo FileInfoOf(const SaveManager& hub, int index = SaveFileInfo::NO_INDEX) {
    return hub.Files().GetFileInfo(T::FORMAT.fileDirectory, T::FORMAT.fileName, index);
}

/// A record with its defaults, to which no migration step applies.
template <typename T>
Shared<T> InstantiateSave() {
    auto record = MakeShared<T>();
    record->SetSavedVersion("");
    return record;
}

/// `record` is set before it is initialised: the import of the oldest item files finds it in the hub's slot.
template <typename T>
bool LoadSave(SaveManager& hub, std::string_view text, const SaveFileInfo& fileInfo, Shared<T>& record,
              bool initialize) {
    auto parsed = MakeShared<T>();
    if (!ParseRecord(text, *parsed)) return false;
    record = parsed;
    if (initialize) parsed->Initialize(hub, fileInfo, {});
    ValidateRecordText(*parsed, text);
    return true;
}

/// Whether a stored record was read, from the file or its backup. If not, `record` is a fresh one or absent.
template <typename T>
bool LoadSaveFile(SaveManager& hub, const SaveFileInfo& fileInfo, Shared<T>& record, bool initialize,
                  bool instantiateIfMissing) {
    const auto accept = [&](const std::string& text) { return LoadSave(hub, text, fileInfo, record, initialize); };
    if (ReadFileOrBackup(hub.Files(), fileInfo, T::FORMAT.className, accept)) return true;

    record = instantiateIfMissing ? InstantiateSave<T>() : Shared<T>();
    if (record && initialize) record->Initialize(hub, fileInfo, {});
    return false;
}

/// An initialised record of a cloud or debug text, fresh for an empty one. Throws for a text that cannot be used.
template <typename T>
Shared<T> ParseSaveData(SaveManager& hub, std::string_view data, const SaveFileInfo& fileInfo) {
    Shared<T> record = MakeShared<T>();
    if (data.empty() || !ParseRecord(data, *record)) record = InstantiateSave<T>();
    record->Initialize(hub, fileInfo, data);
    return record;
}

template <typename T>
Shared<T> ParseSaveData(SaveManager& hub, std::string_view data, int index = SaveFileInfo::NO_INDEX) {
    return ParseSaveData<T>(hub, data, FileInfoOf<T>(hub, index));
}

/// The same for a level. A file name that would lead out of the levels' folder is logged and gives no record.
Shared<LevelSave> ParseLevelSaveData(SaveManager& hub, std::string_view data, const std::string& fileName);
