/*
 * Passes an owner's calls to the process behind the handle, which the manager makes when it is
 * first needed. Killing a handle that has never run, or asking whether it runs, creates nothing.
 */
#include "foundation/processes/process_handle.h"

#include "foundation/processes/process.h"
#include "foundation/processes/process_manager.h"

namespace ProcessManagement {

ProcessHandle::~ProcessHandle() {
    // Running routines hold the process too, so it can outlive the handle; Abandon makes it refuse
    // further runs.
    if (_process) _process->Abandon();
}

void ProcessHandle::Run(Routine routine, Action<> onComplete, Action<> onStop) {
    Run(Routines(std::move(routine)), std::move(onComplete), std::move(onStop));
}

void ProcessHandle::Run(std::vector<Routine> routines, Action<> onComplete, Action<> onStop) {
    GetProcess().Run(std::move(routines), std::move(onComplete), std::move(onStop));
}

void ProcessHandle::RunInBackground(const char* kind, std::function<void(CancellationToken)> work, Action<> onComplete,
                                    Action<> onStop) {
    GetProcess().Run(kind, std::move(work), std::move(onComplete), std::move(onStop));
}

void ProcessHandle::Kill() {
    if (_process) _process->Kill();
}

bool ProcessHandle::Running() const {
    return _process && _process->Running();
}
bool ProcessHandle::Intialized() const {
    return ProcessManager::I && ProcessManager::I->Contains(*this);
}
Process& ProcessHandle::GetProcess() {
    return ProcessManager::I->Get(this);
}

}  // namespace ProcessManagement
