#include "persistence/store/save_batch.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

void SaveBatch::ExecuteSave() {
    std::call_once(_executed, [this] {
        if (ForEachFile(&SaveFileStore::PrepareSaveFile, "Failed to prepare save files! Exception: {0}")) {
            ForEachFile(&SaveFileStore::WriteSaveFile, "Failed to write save files! Exception: {0}");
        }
    });
}

bool SaveBatch::ForEachFile(void (SaveFileStore::*step)(SaveSnapshot&) const, std::string_view failureFormat) {
    try {
        for (SaveSnapshot& snapshot : _snapshots) (_store.*step)(snapshot);
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format(failureFormat, error.what()));
        return false;
    }
}
