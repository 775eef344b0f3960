#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "persistence/legacy/save_data_old.h"

/// Reads and writes the formats from before 4.0, on the main thread. They use the same files as today's records.
class SaveManagerOld {
public:
    /// Reads the text, or for an empty one the file or its backup, and migrates the record. Absent when nothing
    /// could be read; a default record is migrated, and so written, all the same.
    template <typename T>
    static Shared<T> LoadSave(std::string_view saveDataText, int index) {
        Shared<T> record;
        const auto makeRecord = [&]() -> SaveDataOld& { return *(record = MakeShared<T>()); };
        if (const std::optional<std::string> text = Read(T::FORMAT, saveDataText, index, makeRecord)) {
            record->Initialize(index, *text);
            return record;
        }
        makeRecord().Initialize(index, saveDataText);
        return {};
    }

    static void WriteSave(SaveDataOld& saveData, int index, bool enqueue, bool callEvent);

private:
    /// Answers the JSON text with which the last record made was filled.
    static std::optional<std::string> Read(const SaveFormat& format, std::string_view saveDataText, int index,
                                           const std::function<SaveDataOld&()>& makeRecord);
};
