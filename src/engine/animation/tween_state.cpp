/*
 * Advances the running tweens in the frame's tween phase and maps elapsed time to eased progress.
 * `AdvanceAll` drives the top-level tweens, and a sequence in turn seeks its parts, which do not
 * advance by themselves. `Seek` works in both directions: a time before the start rewinds, so
 * sequences can loop and run backwards. Callbacks may kill or launch tweens on the way, which the
 * repeated checks for life and the copied list allow for.
 */
#include "engine/animation/tween_state.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace {

const FrameHook ADVANCE(FramePhase::Tweens, TweenState::AdvanceAll);
const FrameHook SHUTDOWN(FramePhase::Shutdown, TweenState::ForgetAll);

/// Keeps rounding from costing a tween one more frame.
constexpr double END_TOLERANCE = 1e-5;

struct RunningTweens : std::vector<std::shared_ptr<TweenState>> {};

void Call(const Action<>& callback) {
    Guarded("A tween's callback", callback);
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Lifetime target, float duration, Tween::Starter starter) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = Math::Max(0, duration);
    tween->_starter = std::move(starter);
    return ProcessWide<RunningTweens>().emplace_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenState>> TweenState::Running() {
    return ProcessWide<RunningTweens>();
}

void TweenState::AdvanceAll() {
    for (const auto& tween : Running()) {
        if (!tween->_nested) tween->Advance(tween->unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    std::erase_if(ProcessWide<RunningTweens>(), [](const auto& tween) { return tween->_dead || tween->_nested; });
}

void TweenState::ForgetAll() {
    for (const auto& tween : std::exchange(ProcessWide<RunningTweens>(), {})) tween->_dead = true;
}

void TweenState::AddPart(float start, std::shared_ptr<TweenState> part) {
    part->_nested = true;
    duration = Math::Max(duration, start + part->Span());
    _parts.push_back({start, std::move(part)});
}

void TweenState::Advance(float deltaTime) {
    if (!Alive()) return Kill(false);
    if (deltaTime <= 0) return;
    _elapsed += deltaTime;
    if (!Guarded("A tween", [this] { Seek(_elapsed); })) Kill(false);
}

void TweenState::Kill(bool complete) {
    // Unless the tween is a part, reaching the end already runs its callbacks and marks it dead,
    // so the next line returns.
    if (complete && loops != Tween::FOREVER) Seek(Span());
    if (std::exchange(_dead, true)) return;
    for (const Part& part : _parts) part.tween->Kill(false);
    Call(onKill);
}

/// Shows the tween at a time since its launch, or for a part since its place in the sequence.
void TweenState::Seek(double time) {
    if (!Alive()) return;
    time -= delay;
    if (time < -END_TOLERANCE) return Rewind();

    const bool ends = loops != Tween::FOREVER && time >= static_cast<double>(duration) * loops - END_TOLERANCE;
    // A finished part is sought again on later steps of its sequence and must not complete twice.
    if (ends && _atEnd) return;
    _atEnd = ends;
    if (!_begun) Begin();

    const double plays = duration > 0 ? Math::Max(0, time / duration) : 0;
    // At 0.8 seconds with a duration of 0.5, loop 1 stands at progress 0.6, or shows 0.4 when it
    // runs backwards. The end counts as the last loop at 1, not as a new one at 0.
    const int loop = ends ? loops - 1 : static_cast<int>(plays);
    const float progress = ends ? 1 : static_cast<float>(plays - loop);
    if (loop != _loop) EnterLoop(loop);
    Show(Backwards(loop) ? 1 - progress : progress);
    if (Alive()) Call(onUpdate);
    if (!ends || !Alive()) return;

    // A part stays alive, since its sequence may rewind and play it again.
    if (_nested) return Call(onComplete);
    // Already inactive for its own callback, which often starts the next tween on the same handle.
    _dead = true;
    Call(onComplete);
    for (const Part& part : _parts) part.tween->Kill(false);
    Call(onKill);
}

void TweenState::Begin() {
    _begun = true;
    Call(onStart);
    // The starter runs once, after `onStart`; later loops reuse what it found.
    if (_starter && Alive()) _show = _starter();
}

/// The parts of a sequence finish one pass before they begin the next.
void TweenState::EnterLoop(int loop) {
    SeekParts(Backwards(_loop) ? 0 : duration);
    if (loopKind == Tween::Loop::Restart) SeekParts(-1);
    _loop = loop;
}

void TweenState::Show(float progress) {
    if (!Alive()) return;
    _shown = true;
    const float eased = curve ? curve->Evaluate(progress * curve->Duration()) : Eased(ease, progress);
    if (_show) _show(eased);
    // An ease may dip below 0, which the parts would take as a rewind.
    SeekParts(Math::Max(0, eased) * duration);
}

void TweenState::SeekParts(float time) {
    const bool backwards = time < std::exchange(_partTime, time);
    // Backwards the last part goes first, so where two set the same property the earlier one has
    // the final word.
    for (std::size_t i = 0; i < _parts.size() && !_dead; ++i) {
        const Part& part = _parts[backwards ? _parts.size() - 1 - i : i];
        part.tween->Seek(time - part.start);
    }
}

void TweenState::Rewind() {
    if (!_shown) return;
    Show(0);
    SeekParts(-1);
    _shown = _atEnd = false;
    _loop = 0;
}
