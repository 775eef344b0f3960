#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/routine.h"

/// Tells background work that its result is no longer wanted.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag) : _flag(std::move(flag)) {}

    bool Cancelled() const { return _flag && *_flag; }

private:
    std::shared_ptr<const std::atomic<bool>> _flag;
};

/// A handle to work on the worker pool. The work must not touch scene objects.
class Task {
public:
    static Task Run(std::function<void(CancellationToken)> work);
    /// In lock-step every task ends before the next frame starts, which makes a run repeatable.
    static void SetLockStep(bool lockStep);
    /// The wall time, in seconds since the start, that frames spent waiting in lock step for tasks to end: a device
    /// never waits there. Only for measuring; nothing that the game decides reads it.
    static double LockStepWaited();

    explicit operator bool() const { return _state != nullptr; }
    /// True once the main thread has learnt of the end: at the start of a frame, or through `Join`.
    bool Done() const;
    /// The text of the exception that ended the work, if one did.
    std::optional<std::string> Error() const;

    void Cancel() const;
    /// Blocks until the work has ended. Work that has not begun runs on the calling thread, so this cannot deadlock.
    void Join() const;
    /// Calls back on the main thread when the work has ended in any way; never inside this call or `Join`.
    void Then(Action<> continuation) const;
    operator Wait() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

namespace MainThread {

/// Queues a call for the start of the next frame. Any thread may post.
void Post(Action<> action);
/// Runs the continuations of ended tasks and the posted calls. The frame loop calls it.
void RunQueued();
/// Waits for all tasks, drops whatever is queued and ends the pool's threads.
void Drain();

}  // namespace MainThread
