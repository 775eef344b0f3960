/*
 * Implements the coroutine handle, the waits it yields and the token that names a started run.
 * `Step` resumes the coroutine until its next yield, which leaves a `Wait` in the promise for the
 * caller to read. A `Routine` solely owns its coroutine frame, while a token refers weakly to its
 * run and so does not keep it alive.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_run.h"

Wait::Wait(Routine nested) : _kind(Kind::Nested), _nested(std::make_shared<Routine>(std::move(nested))) {}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition);
    wait._condition = std::make_shared<std::function<bool()>>(std::move(condition));
    return wait;
}

Wait Wait::While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

std::suspend_always Routine::promise_type::yield_value(Wait next) {
    wait = std::move(next);
    // A wait passed on from another routine keeps its first owner.
    if (wait._owner.Empty()) wait._owner = owner;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, when this object already holds the new one.
    const Routine old(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Step() {
    const auto handle = _handle;
    if (!handle || handle.done() || handle.promise().owner.Ended()) return false;
    handle.resume();
    if (const auto error = std::exchange(handle.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle.done();
}

bool RoutineToken::Running() const {
    const auto run = _run.lock();
    return run && run->Running();
}

void RoutineToken::Stop() {
    // Empties the token before stopping, as stopping can destroy the frame that holds it.
    if (const auto run = std::exchange(*this, {})._run.lock()) run->Stop();
}

RoutineToken::operator Wait() const {
    return Wait::While([token = *this] { return token.Running(); });
}
