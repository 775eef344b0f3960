#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/tracked.h"

class Routine;

/// What a routine waits for before its next step. A wait is armed anew each time it is yielded.
class Wait {
public:
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, EndOfFrame, PhysicsStep, Condition, Nested };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    /// Seconds of game time, which stands still at time scale 0.
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    /// Unscaled seconds, which run on while game time is held, slowed or paused (`Time::Real()`).
    static Wait UnscaledSeconds(float seconds) { return Wait(Kind::UnscaledSeconds, seconds); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }
    /// Tested at once and then every frame; no frame passes when it already holds.
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);

    Wait() = default;
    /// Runs another routine to its end. Its failure is logged and the waiting routine goes on.
    Wait(Routine nested);

    Kind GetKind() const { return _kind; }
    float Duration() const { return _seconds; }

private:
    friend class Routine;
    friend class RoutineRun;

    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}

    Kind _kind = Kind::NextFrame;
    float _seconds = 0;
    std::shared_ptr<std::function<bool()>> _condition;
    std::shared_ptr<Routine> _nested;
    Lifetime _owner;  ///< Of the routine that first yielded it: the condition may point into that object.
};

/// A coroutine that yields `Wait`s or other routines. As a member function of a `Tracked` class it is never resumed
/// once its object is gone. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) {
            if constexpr (requires { static_cast<const Tracked*>(&self); }) owner = LifetimeOf(&self);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next);
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Lifetime owner;
        Wait wait;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Runs one step by hand and rethrows its error. False when the routine has ended or its object is gone.
    bool Step();
    /// What the last step yielded.
    const Wait& Current() const { return _handle.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

class RoutineRun;

/// Names a routine that was started on a component. Empty when the routine ended inside the starting call.
class RoutineToken {
public:
    RoutineToken() = default;
    explicit RoutineToken(std::weak_ptr<RoutineRun> run) : _run(std::move(run)), _issued(true) {}

    explicit operator bool() const { return _issued; }
    bool Running() const;
    /// Stops the routine, also from inside itself, and empties the token.
    void Stop();
    /// Lets another routine `co_yield` the token to wait for the end.
    operator Wait() const;

private:
    friend class RoutineRun;

    std::weak_ptr<RoutineRun> _run;
    bool _issued = false;
};
