/*
 * Drives started routines through the moments of a frame. A run keeps a stack of routines, each
 * waiting for the one above it, and only the innermost is stepped. `ResumeAll` picks the runs that
 * are due, and `Advance` steps them until a wait has to be armed or the stack is empty. Stopping
 * from inside a run is put off through `_busy`, because a coroutine frame must not be destroyed
 * while it executes.
 */
#include "engine/core/routine_run.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace {

/// Waits are given as floats, so a wait of a whole number of frames can lie a hair beyond its frame.
constexpr double DEADLINE_TOLERANCE = 1e-6;

struct Runs {
    std::vector<std::shared_ptr<RoutineRun>> all;
};

}  // namespace

RoutineToken RoutineRun::Prepare(Routine routine, const std::type_info& host) {
    const auto run = std::make_shared<RoutineRun>();
    run->_host = &host;
    run->_stack.push_back({std::make_shared<Routine>(std::move(routine)), {}});
    ProcessWide<Runs>().all.push_back(run);
    return RoutineToken(run);
}

RoutineToken RoutineRun::Start(const RoutineToken& prepared) {
    // The first step runs inside this call; a routine that ends in it yields an empty token.
    prepared._run.lock()->Advance();
    return prepared.Running() ? prepared : RoutineToken();
}

void RoutineRun::ResumeAll(Moment moment) {
    auto& runs = ProcessWide<Runs>().all;
    // Indexed, as a routine may start others and make the vector reallocate. The count is taken
    // beforehand, so runs added meanwhile wait for the next call.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (run.Running() && (run.DropOrphans() || run.Due(moment))) run.Advance();
    }
    std::erase_if(runs, [](const auto& run) { return !run->Running(); });
}

void RoutineRun::StopAll() {
    // The list is emptied first, so the loop does not walk a vector that destructors may add to.
    for (const auto& run : std::exchange(ProcessWide<Runs>().all, {})) run->Stop();
}

void RoutineRun::Stop() {
    _stopped = true;
    // When busy, only the flag is set; `Advance` calls this again once the step has returned.
    if (!_busy) Unwind(0);
}

/// A wait whose owner is gone is over, with all that is nested in it: the next step finds the owner missing.
bool RoutineRun::DropOrphans() {
    for (std::size_t level = 0; level < _stack.size(); ++level) {
        if (!_stack[level].wait._owner.Ended()) continue;
        // Keeps the level itself and drops those above: if the wait at level 0 of three is
        // orphaned, one level remains.
        Unwind(level + 1);
        return true;
    }
    return false;
}

bool RoutineRun::Due(Moment moment) {
    // A routine armed in frame 10 is not due again before frame 11, even if frame 10 is still to
    // be resumed.
    const bool laterFrame = moment == Moment::Frame && Time::Frame() > _armedFrame;
    switch (_stack.back().wait._kind) {
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::Seconds: return laterFrame && Time::PreciseNow() >= _deadline;
        case Wait::Kind::UnscaledSeconds: return laterFrame && Time::Real() >= _deadline;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::Kind::Condition: return moment == Moment::Frame && ConditionHolds();
        // Not met at rest: `Advance` puts the nested routine on top before it leaves the loop.
        case Wait::Kind::Nested: break;
    }
    return false;
}

/// A condition that throws counts as met, so that nothing hangs on it.
bool RoutineRun::ConditionHolds() {
    // Called from `Due` as well as from within `Advance`, so the former value is put back rather
    // than false.
    const bool wasBusy = std::exchange(_busy, true);
    bool holds = true;
    try {
        holds = (*_stack.back().wait._condition)();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    _busy = wasBusy;
    return holds;
}

void RoutineRun::Advance() {
    _busy = true;
    while (!_stopped && !_stack.empty()) {
        const bool yielded = StepInnermost();
        // The step may have stopped the run or destroyed an owner, so this is checked before its
        // wait is used.
        if (_stopped || DropOrphans()) continue;
        if (!yielded) {
            // The routine below is stepped in the next pass, without a frame in between.
            Unwind(_stack.size() - 1);
        } else if (const Wait& wait = _stack.back().wait; wait._kind == Wait::Kind::Nested) {
            _stack.push_back({wait._nested, {}});
        } else if (wait._kind != Wait::Kind::Condition || !ConditionHolds()) {
            Arm();
            break;
        }
    }
    _busy = false;
    // An emptied stack also marks the run as stopped, which lets `ResumeAll` remove it.
    if (_stopped || _stack.empty()) Stop();
}

bool RoutineRun::StepInnermost() {
    Level& level = _stack.back();
    // Cleared first, so that a step that ends or fails leaves no old owner for `DropOrphans` to
    // find.
    level.wait = {};
    try {
        if (!level.routine->Step()) return false;
    } catch (const std::exception& error) {
        LogFailure(error);
        // A failure counts as the end of this routine alone; the one that waits for it goes on.
        return false;
    }
    level.wait = level.routine->Current();
    return true;
}

void RoutineRun::Arm() {
    const Wait& wait = _stack.back().wait;
    const double now = wait._kind == Wait::Kind::UnscaledSeconds ? Time::Real() : Time::PreciseNow();
    // A wait of 0.1f is about 0.1000000015 seconds; armed at 10, it would miss a frame at 10.1
    // without the tolerance.
    _deadline = now + wait._seconds - DEADLINE_TOLERANCE;
    _armedFrame = Time::Frame();
}

/// Frees routines from the innermost outwards; their destructors may stop this run.
void RoutineRun::Unwind(std::size_t levels) {
    while (_stack.size() > levels) {
        // Taken off the stack before its frame is destroyed, so that a nested `Stop` does not meet
        // this level again.
        const Level innermost = std::move(_stack.back());
        _stack.pop_back();
        *innermost.routine = {};
    }
}

void RoutineRun::LogFailure(const std::exception& error) const {
    Log::Error("A routine on {} threw an exception: {}", TypeName(*_host), error.what());
}
