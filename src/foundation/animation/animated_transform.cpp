/*
 * Holds the playback control and timing that the moving and turning components share. Play lets
 * the derived class set up its first segment, and OnFrame then passes it the chosen clock's time
 * until Stop. Derived classes ask SegmentProgress whether the delay is over before they move
 * anything.
 */
#include "foundation/animation/animated_transform.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/curves.h"

void SegmentProgress::Advance() {
    t = 0;
    started = false;
    ++completedWaypoints;
}

bool SegmentProgress::Begin(float deltaTime, const SceneEvent<>& onFirstStarted, const SceneEvent<>& onStarted) {
    // The delay is tested again after the subtraction: 0.05 seconds at 0.02 a frame ends in the
    // third frame, which already moves.
    if (remainingDelay > 0) remainingDelay -= deltaTime;
    if (remainingDelay > 0) return false;
    if (!std::exchange(started, true)) {
        // The count starts at -1 and the Advance during setup makes it 0, so this holds for the
        // first segment only.
        if (completedWaypoints == 0) onFirstStarted.Raise();
        onStarted.Raise();
    }
    return true;
}

void AnimatedTransform::Describe(Fields& fields) {
    fields.Optional("transformToAnimate", transformToAnimate);
    fields("startMode", startMode);
    fields("timeScale", timeScale);
    fields.Inspect("isPlaying", _isPlaying);
    fields.Method("Play", &AnimatedTransform::Play);
    fields.Method("Stop", &AnimatedTransform::Stop);
    fields.Method("Pause", &AnimatedTransform::Pause);
    fields.Method("UnPause", &AnimatedTransform::UnPause);
    fields.Method("SetStartMode", &AnimatedTransform::SetStartMode);
    fields.Method("SetTimeScale", &AnimatedTransform::SetTimeScale);
}

void AnimatedTransform::Play() {
    if (_isPlaying || !CanPlay()) return;
    // Set before StartPlayback, because the setup may ask IsPlaying to decide on a delay.
    _isPlaying = true;
    StartPlayback();
    OnPlaybackStarted().Raise();
}

void AnimatedTransform::Stop() {
    // The flag is cleared before the event, so a listener that calls Stop again raises nothing
    // more.
    if (std::exchange(_isPlaying, false)) OnPlaybackEnded().Raise();
}

void AnimatedTransform::Pause() {
    if (_isPlaying) _isPaused = true;
}

void AnimatedTransform::UnPause() {
    if (_isPlaying) _isPaused = false;
}

float AnimatedTransform::Smoothed(float t, AnimationSmoothMode mode) {
    return mode == AnimationSmoothMode::Basic ? Curves::smooth.Evaluate(t) : t;
}

void AnimatedTransform::OnActivated() {
    // Clears the flag without raising OnPlaybackEnded, so that Play is not refused after a
    // reactivation.
    _isPlaying = false;
    if (startMode == AnimationStartMode::Automatic) Play();
}

void AnimatedTransform::OnFrame() {
    if (_isPlaying && !_isPaused) UpdatePlayback(FrameTime());
}

float AnimatedTransform::FrameTime() const {
    switch (timeScale) {
        case TimeScaleType::UnscaledDelta: return Time::UnscaledDelta();
        case TimeScaleType::FixedDelta: return Time::FixedDelta();
        case TimeScaleType::Delta: break;
    }
    return Time::Delta();
}
