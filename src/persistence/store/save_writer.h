#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/processes/process_handle.h"
#include "persistence/store/save_file_store.h"

class SaveBase;
class SaveBatch;

/// Takes snapshots on the main thread and writes them on a worker, one save at a time.
class SaveWriter : public Tracked {
public:
    explicit SaveWriter(SaveFileStore store) : _store(std::move(store)) {}
    ~SaveWriter() override;

    const SaveFileStore& Store() const { return _store; }
    bool Saving() const { return _batch != nullptr; }
    bool HasQueuedFiles() const { return !_queued.empty(); }

    /// Adds the record, as it is now, to the next save. It holds over another live record of the same file; a change
    /// that the queued record itself is marked for after this is written in its place.
    void Queue(SaveBase& record);

    /// Starts writing the queued files and these records. No save may be running.
    void StartSave(const std::vector<SaveBase*>& records);
    /// Writes the queued files and these records as one set, deleting the `deleted` files, on this thread; a quit
    /// at any moment leaves the old set or the new one. No save may be running. Answers whether it is all written;
    /// when it is not, its files leave the queue and its records stay marked.
    bool SaveAsOne(const std::vector<SaveBase*>& records, std::vector<std::string> deleted);
    /// Blocks until the running save, if any, has left the files alone.
    void WaitForFiles();
    /// Waits, arranges for what failed to be tried again, and raises the save events.
    void FinishSave();

private:
    std::vector<SaveSnapshot> TakeBatch(const std::vector<SaveBase*>& records);
    SaveSnapshot TakeSnapshot(SaveBase& record);
    bool RetryFailures(const SaveBatch& batch);

    SaveFileStore _store;
    ProcessManagement::ProcessHandle _saveProcess{"SaveManager/Save"};
    std::vector<SaveSnapshot> _queued;
    /// By path, the record that each queued file was taken from, where it was queued as a record.
    std::unordered_map<std::string, Ref<SaveBase>> _queuedFrom;
    std::shared_ptr<SaveBatch> _batch;
    /// The batch holds the queued files first, then one file for each of these.
    std::vector<Ref<SaveBase>> _batchRecords;
    /// The tapes of the last save, with the room that they took, for the next one's snapshots; the last to be taken
    /// first, so that each record mostly gets the tape that it filled last time.
    std::vector<DataTape> _spareTapes;
};
