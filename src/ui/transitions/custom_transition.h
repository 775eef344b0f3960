#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"

/// Animates one property, a step a frame. It is a plain value: `GetTransition` makes a routine that carries its own
/// copy, so the transition may be a temporary. The kinds are in transitions.h.
class CustomTransition {
public:
    /// Only `Linear` ends and calls back.
    NESTED_ENUM(Type, Linear, Looping, PingPong);
    /// The component that a curve-driven transition writes.
    NESTED_ENUM(Axis, All, X, Y, Z);

    float Duration() const { return _duration; }
    /// Whether the curve gives the property's values over seconds, rather than the easing from a start to an end.
    bool CurveBased() const { return _curveBased; }

    /// The first step is applied when the routine starts. It ends silently when its target is destroyed.
    Routine GetTransition(bool unscaledTime = false) const;

protected:
    /// Shows a value of the curve.
    using Update = std::function<void(float)>;

    CustomTransition(Lifetime target, float duration, Curve curve, Action<> callback, Type type, Update update);
    /// Curve-driven: it lasts until the curve's last key.
    CustomTransition(Lifetime target, const Curve& curve, Action<> callback, Type type, Update update);

private:
    static Routine Transition(CustomTransition transition, bool unscaledTime);
    /// How far the curve's argument moves in so many seconds.
    float StepFor(float seconds) const;
    /// The curve's argument at which a run ends, wraps or turns back.
    float End() const;

    Lifetime _target;
    float _duration;  ///< Seconds of game time, or of unscaled time for an unscaled transition.
    bool _curveBased = false;
    Curve _curve;
    Type _type;
    Action<> _callback;
    Update _update;
};
