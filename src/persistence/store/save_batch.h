#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "persistence/store/save_file_store.h"

/// The files of one save. All are prepared before the first is replaced.
class SaveBatch {
public:
    SaveBatch(SaveFileStore store, std::vector<SaveSnapshot> snapshots)
        : _store(std::move(store)), _snapshots(std::move(snapshots)) {}
    /// A batch that replaces the whole set as one: a quit at any moment leaves either the old files or these, with
    /// the `deleted` files gone, once the next start has completed the journal.
    SaveBatch(SaveFileStore store, std::vector<SaveSnapshot> snapshots, std::vector<std::string> deleted)
        : _store(std::move(store)), _snapshots(std::move(snapshots)), _deleted(std::move(deleted)), _journaled(true) {}

    /// The first thread to call does the work; any other waits here until it is done.
    void ExecuteSave();

    /// To be read only after `ExecuteSave` has returned.
    const std::vector<SaveSnapshot>& Snapshots() const { return _snapshots; }
    /// Hands the snapshots over, once `ExecuteSave` has returned, so that their room serves the next save.
    std::vector<SaveSnapshot> TakeSnapshots() { return std::move(_snapshots); }

    /// For play scripts that end the process in the middle of a replacement of the set: called with 1 once the new
    /// files are prepared, 2 once the journal lists them, and from 3 on after each file that it puts in place or
    /// deletes.
    static void SetReplacementStepHook(std::function<void(int step)> hook);

private:
    bool ForEachFile(void (SaveFileStore::*step)(SaveSnapshot&) const, std::string_view failureFormat);

    void ExecuteJournaled();

    SaveFileStore _store;
    std::vector<SaveSnapshot> _snapshots;
    std::vector<std::string> _deleted;
    bool _journaled = false;
    std::once_flag _executed;
};
