/*
 * Keeps the set of processes in use and creates them on demand. Starting a run registers its
 * process and stopping it takes the entry out. Registration also sets the back pointer through
 * which the process starts its routines. Deactivation kills whatever is listed.
 */
#include "foundation/processes/process_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/type_registry.h"
#include "foundation/processes/process.h"

namespace ProcessManagement {

REGISTER_COMPONENT(ProcessManager);

Process& ProcessManager::Get(ProcessHandle* handle) {
    if (!handle) throw std::invalid_argument("Provide a valid handle to get its process");
    if (!handle->_process) handle->_process = std::make_shared<Process>(handle->Name());
    Register(*handle->_process);
    return *handle->_process;
}

void ProcessManager::Release(ProcessHandle* handle, bool kill) {
    if (!handle) throw std::invalid_argument("Provide a valid handle to release its process");
    // The kill applies only if the process was listed; without it a run goes on unlisted.
    if (_processes.erase(handle->_process) && kill) handle->Kill();
}

// False for a handle that has no process yet, since only existing processes are inserted.
bool ProcessManager::Contains(const ProcessHandle& handle) const {
    return _processes.contains(handle._process);
}

int ProcessManager::RoutineCount() const {
    return CountProcesses([](const Process& process) { return process.RoutineRunning(); });
}

int ProcessManager::TaskCount() const {
    return CountProcesses([](const Process& process) { return process.TaskRunning(); });
}

int ProcessManager::MixedProcessCount() const {
    return CountProcesses([](const Process& process) { return process.RoutineRunning() && process.TaskRunning(); });
}

int ProcessManager::DeadProcessCount() const {
    return CountProcesses([](const Process& process) { return !process.Running(); });
}

void ProcessManager::OnCreated() {
    ClaimInstance(I);
}

void ProcessManager::OnDeactivated() {
    // The set is moved out first: KillAll unregisters processes and their callbacks may register
    // others, which would change it during the loop.
    for (const auto& process : std::exchange(_processes, {})) process->KillAll();
    _processes.clear();
}

void ProcessManager::Register(Process& process) {
    process._processManager = this;
    _processes.insert(process.shared_from_this());
}

void ProcessManager::Unregister(Process& process) {
    _processes.erase(process.shared_from_this());
}

int ProcessManager::CountProcesses(bool (*test)(const Process&)) const {
    return static_cast<int>(std::ranges::count_if(_processes, [&](const auto& process) { return test(*process); }));
}

}  // namespace ProcessManagement
