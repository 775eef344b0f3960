/*
 * Moves a position along a curve once a frame and hands the curve's value to an update function
 * that writes the property. An eased run measures the position from 0 to 1, a curve-driven one in
 * seconds, and StepFor and End must agree on that unit. The target's lifetime is checked before
 * each step, so no update follows its end.
 */
#include "ui/transitions/custom_transition.h"

#include "engine/core/time.h"

CustomTransition::CustomTransition(Lifetime target, float duration, Curve curve, Action<> callback, Type type,
                                   Update update)
    : _target(target),
      _duration(duration),
      _curve(std::move(curve)),
      _type(type),
      _callback(std::move(callback)),
      _update(std::move(update)) {}

CustomTransition::CustomTransition(Lifetime target, const Curve& curve, Action<> callback, Type type, Update update)
    : CustomTransition(target, curve.Duration(), curve, std::move(callback), type, std::move(update)) {
    _curveBased = true;
}

Routine CustomTransition::GetTransition(bool unscaledTime) const {
    return Transition(*this, unscaledTime);
}

// With an eased duration of 2, a frame of 0.1 s moves Linear by 0.05 but PingPong by 0.1, so that
// out and back together take 2 s.
float CustomTransition::StepFor(float seconds) const {
    if (_curveBased) return seconds;
    if (_duration <= 0) return 1;
    return seconds / (_type == Type::PingPong ? _duration / 2 : _duration);
}

float CustomTransition::End() const {
    if (!_curveBased) return 1;
    return _type == Type::PingPong ? _duration / 2 : _duration;
}

Routine CustomTransition::Transition(CustomTransition transition, bool unscaledTime) {
    float position = 0;
    bool returning = false;
    while (!transition._target.Ended()) {
        const float step = transition.StepFor(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        if (!returning && position < transition.End()) {
            position += step;
        } else if (transition._type == Type::Linear) {
            // Comes a frame after the update that reached the end, so the last value has been
            // applied.
            transition._callback();
            co_return;
        } else if (transition._type == Type::Looping) {
            position = 0;
        } else {
            // Runs back until the position is 0 or less; the next frame then climbs again.
            position -= step;
            returning = position > 0;
        }
        transition._update(transition._curve.Evaluate(position));
        co_yield Wait::NextFrame();
    }
}
