#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "foundation/animation/random_delay.h"

ENUM(AnimationStartMode, Automatic, Manual);
ENUM(AnimationSmoothMode, Disabled, Basic);
/// Which time a frame is worth. `FixedDelta` is the physics step's length, still applied once a frame.
ENUM(TimeScaleType, Delta, UnscaledDelta, FixedDelta);

/// How far a mover or a rotator is in its present segment.
struct SegmentProgress {
    /// Moves on to the next segment.
    void Advance();
    /// Counts the delay down; true once it is over. The events come the first time that it is in a segment.
    bool Begin(float deltaTime, const SceneEvent<>& onFirstStarted, const SceneEvent<>& onStarted);

    float t = 0;               ///< It grows during the delay too.
    float remainingDelay = 0;  ///< Seconds left, on the clock that `timeScaleType` picks.
    bool started = false;
    int completedWaypoints = -1;
};

/// Base of the components that move or turn an object segment by segment, without a clip.
class AnimatedTransform : public Component {
public:
    /// Does nothing while playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }

    void SetStartMode(AnimationStartMode mode) { startMode = mode; }
    void SetTimeScale(TimeScaleType type) { timeScale = type; }
    Ref<Transform> AnimateTransform() const { return transformToAnimate ? transformToAnimate : GetTransform(); }

    virtual SceneEvent<>& OnPlaybackStarted() = 0;
    virtual SceneEvent<>& OnPlaybackEnded() = 0;

    void Describe(Fields& fields) override;

protected:
    static float Smoothed(float t, AnimationSmoothMode mode);

private:
    virtual bool CanPlay() const { return true; }
    virtual void StartPlayback() = 0;
    virtual void UpdatePlayback(float deltaTime) = 0;

    void OnActivated() override;
    void OnFrame() override;
    float FrameTime() const;

    Ref<Transform> transformToAnimate;
    /// `Automatic` plays at every activation.
    AnimationStartMode startMode = AnimationStartMode::Automatic;
    TimeScaleType timeScale = TimeScaleType::Delta;

    bool _isPlaying = false;
    bool _isPaused = false;
};
