#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/action.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;
class TweenState;
struct Curve;

/// A handle to a value that moves over time. It starts by itself in the frame's tween phase, from the value found
/// then, runs on without a handle, and dies silently with its target. An empty or finished handle ignores every call.
///
///     _pop = Tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
class Tween {
public:
    enum class Loop { Restart, BackAndForth };
    static constexpr int FOREVER = -1;

    /// Given the start of a run, answers the function that shows each eased progress.
    using Starter = std::function<std::function<void(float)>()>;

    Tween() = default;

    static Tween Move(Ref<Transform> target, Vector3 to, float duration);
    static Tween LocalMove(Ref<Transform> target, Vector3 to, float duration);
    static Tween Rotate(Ref<Transform> target, Quaternion to, float duration);
    static Tween LocalRotate(Ref<Transform> target, Quaternion to, float duration);
    /// Turns on by these angles, which may exceed a full turn.
    static Tween LocalRotateBy(Ref<Transform> target, Vector3 degrees, float duration);
    static Tween Scale(Ref<Transform> target, Vector3 to, float duration);
    static Tween Scale(Ref<Transform> target, float to, float duration);

    /// Swings out by `punch` and dies down to where it was. `vibrations` are per second; `elasticity` is how far it
    /// swings to the other side, 0 to 1.
    static Tween PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrations = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrations = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Ref<Transform> target, Vector3 degrees, float duration, int vibrations = 10,
                               float elasticity = 1);

    static Tween AnchoredMove(Ref<RectTransform> target, Vector2 to, float duration);
    static Tween AnchoredMoveX(Ref<RectTransform> target, float to, float duration);
    static Tween AnchoredMoveY(Ref<RectTransform> target, float to, float duration);
    static Tween Size(Ref<RectTransform> target, Vector2 to, float duration);
    static Tween Tint(Ref<Graphic> target, Color to, float duration);
    static Tween Fade(Ref<Graphic> target, float alpha, float duration);
    static Tween Fade(Ref<CanvasGroup> target, float alpha, float duration);
    static Tween Fill(Ref<Image> target, float to, float duration);

    /// Hands each value to `show`, whose owner is the tween's target.
    static Tween Number(float from, float to, float duration, Action<float> show);
    static Tween Custom(Lifetime target, float duration, Starter starter);

    /// An empty row of tweens, to be filled before it starts. It dies with its owner.
    static Tween Sequence(const Tracked* owner);
    /// These take over tweens that have not started. `Join` runs one beside the last appended.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> callback) const;

    /// `OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the whole run.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Runs in unscaled time, also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;

    /// Once the delay is over.
    Tween OnStart(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;
    /// Last of all, however the tween ends.
    Tween OnKill(Action<> callback) const;

    /// True until it has completed or was killed.
    bool Active() const;
    /// Stops where it is, or with `complete` at its end.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the callbacks. An endless tween is only killed.
    void Complete() const { Kill(true); }
    /// Kills every tween of one target.
    static void KillAll(Ref<Tracked> target, bool complete = false);

private:
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<TweenState> _state;
};
