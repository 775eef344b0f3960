#include "engine/core/task.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"

struct Task::State {
    enum class Stage { Queued, Running, Ended };

    std::function<void(CancellationToken)> work;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
    Stage stage = Stage::Queued;  ///< Guarded by the pool's mutex.
    std::optional<std::string> error;

    // Main thread only.
    bool done = false;
    bool reported = false;
    std::vector<Action<>> continuations;
};

namespace {

using Stage = Task::State::Stage;
using TaskState = std::shared_ptr<Task::State>;

/// Threads are made when work finds none idle, since much of the work blocks on files or the network, and end once the
/// engine shuts down, so that a process that forks afterwards forks a single thread.
class WorkerPool {
public:
    void Submit(const TaskState& task) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(task);
        _unreported.push_back(task);
        if (_queue.size() > _idle && _workers.size() < MOST_THREADS)
            _workers.emplace_back([this, generation = _generation] { Serve(generation); });
        _workArrived.notify_one();
    }

    /// Ends the threads once they have taken all that is queued; work that is submitted later makes new ones.
    void EndThreads() {
        std::vector<std::thread> ending;
        {
            const std::lock_guard lock(_mutex);
            ending = std::exchange(_workers, {});
            ++_generation;
        }
        _workArrived.notify_all();
        for (std::thread& thread : ending) thread.join();
    }

    void Join(const TaskState& task) {
        std::unique_lock lock(_mutex);
        if (std::erase(_queue, task) > 0) Execute(*task, lock);
        _workEnded.wait(lock, [&] { return task->stage == Stage::Ended; });
    }

    /// The tasks that have ended since the last call, in the order in which they were started.
    std::vector<TaskState> TakeEnded(bool waitForAll) {
        std::unique_lock lock(_mutex);
        const auto ended = [](const TaskState& task) { return task->stage == Stage::Ended; };
        const auto allEnded = [&] { return std::ranges::all_of(_unreported, ended); };
        if (waitForAll && !allEnded()) {
            const auto start = std::chrono::steady_clock::now();
            _workEnded.wait(lock, allEnded);
            _waited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::vector<TaskState> taken;
        std::ranges::copy_if(_unreported, std::back_inserter(taken), ended);
        std::erase_if(_unreported, ended);
        return taken;
    }

    void Post(Action<> action) {
        const std::lock_guard lock(_mutex);
        _posted.push_back(std::move(action));
    }

    double Waited() {
        const std::lock_guard lock(_mutex);
        return _waited;
    }

    std::vector<Action<>> TakePosted() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_posted, {});
    }

    bool lockStep = false;

private:
    static constexpr std::size_t MOST_THREADS = 8;

    /// Serves until the queue is empty in a later generation than its own.
    void Serve(int generation) {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _workArrived.wait(lock, [&] { return !_queue.empty() || generation != _generation; });
            --_idle;
            if (_queue.empty()) return;
            Task::State& task = *_queue.front();  // Kept by `_unreported`, so that the main thread frees it.
            _queue.pop_front();
            Execute(task, lock);
        }
    }

    void Execute(Task::State& task, std::unique_lock<std::mutex>& lock) {
        task.stage = Stage::Running;
        lock.unlock();
        try {
            task.work(CancellationToken(task.cancelled));
        } catch (const std::exception& error) {
            task.error = error.what();
        }
        lock.lock();
        task.stage = Stage::Ended;
        _workEnded.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _workEnded;
    std::deque<TaskState> _queue;
    std::vector<TaskState> _unreported;
    std::vector<Action<>> _posted;
    std::vector<std::thread> _workers;
    std::size_t _idle = 0;
    int _generation = 0;
    double _waited = 0;  ///< Seconds.
};

WorkerPool& Pool() {
    return ProcessWide<WorkerPool>();
}

}  // namespace

Task Task::Run(std::function<void(CancellationToken)> work) {
    Task task;
    task._state = std::make_shared<State>();
    task._state->work = std::move(work);
    Pool().Submit(task._state);
    return task;
}

void Task::SetLockStep(bool lockStep) {
    Pool().lockStep = lockStep;
}

double Task::LockStepWaited() {
    return Pool().Waited();
}

bool Task::Done() const {
    return !_state || _state->done;
}

std::optional<std::string> Task::Error() const {
    return _state && _state->done ? _state->error : std::nullopt;
}

void Task::Cancel() const {
    if (_state) *_state->cancelled = true;
}

void Task::Join() const {
    if (!_state) return;
    Pool().Join(_state);
    _state->done = true;
}

void Task::Then(Action<> continuation) const {
    if (!_state || _state->reported) {
        MainThread::Post(std::move(continuation));
    } else {
        _state->continuations.push_back(std::move(continuation));
    }
}

Task::operator Wait() const {
    return Wait::Until([task = *this] { return task.Done(); });
}

void MainThread::Post(Action<> action) {
    Pool().Post(std::move(action));
}

void MainThread::RunQueued() {
    const std::vector<TaskState> ended = Pool().TakeEnded(Pool().lockStep);
    // Taken before the continuations run: tasks that they start must not post into this frame.
    const std::vector<Action<>> posted = Pool().TakePosted();
    for (const Action<>& action : posted) Guarded("A posted call", action);
    for (const TaskState& task : ended) {
        task->done = task->reported = true;
        task->work = nullptr;
        for (const Action<>& next : std::exchange(task->continuations, {})) Guarded("A task's continuation", next);
    }
}

void MainThread::Drain() {
    for (const TaskState& task : Pool().TakeEnded(true)) {
        task->done = task->reported = true;
        task->work = nullptr;
        task->continuations.clear();
    }
    Pool().TakePosted();
    Pool().EndThreads();
}
