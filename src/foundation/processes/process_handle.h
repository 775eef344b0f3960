#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"

namespace ProcessManagement {

class Process;

/// Names one kind of timed or background work of its owner: `ProcessHandle _fadeProcess{"Lantern/Fade"}`.
///
/// It has at most one run; running it again stops the earlier one. Routines run on the `ProcessManager`, so they go
/// on while their own object is inactive. `onStop` comes when a run is over for any reason, and then `onComplete` if
/// it ended by itself. Errors are logged, never thrown. A handle that dies ends its run without callbacks.
class ProcessHandle {
    template <class Work>
    static decltype(auto) Perform(Work& work, const CancellationToken& token)
        requires std::is_invocable_v<Work&> || std::is_invocable_v<Work&, CancellationToken>
    {
        if constexpr (std::is_invocable_v<Work&>) {
            return work();
        } else {
            return work(token);
        }
    }
    template <class Work>
    using ResultOf = std::decay_t<decltype(Perform(std::declval<Work&>(), CancellationToken()))>;

public:
    explicit ProcessHandle(std::string name) : _name(std::move(name)) {}
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    ~ProcessHandle();

    void Run(Routine routine, Action<> onComplete = {}, Action<> onStop = {});
    /// Side by side, until the last has ended: `Run(Routines(Fade(), Shrink()))`. Throws for an empty list.
    void Run(std::vector<Routine> routines, Action<> onComplete = {}, Action<> onStop = {});

    /// Runs an action on a worker thread. It may take a `CancellationToken`, and must not touch scene objects.
    template <class Work>
        requires std::is_void_v<ResultOf<Work>>
    void Run(Work action, Action<> onComplete = {}, Action<> onStop = {}) {
        auto work = [action = std::move(action)](CancellationToken token) mutable { Perform(action, token); };
        RunInBackground("action", std::move(work), std::move(onComplete), std::move(onStop));
    }

    /// The same for a function, whose result goes to `onComplete`.
    template <class Work>
        requires(!std::is_void_v<ResultOf<Work>>)
    void Run(Work function, Action<ResultOf<Work>> onComplete = {}, Action<> onStop = {}) {
        auto result = std::make_shared<std::optional<ResultOf<Work>>>();
        auto work = [function = std::move(function), result](CancellationToken token) mutable {
            result->emplace(Perform(function, token));
        };
        auto deliver = Action<>::Unowned([onComplete, result] { onComplete(std::move(**result)); });
        RunInBackground("function", std::move(work), std::move(deliver), std::move(onStop));
    }

    /// Stops the run, if there is one. Background work is cancelled and waited for.
    void Kill();
    /// Turns true once a routine has reached its first wait.
    bool Running() const;
    /// Whether the `ProcessManager` lists the handle.
    bool Intialized() const;
    /// Registers the handle if need be.
    Process& GetProcess();

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

private:
    friend class ProcessManager;

    void RunInBackground(const char* kind, std::function<void(CancellationToken)> work, Action<> onComplete,
                         Action<> onStop);

    std::string _name;
    std::shared_ptr<Process> _process;
};

/// A list of routines, which cannot be written with braces.
template <class... Each>
std::vector<Routine> Routines(Each... routine) {
    std::vector<Routine> routines;
    (routines.push_back(std::move(routine)), ...);
    return routines;
}

}  // namespace ProcessManagement

using ProcessManagement::ProcessHandle;
using ProcessManagement::Routines;
