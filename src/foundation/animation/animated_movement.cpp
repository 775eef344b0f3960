/*
 * Moves a transform along a list of waypoints, one segment at a time, by time or by speed.
 * StartPlayback readies the first segment; UpdatePlayback then waits out the delay, turns and
 * moves the object, and on arrival has PrepareNextSegment pick the next waypoint or stop. The
 * segment's start pose and the target index are shared by these steps, so the start has to be
 * taken before the index moves on.
 */
#include "foundation/animation/animated_movement.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/vector_ext.h"

namespace {

// Squared, so it stands for a distance of 0.1 and spares a square root. Movement by speed needs a
// tolerance because a damped approach slows down as it nears its target.
constexpr float SQUARED_ARRIVAL_DISTANCE = 0.01f;
// No waypoint has this index, so the range check in PrepareNextSegment rejects it and playback
// stops.
constexpr int PATH_OVER = -1;

}  // namespace

REGISTER_COMPONENT(AnimatedMovement);

void AnimatedMovementPlaybackModule::Describe(Fields& fields) {
    fields("duration", duration);
    fields("durationMode", durationMode);
    fields("smoothMode", smoothMode);
    fields("loopMode", loopMode);
    fields("resetPositionOnPlay", resetPositionOnPlay);
    fields("delayBeforeStart", delayBeforeStart);
    fields("delayBeforeNextWaypoint", delayBeforeNextWaypoint);
}

void AnimatedMovementCallbackModule::Describe(Fields& fields) {
    fields("onPlaybackStarted", onPlaybackStarted);
    fields("onFirstMovementStarted", onFirstMovementStarted);
    fields("onMovementStarted", onMovementStarted);
    fields("onWaypointReached", onWaypointReached);
    fields("onPlaybackEnded", onPlaybackEnded);
}

void AnimatedMovement::Describe(Fields& fields) {
    AnimatedTransform::Describe(fields);
    fields("waypoints", waypoints);
    fields("followWaypointRotation", followWaypointRotation);
    fields("firstPointIsSpecial", firstPointIsSpecial);
    fields("playbackModule", playbackModule);
    fields("callbackModule", callbackModule);
    fields("lookAtWaypoints", lookAtWaypoints);
    fields("lookSpeed", lookSpeed);
}

void AnimatedMovement::StartPlayback() {
    _isGoingForward = true;
    _toWaypointIndex = 0;
    _segment = {};
    if (playbackModule.resetPositionOnPlay) AnimateTransform()->SetPosition(Target().Position());
    PrepareNextSegment(true);
    // Has to follow PrepareNextSegment, which fills in the delay between waypoints that this
    // replaces for the first segment.
    _segment.remainingDelay = playbackModule.delayBeforeStart.Sample();
}

void AnimatedMovement::UpdatePlayback(float deltaTime) {
    // Movement by speed has a segment time of 0; it leaves the progress alone and avoids dividing
    // by zero.
    if (SegmentTime() > 0) _segment.t += deltaTime / SegmentTime();
    // Comes before the delay check, so the object keeps turning while it waits.
    if (lookAtWaypoints) TurnByHeading(deltaTime);
    if (!_segment.Begin(deltaTime, callbackModule.onFirstMovementStarted, callbackModule.onMovementStarted)) return;
    if (followWaypointRotation && !lookAtWaypoints) TurnByProgress();
    if (Move(deltaTime)) PrepareNextSegment(false);
}

float AnimatedMovement::SegmentTime() const {
    switch (playbackModule.durationMode) {
        // A duration of 6 with 3 waypoints gives each segment 2 seconds.
        case DurationMode::TimeForFull: return playbackModule.duration / static_cast<float>(waypoints.size());
        case DurationMode::TimeForSegment: return playbackModule.duration;
        case DurationMode::Speed: break;
    }
    return 0;
}

void AnimatedMovement::TurnByHeading(float deltaTime) {
    const Vector3 direction = AnimateTransform()->Position() - Target().Position();
    const Vector3 forward = RotateTowards(GetTransform()->Forward(), direction, lookSpeed * deltaTime, 0);
    AnimateTransform()->SetRotation(Quat::LookRotation(forward));
}

void AnimatedMovement::TurnByProgress() {
    const Vector3 target = Target().Position();
    // Measured from the position and not from the segment's time, which stands still when moving
    // by speed. A segment without length counts as done, since there is no distance to measure
    // along.
    const float progress =
        _moveFromPoint == target ? 1 : VectorExt::InverseLerp(_moveFromPoint, target, AnimateTransform()->Position());
    AnimateTransform()->SetRotation(
        Quat::Lerp(_startPointRotation, Target().Rotation(), Smoothed(progress, playbackModule.smoothMode)));
}

bool AnimatedMovement::Move(float deltaTime) {
    const Vector3 target = Target().Position();
    if (playbackModule.durationMode == DurationMode::Speed) {
        const Vector3 position = StepAtSpeed(deltaTime);
        AnimateTransform()->SetPosition(position);
        return SqrDistance(position, target) <= SQUARED_ARRIVAL_DISTANCE;
    }
    AnimateTransform()->SetPosition(Lerp(_moveFromPoint, target, Smoothed(_segment.t, playbackModule.smoothMode)));
    return _segment.t >= 1;
}

Vector3 AnimatedMovement::StepAtSpeed(float deltaTime) {
    const Vector3 position = AnimateTransform()->Position();
    // In this mode the duration field holds the speed, in units a second.
    const float speed = playbackModule.duration;
    if (playbackModule.smoothMode == AnimationSmoothMode::Basic) {
        // Slow movers get a shorter smoothing: a speed of 0.5 gives 0.1, raised to 0.15, 0.9 gives
        // 0.18, and 1 or more gives 0.2.
        const float smoothTime = Math::Clamp(0.2f * speed, 0.15f, 0.2f);
        return SmoothDamp(position, Target().Position(), _movementVelocity, smoothTime, Time::Delta(), speed);
    }
    return speed > 0 ? MoveTowards(position, Target().Position(), speed * deltaTime) : position;
}

void AnimatedMovement::PrepareNextSegment(bool justStarted) {
    _segment.Advance();
    // The target is still the waypoint just reached, as the index changes further down.
    StartSegmentAt(playbackModule.resetPositionOnPlay ? Target() : *AnimateTransform());
    // Raised before the end of the path is checked, so the last waypoint reports its arrival too.
    if (!justStarted) callbackModule.onWaypointReached.Raise();

    const int next = NextWaypointIndex();
    if (!CollectionExt::HasIndex(waypoints, next)) {
        Stop();
        return;
    }
    // An index that does not grow means that the path has wrapped, so the object jumps to the
    // loop's first waypoint and travels on from there. Equality counts: with two waypoints and a
    // loop from 0, the target goes from 1 to 1.
    if (playbackModule.loopMode == LoopMode::Teleport && next <= _toWaypointIndex) {
        StartSegmentAt(*waypoints[FirstLoopIndex()]);
        AnimateTransform()->SetPose(_moveFromPoint, _startPointRotation);
    }
    _toWaypointIndex = next;
    _segment.remainingDelay = playbackModule.delayBeforeNextWaypoint.Sample();
}

// Also turns the direction round, so it may be called just once for each segment. Back and forth
// over three waypoints with a loop from 0, the targets run 1, 2, 1, 0, 1.
int AnimatedMovement::NextWaypointIndex() {
    const int last = CollectionExt::Count(waypoints) - 1;
    if (!_isGoingForward) {
        _isGoingForward = _toWaypointIndex <= FirstLoopIndex();
        return _toWaypointIndex + (_isGoingForward ? 1 : -1);
    }
    if (_toWaypointIndex < last) return _toWaypointIndex + 1;
    switch (playbackModule.loopMode) {
        case LoopMode::ClosePath: return FirstLoopIndex();
        // With a single waypoint this gives -1, which ends the playback.
        case LoopMode::BackAndForth: _isGoingForward = false; return last - 1;
        case LoopMode::Teleport: return FirstLoopIndex() + 1;
        case LoopMode::Disabled: break;
    }
    return PATH_OVER;
}

void AnimatedMovement::StartSegmentAt(const Transform& start) {
    _moveFromPoint = start.Position();
    _startPointRotation = start.Rotation();
}
