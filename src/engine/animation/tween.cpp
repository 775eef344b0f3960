/*
 * Builds and steers tweens through a handle to shared state. The factories launch a state that is
 * at once in the running list; the setters change it in place and return the same handle, so calls
 * can be chained. A sequence starts with no length, and `Append`, `Join` and `Insert` hand other
 * tweens over to it as parts. Their delay and loops must be set beforehand, because a part's span
 * is read when it is added.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

Tween Tween::Custom(Lifetime target, float duration, Starter starter) {
    return target.Alive() ? Tween(TweenState::Launch(target, duration, std::move(starter))) : Tween();
}

Tween Tween::Number(float from, float to, float duration, Action<float> show) {
    return Tween(TweenState::Launch(show.GetOwner(), duration, [=] {
        return [=](float progress) { show(Math::LerpUnclamped(from, to, progress)); };
    }));
}

Tween Tween::Sequence(const Tracked* owner) {
    return Custom(LifetimeOf(owner), 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& tween) const {
    // The new part starts where the sequence now ends, and later `Join` calls start there too.
    // After appending 0.3 seconds and joining 0.5, the next append starts at 0.5.
    if (_state) _state->lastAppendTime = _state->duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return _state ? Insert(_state->lastAppendTime, tween) : *this;
}

Tween Tween::Insert(float time, const Tween& tween) const {
    if (Active() && tween.Active()) _state->AddPart(time, tween._state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Active() ? Append(Custom(_state->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(Action<> callback) const {
    return Active() ? Append(Custom(_state->target, 0, nullptr).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (!_state) return *this;
    _state->ease = ease;
    // A curve left in place would win over the ease in `Show`.
    _state->curve.reset();
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (_state && !curve.keys.empty()) _state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = Math::Max(0, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (!_state) return *this;
    // A count of 0 still plays once; a negative one is endless.
    _state->loops = count < 0 ? FOREVER : Math::Max(count, 1);
    _state->loopKind = kind;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_state) _state->unscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Action<> callback) const {
    if (_state) _state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (_state) _state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action<> callback) const {
    if (_state) _state->onKill = std::move(callback);
    return *this;
}

bool Tween::Active() const {
    return _state && _state->Alive();
}

void Tween::Kill(bool complete) const {
    // A callback may overwrite this handle.
    if (const auto state = _state) state->Kill(complete);
}

void Tween::KillAll(Ref<Tracked> target, bool complete) {
    if (!target) return;
    // The list is a copy, so callbacks may launch tweens during the loop.
    for (const auto& tween : TweenState::Running()) {
        if (tween->target == target.GetLifetime()) tween->Kill(complete);
    }
}
