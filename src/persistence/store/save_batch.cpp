/*
 * Carries a list of snapshots to the disk once, in one of two ways. A plain batch prepares every
 * file and then replaces them one by one, and the state of each snapshot tells how far it came. A
 * journaled batch goes on only if all of them are prepared, then lists the set in the journal and
 * has the store complete it.
 */
#include "persistence/store/save_batch.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "persistence/store/file_steps.h"

#include <algorithm>

void SaveBatch::ExecuteSave() {
    std::call_once(_executed, [this] {
        if (_journaled) {
            ExecuteJournaled();
        } else if (ForEachFile(&SaveFileStore::PrepareOrKeepSaveFile, "Failed to prepare save files! Exception: {0}")) {
            ForEachFile(&SaveFileStore::WriteSaveFile, "Failed to write save files! Exception: {0}");
        }
    });
}

bool SaveBatch::ForEachFile(void (SaveFileStore::*step)(SaveSnapshot&) const, std::string_view failureFormat) {
    // A step that the store logs itself does not end the loop. Only an exception that leaves the
    // step does, and after one in the preparing round no file is replaced.
    try {
        for (SaveSnapshot& snapshot : _snapshots) (_store.*step)(snapshot);
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format(failureFormat, error.what()));
        return false;
    }
}

namespace {

std::function<void(int)>& ReplacementStepHook() {
    static std::function<void(int)> hook;
    return hook;
}

}  // namespace

void SaveBatch::SetReplacementStepHook(std::function<void(int step)> hook) {
    ReplacementStepHook() = std::move(hook);
}

void SaveBatch::ExecuteJournaled() {
    ForEachFile(&SaveFileStore::PrepareSaveFile, "Failed to prepare save files! Exception: {0}");
    if (std::ranges::any_of(_snapshots,
                            [](const SaveSnapshot& s) { return s.state != SaveSnapshot::State::Prepared; })) {
        Log::Error("The save files were left as they were, since not all of the new ones could be prepared");
        return;
    }
    int step = 0;
    const auto stepDone = [&step] {
        if (ReplacementStepHook()) ReplacementStepHook()(++step);
    };
    stepDone();
    const bool completed = TryFileStep("Failed to replace the save files! Exception: {1}", "", [&] {
        _store.WriteJournal(_snapshots, _deleted);
        stepDone();
        _store.CompleteJournal(stepDone);
    });
    if (!completed) return;
    // The states change together at the end, so after a failure the whole set still counts as not
    // written.
    for (SaveSnapshot& snapshot : _snapshots) snapshot.state = SaveSnapshot::State::Written;
}
