#pragma once

#include "engine/math/quaternion.h"
#include "foundation/animation/animated_transform.h"

/// How an `AnimatedMovement` travels.
struct AnimatedMovementPlaybackModule {
    NESTED_ENUM(AnimationDurationMode, TimeForFull, TimeForSegment, Speed);
    NESTED_ENUM(AnimationLoopMode, Disabled, ClosePath, BackAndForth, Teleport);

    void Describe(Fields& fields);

    float duration = 1;  ///< Seconds, or units a second in the speed mode.
    AnimationDurationMode durationMode = AnimationDurationMode::TimeForFull;
    AnimationSmoothMode smoothMode = AnimationSmoothMode::Basic;
    AnimationLoopMode loopMode = AnimationLoopMode::Disabled;
    bool resetPositionOnPlay = true;
    RandomDelay delayBeforeStart;
    RandomDelay delayBeforeNextWaypoint;
};

struct AnimatedMovementCallbackModule {
    void Describe(Fields& fields);

    SceneEvent<> onPlaybackStarted;
    SceneEvent<> onFirstMovementStarted;
    SceneEvent<> onMovementStarted;
    SceneEvent<> onWaypointReached;
    SceneEvent<> onPlaybackEnded;
};

/// Moves an object from waypoint to waypoint. The waypoints' poses are read live.
class AnimatedMovement : public AnimatedTransform {
public:
    SceneEvent<>& OnPlaybackStarted() override { return callbackModule.onPlaybackStarted; }
    SceneEvent<>& OnPlaybackEnded() override { return callbackModule.onPlaybackEnded; }
    void Describe(Fields& fields) override;

    std::vector<Ref<Transform>> waypoints;
    AnimatedMovementPlaybackModule playbackModule;
    AnimatedMovementCallbackModule callbackModule;

private:
    using DurationMode = AnimatedMovementPlaybackModule::AnimationDurationMode;
    using LoopMode = AnimatedMovementPlaybackModule::AnimationLoopMode;

    bool CanPlay() const override { return !waypoints.empty(); }
    void StartPlayback() override;
    void UpdatePlayback(float deltaTime) override;

    float SegmentTime() const;
    void TurnByHeading(float deltaTime);
    void TurnByProgress();
    /// True when the target is reached.
    bool Move(float deltaTime);
    Vector3 StepAtSpeed(float deltaTime);
    void PrepareNextSegment(bool justStarted);
    /// Outside the list when the path is over.
    int NextWaypointIndex();
    void StartSegmentAt(const Transform& start);
    Transform& Target() const { return *waypoints.at(_toWaypointIndex); }
    int FirstLoopIndex() const { return firstPointIsSpecial ? 1 : 0; }

    bool followWaypointRotation = false;
    bool firstPointIsSpecial = false;  ///< Waypoint 0 is an entry that loops never return to.
    bool lookAtWaypoints = false;      ///< Turns the object's back, not its front, to the next waypoint.
    float lookSpeed = 5;               ///< Radians a second.

    SegmentProgress _segment;
    bool _isGoingForward = true;
    int _toWaypointIndex = 0;
    Vector3 _moveFromPoint;
    Quaternion _startPointRotation;
    Vector3 _movementVelocity;
};
