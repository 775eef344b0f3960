/*
 * Collects snapshots of records, hands them to a SaveBatch and deals with the outcome. Queue holds
 * single files back for the next save; StartSave and SaveAsOne join them with the given records
 * through TakeBatch, one writing through a worker process and the other on the calling thread.
 * Both end in FinishSave, which waits for the files, arranges retries, recovers the tapes and
 * raises the events. The order of the snapshots matters throughout, since RetryFailures finds a
 * snapshot's record by its position.
 */
#include "persistence/store/save_writer.h"

#include <algorithm>

#include "persistence/save_base.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/integrity.h"
#include "persistence/store/save_batch.h"
#include "shell/events/event_manager.h"

namespace {

// The predicate keeps a reference, so the file info must outlive it.
auto SameFile(const SaveFileInfo& file) {
    return [&file](const SaveSnapshot& snapshot) { return snapshot.fileInfo.path == file.path; };
}

}  // namespace

SaveSnapshot SaveWriter::TakeSnapshot(SaveBase& record) {
    SaveSnapshot snapshot{record.FileInfo()};
    if (!_spareTapes.empty()) {
        snapshot.content = std::move(_spareTapes.back());
        _spareTapes.pop_back();
    }
    record.Snapshot(snapshot.content);
    const std::string_view className = record.GetFormat().className;
    if (Core::Integrity::Whitelisted(className)) Core::Integrity::Save(className, WriteJson(snapshot.content));
    return snapshot;
}

SaveWriter::~SaveWriter() {
    // Only the files are waited for: no retry is arranged and no event raised.
    WaitForFiles();
}

void SaveWriter::Queue(SaveBase& record) {
    // The queue keeps one snapshot for each path, the latest.
    std::erase_if(_queued, SameFile(record.FileInfo()));
    _queued.push_back(TakeSnapshot(record));
    _queuedFrom[record.FileInfo().path] = Ref<SaveBase>(&record);
}

std::vector<SaveSnapshot> SaveWriter::TakeBatch(const std::vector<SaveBase*>& records) {
    std::vector<SaveSnapshot> snapshots = std::exchange(_queued, {});
    const auto queuedFrom = std::exchange(_queuedFrom, {});
    snapshots.reserve(snapshots.size() + records.size());
    _batchRecords.clear();
    for (SaveBase* record : records) {
        record->SetSaveReady(false);
        const SaveFileInfo& file = record->FileInfo();
        // The record was marked again after it was queued: its file is written as the record is now.
        if (const auto from = queuedFrom.find(file.path); from != queuedFrom.end() && from->second == record)
            std::erase_if(snapshots, SameFile(file));
        // The file is still queued from something other than this record, and that content wins.
        // The record gets no place in _batchRecords, which must match the tail of the snapshots
        // one to one.
        if (std::ranges::any_of(snapshots, SameFile(file))) continue;
        snapshots.push_back(TakeSnapshot(*record));
        _batchRecords.emplace_back(record);
    }
    return snapshots;
}

void SaveWriter::StartSave(const std::vector<SaveBase*>& records) {
    _batch = std::make_shared<SaveBatch>(_store, TakeBatch(records));
    // The worker's lambda shares ownership, so the batch outlives the reset of _batch in
    // FinishSave.
    _saveProcess.Run([batch = _batch] { batch->ExecuteSave(); }, {this, &SaveWriter::FinishSave});
}

bool SaveWriter::SaveAsOne(const std::vector<SaveBase*>& records, std::vector<std::string> deleted) {
    _batch = std::make_shared<SaveBatch>(_store, TakeBatch(records), std::move(deleted));
    _batch->ExecuteSave();
    const bool written = std::ranges::all_of(_batch->Snapshots(), [](const SaveSnapshot& snapshot) {
        return snapshot.state == SaveSnapshot::State::Written;
    });
    // Copied before FinishSave, which moves the snapshots out of the batch and queues failed ones
    // again; the loop below needs their paths to take them back out.
    const std::vector<SaveSnapshot> set = written ? std::vector<SaveSnapshot>{} : _batch->Snapshots();
    FinishSave();
    // A set that could not be written whole is not written later file by file either: its caller puts the old
    // records back.
    for (const SaveSnapshot& snapshot : set) std::erase_if(_queued, SameFile(snapshot.fileInfo));
    return written;
}

void SaveWriter::WaitForFiles() {
    // The batch runs its work once, so this either waits for the worker or, if that has not begun,
    // does the writing on this thread.
    if (_batch) _batch->ExecuteSave();
}

void SaveWriter::FinishSave() {
    // A finish that comes after the save was already ended finds no batch and does nothing.
    if (!_batch) return;
    WaitForFiles();
    const std::shared_ptr<SaveBatch> batch = std::exchange(_batch, nullptr);
    const bool failed = RetryFailures(*batch);
    std::vector<SaveSnapshot> ended = batch->TakeSnapshots();
    _spareTapes.clear();
    // Stored in reverse because TakeSnapshot takes from the back: the tapes of A, B, C are kept as
    // C, B, A, and A's is handed out first.
    for (auto snapshot = ended.rbegin(); snapshot != ended.rend(); ++snapshot)
        _spareTapes.push_back(std::move(snapshot->content));
    if (!failed) {
        EventManager::Events.OnGameSaved.Raise();
    } else if (StorageUtils::GetFreeStorage() < StorageUtils::MINIMUM_FREE_STORAGE) {
        EventManager::Events.OnOutOfSpace.Raise();
    }
    EventManager::Events.OnSaveCompleted.Raise();
}

bool SaveWriter::RetryFailures(const SaveBatch& batch) {
    const std::vector<SaveSnapshot>& snapshots = batch.Snapshots();
    // With 5 snapshots and 3 batch records the first 2 came from the queue, and snapshot 3 belongs
    // to batch record 1.
    const std::size_t queuedCount = snapshots.size() - _batchRecords.size();
    bool failed = false;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const SaveSnapshot& snapshot = snapshots[i];
        if (snapshot.state == SaveSnapshot::State::Written) continue;
        failed = true;
        if (i >= queuedCount) {
            if (const Ref<SaveBase>& record = _batchRecords[i - queuedCount]) record->Save(false);
        } else if (std::ranges::none_of(_queued, SameFile(snapshot.fileInfo))) {
            _queued.push_back({snapshot.fileInfo, snapshot.content});
        }
    }
    return failed;
}
