#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/core/task.h"

namespace ProcessManagement {

class ProcessManager;

/// The run of one `ProcessHandle`: a set of routines, or one piece of background work.
class Process : public Tracked, public std::enable_shared_from_this<Process> {
public:
    explicit Process(std::string name) : _name(std::move(name)) {}

    void Run(std::vector<Routine> routines, Action<> onComplete, Action<> onStop);
    /// `kind` names the work in the log.
    void Run(const char* kind, std::function<void(CancellationToken)> work, Action<> onComplete, Action<> onStop);
    void Kill();
    /// Kills the run and any that its `OnStop` starts.
    void KillAll();
    /// For a handle that dies: ends the run without callbacks and takes no other.
    void Abandon();

    /// Routines end with their host.
    bool RoutineRunning() const { return !_routines.empty() && _processManager; }
    bool TaskRunning() const { return static_cast<bool>(_task); }
    bool Running() const { return RoutineRunning() || TaskRunning(); }
    const std::string& ToString() const { return _name; }

    /// Both belong to the present run and are dropped with it.
    SceneEvent<> OnComplete;
    SceneEvent<> OnStop;

private:
    friend class ProcessManager;

    struct Callbacks {
        SceneEvent<> onComplete;
        SceneEvent<> onStop;
    };

    static Routine ProcessSequence(std::shared_ptr<Process> process, std::vector<Routine> routines);
    static Routine Guard(std::shared_ptr<Process> process, Routine routine, std::shared_ptr<int> remainingRoutines);

    /// Clears the way for a new run; false when the handle died meanwhile.
    bool Restart(Action<> onComplete, Action<> onStop);
    /// False when the run was stopped during the routine's first step.
    bool StartRoutine(Routine routine);
    bool Advance(Routine& routine) const;
    void FinishTask();
    void Complete();
    /// Ends the run and raises `OnStop`; hands back the run's `OnComplete`.
    SceneEvent<> Stop();
    /// Ends the run and hands back its callbacks, unraised.
    Callbacks Halt();

    std::string _name;
    Ref<ProcessManager> _processManager;
    std::vector<RoutineToken> _routines;
    Task _task;
    const char* _taskKind = "";
    int _runNumber = 0;      ///< Moves on at every stop, so that the rest of a stopped run can tell.
    bool _starting = false;  ///< The routines are taking their first step.
    bool _abandoned = false;
};

}  // namespace ProcessManagement
