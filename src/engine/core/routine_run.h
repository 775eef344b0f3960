#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"

/// One started routine with the routines nested in it, and the list of all such runs.
class RoutineRun {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    /// Makes a run that can be stopped but has not begun. `host` names it in the log.
    static RoutineToken Prepare(Routine routine, const std::type_info& host);
    /// Runs a prepared routine to its first wait; gives its token back, or an empty one when it has ended.
    static RoutineToken Start(const RoutineToken& prepared);
    static void ResumeAll(Moment moment);
    static void StopAll();

    bool Running() const { return !_stopped; }
    void Stop();

private:
    struct Level {
        std::shared_ptr<Routine> routine;
        Wait wait;
    };

    bool DropOrphans();
    bool Due(Moment moment);
    bool ConditionHolds();
    void Advance();
    bool StepInnermost();
    void Arm();
    void Unwind(std::size_t levels);
    void LogFailure(const std::exception& error) const;

    const std::type_info* _host = nullptr;
    std::vector<Level> _stack;
    double _deadline = 0;
    int _armedFrame = 0;
    bool _stopped = false;
    bool _busy = false;  ///< While its code runs, the stack has to stay.
};
