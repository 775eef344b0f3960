/*
 * Declares a component that turns an object by settings and reports through events, each group in
 * a module of its own. The base class decides when to play and hands over each frame's time; the
 * private methods keep the present segment's state. Settings are read as they are used, so most
 * changes act during playback, but the constant speed is drawn once at its start.
 */
#pragma once

#include "engine/math/quaternion.h"
#include "foundation/animation/animated_transform.h"

/// How an `AnimatedRotation` turns. Angles are Euler degrees.
struct AnimatedRotationPlaybackModule {
    NESTED_ENUM(AnimationDurationMode, TimeToTarget, Speed);
    // Constant never reaches a target. ToLooped jumps back to the from angle after each pass,
    // while ToAndBackLooped turns back, and neither ends by itself.
    NESTED_ENUM(AnimationRotationMode, Constant, ToSingle, ToLooped, ToAndBackSingle, ToAndBackLooped);
    NESTED_ENUM(Space, World, Self);

    void Describe(Fields& fields);

    float duration = 1;  ///< Seconds, or degrees a second in the speed mode.
    AnimationDurationMode durationMode = AnimationDurationMode::TimeToTarget;
    AnimationSmoothMode smoothMode = AnimationSmoothMode::Basic;
    AnimationRotationMode rotationMode = AnimationRotationMode::ToAndBackLooped;
    Space space = Space::Self;
    // When false, the first segment starts from whatever rotation the object has.
    bool resetRotationOnPlay = true;
    Vector3 constantRotationAngle{0, 10, 0};  ///< A second.
    Vector3 maxConstantRotationAngle{0, 15, 0};
    bool useMaxConstantRotationAngleForRange = false;
    Vector3 fromRotationAngle;
    Vector3 toRotationAngle{0, 90, 0};
    RandomDelay delayBeforeStart;
    // Drawn anew before each rotation but the first, which uses delayBeforeStart.
    RandomDelay delayBeforeRotation;
};

struct AnimatedRotationCallbackModule {
    void Describe(Fields& fields);

    SceneEvent<> onPlaybackStarted;
    SceneEvent<> onFirstRotationStarted;
    SceneEvent<> onRotationStarted;
    SceneEvent<> onTargetReached;
    SceneEvent<> onPlaybackEnded;
};

/// Spins an object, or turns it between two rotations.
class AnimatedRotation : public AnimatedTransform {
public:
    SceneEvent<>& OnPlaybackStarted() override { return callbackModule.onPlaybackStarted; }
    SceneEvent<>& OnPlaybackEnded() override { return callbackModule.onPlaybackEnded; }
    void Describe(Fields& fields) override;

    AnimatedRotationPlaybackModule playbackModule;
    AnimatedRotationCallbackModule callbackModule;

private:
    using Module = AnimatedRotationPlaybackModule;
    using RotationMode = Module::AnimationRotationMode;

    void StartPlayback() override;
    void UpdatePlayback(float deltaTime) override;

    /// True when the target is reached.
    bool Turn(float deltaTime);
    void PrepareNextTarget(bool justStarted);
    void FollowRotationMode();
    Vector3 DrawConstantRotationAngle() const;
    Quaternion CurrentRotation() const;
    void SetRotation(Quaternion rotation);

    SegmentProgress _segment;
    bool _isRotatingTo = true;
    // Start of the blend in the TimeToTarget mode; the speed mode steps from the current rotation
    // instead.
    Quaternion _rotateFromState;
    Vector3 _finalConstantRotationAngle;
};
