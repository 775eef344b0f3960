#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/curve.h"

/// The settings and progress behind a `Tween`: one moving value, or a sequence of parts.
class TweenState {
public:
    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Makes one that runs from the next tween phase on.
    static std::shared_ptr<TweenState> Launch(Lifetime target, float duration, Tween::Starter starter);
    static std::vector<std::shared_ptr<TweenState>> Running();
    static void AdvanceAll();
    static void ForgetAll();

    bool Alive() const { return !_dead && !target.Ended(); }
    /// With the delay and all loops; an endless tween counts one.
    float Span() const { return delay + duration * static_cast<float>(Math::Max(loops, 1)); }

    void AddPart(float start, std::shared_ptr<TweenState> part);
    void Kill(bool complete);

    Lifetime target;
    float duration = 0;        ///< Seconds of game time, or of unscaled time for an unscaled tween.
    float delay = 0;           ///< Seconds on the tween's clock.
    float lastAppendTime = 0;  ///< Seconds on the tween's clock from its start.
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    bool unscaled = false;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;
    Action<> onKill;

private:
    void Advance(float deltaTime);
    void Seek(double time);
    void Begin();
    void EnterLoop(int loop);
    void Show(float progress);
    void SeekParts(float time);
    void Rewind();
    bool Backwards(int loop) const { return loopKind == Tween::Loop::BackAndForth && loop % 2 == 1; }

    Tween::Starter _starter;
    std::function<void(float)> _show;
    std::vector<Part> _parts;
    double _elapsed = 0;
    float _partTime = 0;  ///< Seconds on the tween's clock into the current part.
    int _loop = 0;
    bool _nested = false;
    bool _begun = false;
    bool _shown = false;  ///< It stands somewhere after its start.
    bool _atEnd = false;
    bool _dead = false;
};
