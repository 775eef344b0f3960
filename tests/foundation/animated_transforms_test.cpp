/*
 * Runs movers, rotators, scalers and an object randomizer in a test scene and checks what they
 * reach and when. Most tests let listeners append to `notes`, which turns a whole run into one
 * short string that shows the order of events as well as their number. Scene time moves only when
 * a test advances it, so durations and speeds can be checked by arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/animation/additive_rotator.h"
#include "foundation/animation/animated_movement.h"
#include "foundation/animation/animated_rotation.h"
#include "foundation/animation/animated_scaling.h"
#include "foundation/animation/object_randomizer.h"
#include "support/test_scene.h"

namespace {

class AnimatedTransforms : public testing::Test, public Tracked {
protected:
    /// A mover over waypoints at x = 0, 1, 2..., which notes each one that it reaches and "." at its end.
    Ref<AnimatedMovement> BuildMover(int waypoints, std::string_view playback, std::string_view more = "") {
        // PLAYBACK is filled in first and MORE second, so `playback` must not contain the word
        // MORE itself. An empty value leaves a trailing comma, which a YAML flow mapping allows.
        const auto mover = scene.Build<AnimatedMovement>(ReplaceAll(
            ReplaceAll("AnimatedMovement: {startMode: Manual, playbackModule: {PLAYBACK}, MORE}", "PLAYBACK", playback),
            "MORE", more));
        for (int i = 0; i < waypoints; ++i) {
            mover->waypoints.push_back(SceneObject::Create("waypoint")->GetTransform());
            mover->waypoints.back()->SetPosition(Vec3::RIGHT * i);
        }
        // The note is the mover's own rounded x, not an index. It equals the waypoint's number
        // because waypoint i stands at x = i.
        mover->callbackModule.onWaypointReached.Add(this, [=, this] { notes += Format("{0:0}", X(mover)); });
        mover->OnPlaybackEnded().Add(this, [this] { notes += "."; });
        return mover;
    }

    static float X(Ref<Component> component) { return component->GetTransform()->Position().x; }
    static float Yaw(Ref<Component> component) { return component->GetTransform()->LocalEulerAngles().y; }

    std::string notes;
    TestScene scene;
};

TEST_F(AnimatedTransforms, EachLoopModeVisitsItsWaypoints) {
    // A jump back by Teleport is not noted: with four waypoints the notes go 123 and then 1 again.
    // A special first point is left out after the start, so ClosePath over three gives 1212
    // instead of 1201. If fewer than two points remain to loop over, playback ends, and without
    // any waypoints not even the end is reported.
    const struct {
        const char* loopMode;
        int waypoints;
        bool special;
        const char* visits;
    } cases[] = {
        {"Disabled", 4, false, "123."},        {"ClosePath", 3, false, "1201201"},   {"ClosePath", 3, true, "1212121"},
        {"BackAndForth", 3, false, "1210121"}, {"BackAndForth", 4, true, "1232123"}, {"Teleport", 4, false, "1231231"},
        {"Teleport", 4, true, "1232323"},      {"BackAndForth", 1, false, "."},      {"Teleport", 1, false, "."},
        {"ClosePath", 1, true, "."},           {"Teleport", 2, true, "1."},          {"ClosePath", 0, false, ""},
    };
    for (const auto& [loopMode, waypoints, special, visits] : cases) {
        notes.clear();
        const auto mover =
            BuildMover(waypoints, Format("durationMode: TimeForSegment, duration: 0.09, loopMode: {0}", loopMode),
                       special ? "firstPointIsSpecial: true" : "");
        mover->Play();
        scene.Step(36);
        EXPECT_EQ(notes, visits) << loopMode << " over " << waypoints;
        // The next row shares `notes`, so the old mover must be gone before the next one runs.
        DestroyNow(mover->GetObject());
    }
}

TEST_F(AnimatedTransforms, ADelayHoldsTheMoverAndItsStartEvents) {
    const auto mover =
        BuildMover(3, "durationMode: Speed, duration: 2, smoothMode: Disabled, delayBeforeStart: [1, 1.1]");
    mover->callbackModule.onFirstMovementStarted.Add(this, [this] { notes += "f"; });
    mover->callbackModule.onMovementStarted.Add(this, [this] { notes += "s"; });
    mover->Play();
    scene.Advance(0.9s);
    EXPECT_EQ(X(mover), 0);
    EXPECT_EQ(notes, "");
    scene.Advance(2s);
    // The wait ends between 1 and 1.1 s, and two units at speed 2 take 1 s more, so all is over by
    // 2.1 s of the 2.9 s. The first start is noted once, the other start for each segment.
    EXPECT_EQ(notes, "fs1s2.");
}

TEST_F(AnimatedTransforms, AFullTimeIsSharedByTheWaypointCountAndPauses) {
    const auto mover = BuildMover(2, "duration: 2, smoothMode: Disabled");
    mover->Play();
    scene.Advance(0.5s);
    mover->Pause();
    scene.Advance(0.5s);
    // Two seconds over two waypoints give the only segment 1 s, so it is half done after 0.5 s.
    // Sharing by segments would give 0.25. The second half second passes while paused and adds
    // nothing.
    EXPECT_NEAR(X(mover), 0.5f, 0.01f);
}

TEST_F(AnimatedTransforms, ASegmentWithoutLengthTakesItsTargetsRotation) {
    const auto mover = BuildMover(2, "", "followWaypointRotation: true");
    // This puts the second waypoint on top of the first, so there is no distance over which to
    // turn gradually.
    mover->waypoints[1]->SetPose(Vec3::ZERO, Quat::Euler(0, 70, 0));
    mover->Play();
    scene.Step();
    EXPECT_NEAR(Yaw(mover), 70, 0.01f);
}

TEST_F(AnimatedTransforms, EachRotationModeReachesItsTargets) {
    // Each target adds its yaw and a space, and the end of playback adds a dot. In the last row 90
    // degrees at 60 a second take 1.5 s, so two targets fit into 3.5 s.
    const std::pair<const char*, const char*> cases[] = {
        {"rotationMode: ToAndBackLooped", "90 0 90 "},
        {"rotationMode: ToAndBackSingle", "90 0 ."},
        {"rotationMode: ToLooped", "90 90 90 "},
        {"rotationMode: ToSingle", "90 ."},
        {"rotationMode: Constant", ""},
        {"durationMode: Speed, duration: 60", "90 0 "},
    };
    for (const auto& [playback, targets] : cases) {
        notes.clear();
        const auto rotator =
            scene.Build<AnimatedRotation>(std::string("AnimatedRotation: {playbackModule: {") + playback + "}}");
        rotator->callbackModule.onTargetReached.Add(this, [=, this] { notes += Format("{0:0} ", Yaw(rotator)); });
        rotator->OnPlaybackEnded().Add(this, [this] { notes += "."; });
        scene.Advance(3.5s);
        EXPECT_EQ(notes, targets) << playback;
        // Only constant rotation reaches no target; it is checked by its angle instead, 10 degrees
        // a second for 3.5 s.
        if (notes.empty()) EXPECT_NEAR(Yaw(rotator), 35, 0.1f);
        DestroyNow(rotator->GetObject());
    }
}

TEST_F(AnimatedTransforms, ScalingSwingsUntilAListenerStopsIt) {
    const auto scaler = scene.Build<AnimatedScaling>(
        "AnimatedScaling: {targetScale: 3, durationMode: Speed, duration: 2, loop: true, unscaledTime: true, "
        "resetOnPlay: true}");
    const Ref<Transform> transform = scaler->GetTransform();
    // The scale swings from 1 to 3 in half a second and back in the next. It moves while the game
    // is paused because the scaler runs on unscaled time.
    scene.AdvancePaused(0.5s);
    EXPECT_NEAR(transform->LocalScale().x, 3, 0.1f);
    scene.AdvancePaused(0.5s);
    EXPECT_NEAR(transform->LocalScale().x, 1, 0.2f);

    // The listener stops the swing at the target, so the scale is still exactly 3 at 0.8 s, when a
    // loop would be on its way back.
    scaler->OnTargetReached().Add(this, [=] { scaler->StopAnimation(false); });
    scaler->StartAnimation();
    scene.Advance(0.8s);
    EXPECT_EQ(transform->LocalScale().x, 3);
}

TEST_F(AnimatedTransforms, TheAdditiveRotatorIgnoresCallsWhileItTurns) {
    const auto rotator =
        scene.Build<AdditiveRotator>("AdditiveRotator: {targetObject: self, addedRotation: [0, 40, 0], speed: 2}");
    // Calls come at 0, 0.4, 0.8 and 1.2 s. The second and the fourth fall into a turn that is
    // still running, so two turns of 40 degrees remain.
    for (int call = 0; call < 4; ++call) {
        rotator->Rotate();
        scene.Advance(0.4s);
    }
    EXPECT_NEAR(Yaw(rotator), 80, 0.01f);
}

constexpr const char* RANDOMIZER = R"(
ObjectRandomizer: {objects: [a, b, c, d, e], activeObjectCount: 2, randomizationType: OnCreated, useSystemRandom: true}
children: [{name: a}, {name: b}, {name: c}, {name: d}, {name: e}]
)";

// Each name is one letter, so the length of the result is the number of active objects, and a
// shared letter means a shared object.
std::string ActiveNames(Ref<ObjectRandomizer> randomizer) {
    std::string names;
    for (const Ref<SceneObject>& object : randomizer->Objects()) names += object->IsActive() ? object->Name() : "";
    return names;
}

TEST_F(AnimatedTransforms, RandomizersOfOneMomentPickAlikeAndLeaveTheSharedSourceAlone) {
    // This looks at the next shared draw without using it up; the same value must still come after
    // both randomizers have picked.
    const float nextDraw = Random::State().Value();
    const auto randomizer = scene.Build<ObjectRandomizer>(RANDOMIZER);
    const std::string first = ActiveNames(randomizer);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(ActiveNames(scene.Build<ObjectRandomizer>(RANDOMIZER)), first);
    EXPECT_EQ(Random::Value(), nextDraw);

    randomizer->Randomize(false, true);
    EXPECT_EQ(ActiveNames(randomizer), first);
    // With true as its first argument the new pick avoids the active objects, and the three others
    // are enough for two.
    randomizer->Randomize(true, true);
    EXPECT_EQ(ActiveNames(randomizer).size(), 2u);
    EXPECT_EQ(ActiveNames(randomizer).find_first_of(first), std::string::npos);
}

TEST_F(AnimatedTransforms, ALookingMoverTurnsItsBackToTheWaypoint) {
    const auto mover = BuildMover(2, "duration: 4", "lookAtWaypoints: true");
    mover->Play();
    scene.Advance(1s);
    // The waypoint lies towards positive x, which is a yaw of 90; 270 is the opposite direction.
    EXPECT_NEAR(Yaw(mover), 270, 0.1f);
}

}  // namespace
