/*
 * Turns a transform a little each frame, either spinning it without end or swinging it between two
 * Euler rotations. StartPlayback sets up the first segment; then UpdatePlayback counts down the
 * delay, and Turn applies the frame's share and tells whether the target is reached. If it is,
 * PrepareNextTarget opens the next segment and FollowRotationMode picks its direction or stops.
 * _segment carries time and delay from frame to frame, and _isRotatingTo tells which of the two
 * angles is the target.
 */
#include "foundation/animation/animated_rotation.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(AnimatedRotation);

void AnimatedRotationPlaybackModule::Describe(Fields& fields) {
    fields("duration", duration);
    fields("durationMode", durationMode);
    fields("smoothMode", smoothMode);
    fields("rotationMode", rotationMode);
    fields("space", space);
    fields("resetRotationOnPlay", resetRotationOnPlay);
    fields("constantRotationAngle", constantRotationAngle);
    fields("maxConstantRotationAngle", maxConstantRotationAngle);
    fields("useMaxConstantRotationAngleForRange", useMaxConstantRotationAngleForRange);
    fields("fromRotationAngle", fromRotationAngle);
    fields("toRotationAngle", toRotationAngle);
    fields("delayBeforeStart", delayBeforeStart);
    fields("delayBeforeRotation", delayBeforeRotation);
}

void AnimatedRotationCallbackModule::Describe(Fields& fields) {
    fields("onPlaybackStarted", onPlaybackStarted);
    fields("onFirstRotationStarted", onFirstRotationStarted);
    fields("onRotationStarted", onRotationStarted);
    fields("onTargetReached", onTargetReached);
    fields("onPlaybackEnded", onPlaybackEnded);
}

void AnimatedRotation::Describe(Fields& fields) {
    AnimatedTransform::Describe(fields);
    fields("playbackModule", playbackModule);
    fields("callbackModule", callbackModule);
}

void AnimatedRotation::StartPlayback() {
    _isRotatingTo = true;
    _segment = {};
    // Must come before PrepareNextTarget, which records the present rotation as the start of the
    // first segment.
    if (playbackModule.resetRotationOnPlay) SetRotation(Quat::Euler(playbackModule.fromRotationAngle));
    PrepareNextTarget(true);
    // Replaces the delay that PrepareNextTarget has just drawn, so the first rotation waits for
    // delayBeforeStart alone.
    _segment.remainingDelay = playbackModule.delayBeforeStart.Sample();
    _finalConstantRotationAngle = DrawConstantRotationAngle();
}

void AnimatedRotation::UpdatePlayback(float deltaTime) {
    // With a duration of 2, a frame of 0.5 seconds adds 0.25. At zero or below, t stays put and
    // the division is avoided.
    if (playbackModule.duration > 0) _segment.t += deltaTime / playbackModule.duration;
    if (!_segment.Begin(deltaTime, callbackModule.onFirstRotationStarted, callbackModule.onRotationStarted)) return;
    if (Turn(deltaTime)) PrepareNextTarget(false);
}

bool AnimatedRotation::Turn(float deltaTime) {
    if (playbackModule.rotationMode == RotationMode::Constant) {
        // Each frame multiplies onto the last result, so normalizing keeps rounding errors from
        // building up. Returning false keeps the spin in one endless segment.
        SetRotation(Quat::Normalized(CurrentRotation() * Quat::Euler(_finalConstantRotationAngle * deltaTime)));
        return false;
    }
    const Quaternion target =
        Quat::Euler(_isRotatingTo ? playbackModule.toRotationAngle : playbackModule.fromRotationAngle);
    if (playbackModule.durationMode == Module::AnimationDurationMode::TimeToTarget) {
        const float progress = Smoothed(_segment.t, playbackModule.smoothMode);
        SetRotation(Quat::Lerp(_rotateFromState, target, progress));
        return progress >= 1;
    }
    if (playbackModule.duration <= 0) return false;
    // Here duration is degrees a second: 90 over a frame of 0.02 seconds allows a step of 1.8
    // degrees.
    const Quaternion turned = Quat::RotateTowards(CurrentRotation(), target, playbackModule.duration * deltaTime);
    SetRotation(turned);
    return turned == target;
}

void AnimatedRotation::PrepareNextTarget(bool justStarted) {
    _segment.Advance();
    _rotateFromState = CurrentRotation();
    if (!justStarted) {
        callbackModule.onTargetReached.Raise();
        FollowRotationMode();
    }
    // FollowRotationMode or a listener may have stopped playback by now, and then no further delay
    // is drawn.
    if (IsPlaying()) _segment.remainingDelay = playbackModule.delayBeforeRotation.Sample();
}

void AnimatedRotation::FollowRotationMode() {
    const RotationMode mode = playbackModule.rotationMode;
    // ToAndBackSingle ends only after the way back: between 0 and 90 degrees it turns around at 90
    // and stops at 0.
    if (mode == RotationMode::ToSingle || (mode == RotationMode::ToAndBackSingle && !_isRotatingTo)) {
        Stop();
    } else if (mode == RotationMode::ToLooped) {
        // Every pass restarts at the from angle, so this replaces the start that PrepareNextTarget
        // recorded.
        _rotateFromState = Quat::Euler(playbackModule.fromRotationAngle);
        SetRotation(_rotateFromState);
    } else {
        _isRotatingTo = !_isRotatingTo;
    }
}

Vector3 AnimatedRotation::DrawConstantRotationAngle() const {
    const Vector3 min = playbackModule.constantRotationAngle;
    const Vector3 max = playbackModule.maxConstantRotationAngle;
    if (!playbackModule.useMaxConstantRotationAngleForRange) return min;
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

Quaternion AnimatedRotation::CurrentRotation() const {
    return playbackModule.space == Module::Space::World ? AnimateTransform()->Rotation()
                                                        : AnimateTransform()->LocalRotation();
}

void AnimatedRotation::SetRotation(Quaternion rotation) {
    if (playbackModule.space == Module::Space::World) {
        AnimateTransform()->SetRotation(rotation);
    } else {
        AnimateTransform()->SetLocalRotation(rotation);
    }
}
