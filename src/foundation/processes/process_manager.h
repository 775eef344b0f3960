#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

namespace ProcessManagement {

/// The registry of processes and the host of their routines. Free-standing routines may be started on it too.
class ProcessManager : public Component {
public:
    static inline Ref<ProcessManager> I;

    /// The handle's process, made and registered if need be.
    Process& Get(ProcessHandle* handle);
    void Release(ProcessHandle* handle, bool kill);
    bool Contains(const ProcessHandle& handle) const;

    int RoutineCount() const;
    int TaskCount() const;
    int MixedProcessCount() const;
    /// Registered but idle.
    int DeadProcessCount() const;

private:
    friend class Process;

    /// First of all, since any other component's first hook may start a process.
    int HookOrder() const override { return -10'000; }
    void OnCreated() override;
    void OnDeactivated() override;

    void Register(Process& process);
    void Unregister(Process& process);
    int CountProcesses(bool (*test)(const Process&)) const;

    OrderedSet<std::shared_ptr<Process>> _processes;
};

}  // namespace ProcessManagement

using ProcessManagement::ProcessManager;
