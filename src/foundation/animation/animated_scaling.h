#pragma once

#include "foundation/animation/animated_transform.h"

/// Scales an object towards a target, once or to and fro.
class AnimatedScaling : public Component {
public:
    NESTED_ENUM(AnimationDurationMode, TimeToTarget, Speed);

    void StartAnimation();
    /// Starts one leg from the present scale. Only a first leg raises `OnTargetReached`.
    void Animate(Vector3 target, bool firstLeg);
    void StopAnimation(bool reset);

    SceneEvent<>& OnPlaybackStarted() { return onPlaybackStarted; }
    SceneEvent<>& OnFirstRotationStarted() { return onFirstAnimationStarted; }
    SceneEvent<>& OnTargetReached() { return onTargetReached; }
    SceneEvent<>& OnPlaybackEnded() { return onPlaybackEnded; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine ScaleTo(Vector3 target, bool firstLeg);

    Ref<Transform> transformToAnimate;
    /// `Automatic` plays once, when the component is created.
    AnimationStartMode startMode = AnimationStartMode::Automatic;
    float duration = 0;  ///< Seconds, or legs a second in the speed mode.
    AnimationDurationMode durationMode = AnimationDurationMode::TimeToTarget;
    Curve scaleCurve = Curve::Linear();
    bool loop = false;
    bool resetOnPlay = false;
    bool unscaledTime = false;
    Vector3 targetScale;
    SceneEvent<> onPlaybackStarted;
    SceneEvent<> onFirstAnimationStarted;
    SceneEvent<> onTargetReached;
    SceneEvent<> onPlaybackEnded;

    Vector3 _startScale = Vec3::ONE;
    RoutineToken _leg;
};
