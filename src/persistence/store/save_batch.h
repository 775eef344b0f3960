#pragma once

#include <mutex>
#include <vector>

#include "persistence/store/save_file_store.h"

/// The files of one save. All are prepared before the first is replaced.
class SaveBatch {
public:
    SaveBatch(SaveFileStore store, std::vector<SaveSnapshot> snapshots)
        : _store(std::move(store)), _snapshots(std::move(snapshots)) {}

    /// The first thread to call does the work; any other waits here until it is done.
    void ExecuteSave();

    /// To be read only after `ExecuteSave` has returned.
    const std::vector<SaveSnapshot>& Snapshots() const { return _snapshots; }

private:
    bool ForEachFile(void (SaveFileStore::*step)(SaveSnapshot&) const, std::string_view failureFormat);

    SaveFileStore _store;
    std::vector<SaveSnapshot> _snapshots;
    std::once_flag _executed;
};
