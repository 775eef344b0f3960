/*
 * Runs each scaling leg as a routine that blends from the present scale to a target.
 * StartAnimation begins the first leg, and when looping, each finished leg starts the next one
 * back to where it began. _leg holds the running leg, so starting or stopping goes through that
 * one token.
 */
#include "foundation/animation/animated_scaling.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/processes/routine_ext.h"

REGISTER_COMPONENT(AnimatedScaling);

void AnimatedScaling::Describe(Fields& fields) {
    fields.Optional("transformToAnimate", transformToAnimate);
    fields("startMode", startMode);
    fields("duration", duration);
    fields("durationMode", durationMode);
    fields("scaleCurve", scaleCurve);
    fields("loop", loop);
    fields("resetOnPlay", resetOnPlay);
    fields("unscaledTime", unscaledTime);
    fields("targetScale", targetScale);
    fields("onPlaybackStarted", onPlaybackStarted);
    fields("onFirstAnimationStarted", onFirstAnimationStarted);
    fields("onTargetReached", onTargetReached);
    fields("onPlaybackEnded", onPlaybackEnded);
    fields.Method("StartAnimation", &AnimatedScaling::StartAnimation);
    fields.Method("StopAnimation", &AnimatedScaling::StopAnimation);
}

void AnimatedScaling::StartAnimation() {
    if (resetOnPlay) transformToAnimate->SetLocalScale(_startScale);
    onFirstAnimationStarted.Raise();
    Animate(targetScale, true);
}

void AnimatedScaling::Animate(Vector3 target, bool firstLeg) {
    onPlaybackStarted.Raise();
    RoutineExt::Restart(_leg, this, ScaleTo(target, firstLeg));
}

void AnimatedScaling::StopAnimation(bool reset) {
    // The leg is stopped before the reset, or it could overwrite the restored scale in a later
    // frame.
    _leg.Stop();
    if (reset) transformToAnimate->SetLocalScale(_startScale);
    onPlaybackEnded.Raise();
}

void AnimatedScaling::OnCreated() {
    if (!transformToAnimate) transformToAnimate = GetTransform();
    // Must be read before StartAnimation, since this is the scale that resets go back to.
    _startScale = transformToAnimate->LocalScale();
    if (startMode == AnimationStartMode::Automatic) StartAnimation();
}

Routine AnimatedScaling::ScaleTo(Vector3 target, bool firstLeg) {
    const Vector3 start = transformToAnimate->LocalScale();
    float passedTime = 0;
    for (float t = 0; t < 1;) {
        passedTime += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        if (durationMode == AnimationDurationMode::Speed) {
            // A duration of 2 means two legs a second, so t reaches 1 after 0.5 seconds.
            t = passedTime * duration;
        } else {
            t = duration > 0 ? passedTime / duration : 1;
        }
        transformToAnimate->SetLocalScale(Lerp(start, target, scaleCurve.Evaluate(t)));
        co_yield Wait::NextFrame();
    }
    // Taken before the event, so if a listener stops this leg or starts another, the old leg does
    // not loop on over it.
    const RoutineToken thisLeg = _leg;
    if (firstLeg) onTargetReached.Raise();
    if (loop && thisLeg.Running()) Animate(start, false);
}
