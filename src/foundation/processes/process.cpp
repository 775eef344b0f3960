/*
 * Drives one run at a time, as routines on the manager or as a background task, from its start to
 * its callbacks. Restart ends the old run, and every ending goes through Halt, which raises the
 * run number. Routines and task callbacks remember the number they started with and give up when
 * it has moved on. Callbacks may start another run or drop the handle, so the methods that raise
 * them hold a shared pointer to the process.
 */
#include "foundation/processes/process.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/processes/process_manager.h"

namespace ProcessManagement {
namespace {

/// An `OnStop` that always starts another run would otherwise never let go.
constexpr int MOST_CHAINED_STOPS = 1000;

void RaiseLogged(const SceneEvent<>& event, std::string_view failure, const std::string& name) {
    try {
        event.Raise();
    } catch (const std::exception& error) {
        Log::Error(failure, name, error.what());
    }
}

}  // namespace

void Process::Run(std::vector<Routine> routines, Action<> onComplete, Action<> onStop) {
    if (routines.empty()) throw std::invalid_argument("The Run method must be called with at least one routine");
    const auto self = shared_from_this();
    if (!Restart(std::move(onComplete), std::move(onStop))) return;
    // Marks the time before _routines holds a token, so that KillAll can stop a run still in its
    // first step. After a stop, Halt has cleared the flag and a newer run may have set it again,
    // so it is left alone.
    _starting = true;
    if (StartRoutine(ProcessSequence(self, std::move(routines)))) _starting = false;
}

void Process::Run(const char* kind, std::function<void(CancellationToken)> work, Action<> onComplete, Action<> onStop) {
    const auto self = shared_from_this();
    if (!Restart(std::move(onComplete), std::move(onStop))) return;
    _taskKind = kind;
    _task = Task::Run(std::move(work));
    // The answer may arrive after a kill and a restart; the number keeps it from ending the newer
    // run.
    _task.Then({this, [this, run = _runNumber] {
                    if (run == _runNumber) FinishTask();
                }});
}

void Process::Kill() {
    if (Running()) Stop();
}

void Process::KillAll() {
    const auto self = shared_from_this();
    for (int stops = 0; (Running() || _starting) && stops < MOST_CHAINED_STOPS; ++stops) Stop();
    // Beyond the limit the last run ends without callbacks, which breaks the chain.
    if (Running()) Halt();
}

void Process::Abandon() {
    _abandoned = true;
    Halt();
    if (_processManager) _processManager->Unregister(*this);
}

Routine Process::ProcessSequence(std::shared_ptr<Process> process, std::vector<Routine> routines) {
    const auto remainingRoutines = std::make_shared<int>(static_cast<int>(routines.size()));
    for (Routine& routine : routines) {
        if (!process->StartRoutine(Guard(process, std::move(routine), remainingRoutines))) co_return;
    }
    while (*remainingRoutines > 0) co_yield Wait::NextFrame();
    process->Complete();
}

Routine Process::Guard(std::shared_ptr<Process> process, Routine routine, std::shared_ptr<int> remainingRoutines) {
    const int run = process->_runNumber;
    while (process->Advance(routine) && run == process->_runNumber) co_yield routine.Current();
    --*remainingRoutines;
}

bool Process::Restart(Action<> onComplete, Action<> onStop) {
    KillAll();
    if (_abandoned) return false;
    // Registered after KillAll, since a stop takes the entry out.
    _processManager->Register(*this);
    OnStop.Add(std::move(onStop));
    OnComplete.Add(std::move(onComplete));
    return true;
}

bool Process::StartRoutine(Routine routine) {
    const int run = _runNumber;
    RoutineToken token = _processManager->StartRoutine(std::move(routine));
    if (run != _runNumber) {
        token.Stop();
        return false;
    }
    if (token) _routines.push_back(std::move(token));
    return true;
}

bool Process::Advance(Routine& routine) const {
    try {
        return routine && routine.Step();
    } catch (const std::exception& error) {
        Log::Error("[P] {0} coroutine threw an exception: {1}", _name, error.what());
        // A routine that throws counts as ended, so the others go on and the run can still
        // complete.
        return false;
    }
}

void Process::FinishTask() {
    // Kill raises OnStop but not OnComplete, and Halt logs the error, as the task is still held.
    if (_task.Error()) {
        Kill();
    } else {
        Complete();
    }
}

void Process::Complete() {
    const auto self = shared_from_this();
    RaiseLogged(Stop(), "[P] {0} -> OnComplete threw an exception: {1}", _name);
}

SceneEvent<> Process::Stop() {
    const auto self = shared_from_this();
    Callbacks callbacks = Halt();
    RaiseLogged(callbacks.onStop, "[P] {0} -> OnStop threw an exception: {1}", _name);
    // A run that the callback started keeps the entry.
    if (!Running() && _processManager) _processManager->Unregister(*this);
    return std::move(callbacks.onComplete);
}

Process::Callbacks Process::Halt() {
    ++_runNumber;
    _starting = false;
    Callbacks callbacks{std::exchange(OnComplete, {}), std::exchange(OnStop, {})};
    for (RoutineToken& token : std::exchange(_routines, {})) token.Stop();
    if (const Task task = std::exchange(_task, {})) {
        // Join blocks until the work returns, so work that ignores its token holds up the caller.
        task.Cancel();
        task.Join();
        if (const auto error = task.Error())
            Log::Error("[P] {0} {1} threw an exception: {2}", _name, _taskKind, *error);
    }
    return callbacks;
}

}  // namespace ProcessManagement
