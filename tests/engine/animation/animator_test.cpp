/*
 * Checks the animation system from its text notation to the values it leaves on the nodes. Scenes
 * are built from text, parameters or triggers are set, and time is moved on either by updating the
 * animator directly or by stepping the whole scene. An update of zero seconds lets transitions
 * happen without moving the clips, which makes many expected values exact. Later tests cover
 * writing a pose, the stock controllers that are loaded by path, and the players for single clips
 * and camera sequences.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/pose.h"
#include "engine/animation/sequence_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "support/test_scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the events in the order they were raised. The tests add it to the animator's own object,
// where it hears that animator.
struct EventLog : Component, AnimationEventListener {
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }

    std::vector<std::string> heard;
};

// The result of the search is used unchecked, so the name must exist under the root.
Ref<Transform> Node(Ref<SceneEntity> root, std::string_view name) {
    return root->GetObject()->Find(name)->GetTransform();
}

// The controller most tests share. Values are relative to the rest pose unless the property ends
// in "=", so Jump raises the body from its rest height of 1 while Sad puts it at 0. In
// "legL|-legR" the right leg gets the same curve with the opposite sign. Run gives no length and
// lasts 1 second.
constexpr std::string_view WALKER = R"(
children: [{name: body, position: [0, 1, 0], scale: 2}, {name: legL}, {name: legR}, {name: arm}]
animator:
  parameters: {Speed: float, Action: int, Jump: trigger, Sad: bool}
  states:
    Move: {blend: Speed, clips: {0: Idle, 4: Run}}
    Idle: {loop: true}
    Run:
      loop: true
      legL|-legR.rotation.x: wave 40
      arm.position.z: 2
      events: {0: Start, 0.5: Step}
    Jump: {length: 0.5, key: air, ease: Linear, body.position.y: [0, 1], body.scale: [1, 0.5 1 1]}
    Sad: {body.position.y=: 0}
  transitions:
    any -> Jump: Jump
    Jump -> Move: end
    Move -> Sad: Sad and Speed < 1 fade 1
    Sad -> Move: not Sad or Speed >= 1 fade 1
  layers:
    actions:
      states:
        Empty: {tag: Empty}
        Point: {arm.position.z: 5}
      transitions: {Empty -> Point: Action == 2, Point -> Empty: Action != 2}
)";

TEST(Animator, MovesRelativeToTheRestPoseAndReturnsToIt) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    animator->SetTrigger("Jump");
    // Half of the 0.5 second jump: the height is 1 + 0.5 = 1.5, and the x scale is 2 * 0.75 = 1.5
    // while y and z keep their 2.
    animator->Update(0.25f);
    EXPECT_EQ(Node(animator, "body")->LocalPosition(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(Node(animator, "body")->LocalScale(), Vector3(1.5f, 2, 2));
    EXPECT_FALSE(animator->GetBool("Jump"));

    animator->Update(10);
    EXPECT_TRUE(animator->CurrentState().IsName("Jump")) << "the end of a state must be seen before it is left";
    EXPECT_GE(animator->CurrentState().normalizedTime, 1);
    // An update without time is enough to take the "end" transition. Move at Speed 0 plays Idle
    // alone, which moves nothing, so the body is back at rest.
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("Move"));
    EXPECT_EQ(Node(animator, "body")->LocalPosition(), Vector3(0, 1, 0));
}

TEST(Animator, BlendsByAFloatAndLetsUpperLayersOverride) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    // Speed 2 lies halfway between Idle at 0 and Run at 4, so each weighs one half. The wave of 40
    // peaks at a quarter of the cycle and gives 20 degrees; the right leg's -20 reads as 340, and
    // the arm gets half of 2.
    animator->SetFloat("Speed", 2);
    animator->Update(0.25f);
    EXPECT_NEAR(Node(animator, "legL")->LocalEulerAngles().x, 20, 0.01f);
    EXPECT_NEAR(Node(animator, "legR")->LocalEulerAngles().x, 340, 0.01f);
    EXPECT_FLOAT_EQ(Node(animator, "arm")->LocalPosition().z, 1);
    EXPECT_TRUE(animator->CurrentState(1).IsTag("Empty"));

    animator->SetInteger("Action", 2);
    animator->Update(0);
    // The upper layer replaces the arm's 1 with 5 instead of adding to it. The legs, which Point
    // does not animate, keep the value of the layer below.
    EXPECT_FLOAT_EQ(Node(animator, "arm")->LocalPosition().z, 5);
    EXPECT_NEAR(Node(animator, "legL")->LocalEulerAngles().x, 20, 0.01f);
}

TEST(Animator, AFadeThatIsCutShortGoesOnFromWhereItWas) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    animator->SetBool("Sad", true);
    // Half of the 1 second fade takes the body from 1 halfway to Sad's 0.
    animator->Update(0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("Move"));
    EXPECT_TRUE(animator->NextState().IsName("Sad"));
    EXPECT_FLOAT_EQ(Node(animator, "body")->LocalPosition().y, 0.5f);

    animator->SetBool("Sad", false);
    // The way back starts at the 0.5 reached so far, and half of the new fade gives 0.75. Starting
    // from Sad's full pose at 0 would give 0.5.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(Node(animator, "body")->LocalPosition().y, 0.75f);
    animator->Update(0.5f);
    EXPECT_FALSE(animator->InTransition());
}

TEST(Animator, RaisesEventsOncePerLoopEvenAcrossALongFrame) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    auto log = animator->GetObject()->AddComponent<EventLog>();
    animator->Play("Run");
    animator->Update(0);
    // The second update without time stands at 0 again and must not raise Start twice.
    animator->Update(0);
    EXPECT_THAT(log->heard, ElementsAre("Start"));
    // From 0 to 2.25 the clip passes 0.5, 1, 1.5 and 2, which gives Step, Start, Step, Start in
    // that order.
    animator->Update(2.25f);
    EXPECT_THAT(log->heard, ElementsAre("Start", "Step", "Start", "Step", "Start"));
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.25f);
}

TEST(Animator, ARestingAnimatorCountsTimeButLeavesItsNodesAlone) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    // The first steps let the animator come to rest, so the height set by hand afterwards is not
    // overwritten.
    scene.Step(5);
    Node(animator, "body")->SetLocalPosition({0, 7, 0});
    scene.Step(100);
    EXPECT_FLOAT_EQ(Node(animator, "body")->LocalPosition().y, 7);
    // The 105 steps so far make 2.1 cycles of a 1 second clip, so a step is 0.02 seconds.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.1f, 0.001f);

    auto log = animator->GetObject()->AddComponent<EventLog>();
    animator->SetFloat("Speed", 4);
    // Speed 4 plays Run in full, and the time counted at rest goes on: 30 steps lead from 2.1 to
    // 2.7, past the Step at 2.5 but short of the Start at 3.
    scene.Step(30);
    EXPECT_THAT(log->heard, ElementsAre("Step"));
}

TEST(Animator, DeactivationResetsButWhatIsSetMeanwhileSurvives) {
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    animator->SetInteger("Action", 2);
    animator->SetBool("Unknown", true);
    // Switching off the component alone keeps the parameters. Deactivating the object, as done
    // next, sets Action back to 0.
    animator->SetEnabled(false);
    EXPECT_EQ(animator->GetInteger("Action"), 2);
    animator->SetEnabled(true);

    animator->SetActive(false);
    // Set after the reset that deactivation brings, so the trigger is still there when the object
    // wakes, and the first step takes it.
    animator->SetTrigger("Jump");
    animator->SetActive(true);
    scene.Step();
    EXPECT_EQ(animator->GetInteger("Action"), 0);
    EXPECT_TRUE(animator->CurrentState().IsName("Jump"));
}

TEST(Animator, AKeptStateOutweighsWhatWasSetWhileInactive) {
    TestScene scene;
    auto animator = scene.Build<Animator>(R"(
children: [{name: pivot}]
Animator: {controller: {use: animators/world_button, with: {node: pivot}}, keepState: true}
)");
    scene.Step(5);
    animator->SetActive(false);
    // Changed by hand while the animator sleeps. With keepState the pose is written again on
    // waking, so the scale returns to 0.
    Node(animator, "pivot")->SetLocalScale(Vec3::ONE);
    animator->SetActive(true);
    scene.Step();
    EXPECT_EQ(Node(animator, "pivot")->LocalScale(), Vec3::ZERO);

    // While it stays active, a resting animator still leaves its nodes to others.
    Node(animator, "pivot")->SetLocalScale(Vec3::ONE);
    scene.Step(5);
    EXPECT_EQ(Node(animator, "pivot")->LocalScale(), Vec3::ONE);
}

TEST(Animator, TellsBehavioursOfKeyedStates) {
    struct Flight : StateBehaviour {
        void OnStateEnter() override { log += "enter "; }
        void OnStateExit() override { log += "exit"; }
        std::string log;
    };
    TestScene scene;
    auto animator = scene.Build<Animator>(WALKER);
    auto flight = std::make_shared<Flight>();
    // The key is a name of its own: Jump carries "air", and behaviours are attached to that key
    // rather than to the state's name.
    ASSERT_THAT(animator->StateKeys(), ElementsAre("air"));
    animator->AddStateBehaviour("air", flight);
    animator->SetTrigger("Jump");
    // One second outlasts the 0.5 second jump, so the state is both entered and left.
    scene.Advance(1s);
    EXPECT_EQ(flight->log, "enter exit");
}

TEST(Animator, AnimatesFieldsAndSurvivesAnEventThatSwitchesItOff) {
    TestScene scene;
    auto animator = scene.Build<Animator>(R"(
children: [{name: ball, SphereCollider: {}}, {name: spark}]
animator:
  states:
    Grow:
      ball.SphereCollider.radius: [1, 3 Linear]
      spark.active: {0: false, 0.75: true}
      events: {1: SetActive(false)}
)");
    // Halfway from 1 to 3 the radius is 2, so the bounds measure 4 along each axis.
    animator->Update(0.5f);
    EXPECT_EQ(animator->GetComponentInChildren<SphereCollider>()->GetBounds().Size(), Vector3(4));
    EXPECT_FALSE(Node(animator, "spark")->IsActive());
    // The event at 1 switches off the animator's own object in the middle of its update. The spark
    // must still have got the value that holds from 0.75 on.
    scene.Advance(1s);
    EXPECT_TRUE(Node(animator, "spark")->IsActive());
    EXPECT_FALSE(animator->IsActive());
}

TEST(Animator, KeepsATriggerUntilATransitionTakesItAndIgnoresUnknownNames) {
    TestScene scene;
    auto animator = scene.Build<Animator>(R"(
animator:
  parameters: {Ready: bool, Go: trigger, Count: int}
  states: {Rest: {loop: true, length: 1}, Run: {}}
  transitions: {Rest -> Run: Go and Ready})");
    animator->SetTrigger("Go");
    // Rest loops with a length of 1, and the normalized time counts whole loops too, so 2.5
    // seconds read as 2.5.
    animator->Update(2.5f);
    EXPECT_TRUE(animator->GetBool("Go")) << "no transition could use it yet";
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.5f);
    // A hash reaches the same parameter as the name. With Go cleared, Ready alone cannot open the
    // transition.
    animator->ResetTrigger(AnimatorId::Hash("Go"));
    animator->SetBool("Ready", true);
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("Rest"));

    animator->SetTrigger(AnimatorId::Hash("Go"));
    // Setting an unknown parameter or playing an unknown state changes nothing: the transition to
    // Run is still taken and "Missing" reads as 0.
    animator->SetInteger("Missing", 4);
    animator->Play("Nowhere");
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("Run"));
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_EQ(animator->GetFloat("Count"), 0);
}

// A state none of whose ways out can be taken is passed over until a value changes; a trigger that one layer takes
// is such a change for the layers after it, in the same update.
TEST(Animator, ATriggerTakenOnOneLayerOpensAWayOutOnTheNext) {
    TestScene scene;
    auto animator = scene.Build<Animator>(R"(
animator:
  parameters: {Go: trigger, Hold: bool}
  states: {Rest: {loop: true, length: 1}, Run: {}}
  transitions: {Rest -> Run: Go}
  layers:
    watch:
      states: {Waiting: {loop: true, length: 1}, Free: {}}
      transitions: {Waiting -> Free: not Go and not Hold})");
    animator->SetTrigger("Go");
    animator->SetBool("Hold", true);
    // The first layer takes Go and enters Run, which leaves the second layer held back by Hold
    // alone.
    animator->Update(0);
    // Run has no way out, so this second Go is not taken and stays set until Rest is played again.
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->CurrentState().IsName("Run"));
    for (int frame = 0; frame < 5; ++frame) animator->Update(0.1f);
    EXPECT_TRUE(animator->CurrentState(1).IsName("Waiting")) << "Go is set again and Hold holds";

    animator->SetBool("Hold", false);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->CurrentState(1).IsName("Waiting")) << "Go is still set";
    animator->Play("Rest");
    // The state that was played is shown for one update first; its transition, and with it Go, is
    // taken in the next.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Rest"));
    EXPECT_TRUE(animator->CurrentState(1).IsName("Waiting"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Run"));
    EXPECT_TRUE(animator->CurrentState(1).IsName("Free")) << "the first layer took Go in this very update";
}

TEST(Animator, ReportsFaultyNotation) {
    const std::pair<std::string, std::string> cases[] = {
        {"states: {A: {x.scal: 1}}", "unknown property 'scal'"},
        {"states: {A: {x.scale: [0, 1 OutBak]}}", "unknown ease 'OutBak'"},
        {"states: {A: {lenght: 1}}", "lenght"},
        {"states: {A: {events: {1.5: Late}}}", "outside the clip"},
        {"states: {A: {clip: A}}", "no clip 'A'"},
        {"states: {A: {}}, transitions: {A -> B: end}", "unknown state 'B'"},
        {"states: {A: {}}, transitions: {A -> A: Go}", "unknown parameter 'Go'"},
    };
    for (const auto& [controller, message] : cases) {
        // A new scene for each case keeps the errors apart, as exactly one is expected from each.
        TestScene scene;
        scene.Build("animator: {" + controller + "}");
        scene.Step();
        EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr(message))) << controller;
    }
}

// A pose writes a slot only where the value differs from what it holds by more than the vectors' tolerance, a turn as
// the other kinds: one that differs by less leaves the node's own bits and its pose alone. The numbers of a slot that
// no clip writes keep what they hold.
TEST(Pose, WritesOnlyWhatDiffersBeyondTheTolerance) {
    TestScene scene;
    auto root = scene.Build("{name: root, children: [{name: node, position: [1, 2, 3]}]}");
    Transform& node = *Node(root, "node");
    // The order here fixes the slots: values passed to Write go to the rotation first and to the
    // position second. The axes are bits, and 0b010 means y alone.
    const std::vector<AnimatedProperty> properties{
        {.node = "node", .kind = AnimatedProperty::Kind::Rotation, .axes = 0b111},
        {.node = "node", .kind = AnimatedProperty::Kind::Position, .axes = 0b010},
    };
    const Pose pose(properties, *root);
    const auto packed = [](Quaternion turn) { return Vector4(turn.x, turn.y, turn.z, turn.w); };
    // Compares the bytes, because a comparison with tolerance could not tell a kept value from one
    // that was written again slightly changed.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    node.SetLocalRotation(Quat::Euler({30, 0, 0}));
    const Quaternion held = node.LocalRotation();
    const Quaternion near = Quat::Normalized(Quat::Euler({30.0001f, 0, 0}));
    // If both turns had the same bits, the check after the write could not show that the write was
    // skipped.
    ASSERT_FALSE(same(near, held));

    node.Position();
    // Taken after the node was turned, so a different stamp later can come only from the write.
    const std::uint32_t stamp = node.PoseStamp();
    // The 7s stand on axes that are not animated and must not reach the node. The y of 2.000001 is
    // too close to 2 to be written.
    pose.Write({packed(near), {7, 2.000001f, 7, 0}});
    EXPECT_TRUE(same(node.LocalRotation(), held));
    EXPECT_TRUE(same(node.LocalPosition(), Vector3(1, 2, 3)));
    EXPECT_EQ(node.PoseStamp(), stamp);

    const Quaternion far = Quat::Euler({31, 0, 0});
    // One degree more and a y of 5 are real changes and are written, while x and z stay 1 and 3
    // despite the 7s.
    pose.Write({packed(far), {7, 5, 7, 0}});
    EXPECT_TRUE(same(node.LocalRotation(), Quat::Normalized(far)));
    EXPECT_TRUE(same(node.LocalPosition(), Vector3(1, 5, 3)));
}

TEST(StockAnimators, AScreenOpensAndClosesWhileTheGameIsPaused) {
    TestScene scene;
    auto animator = scene.Build<Animator>("{animator: animators/screen}");
    for (const bool open : {true, false, true}) {
        animator->SetBool("Open", open);
        // Takes the transition without moving time, so the new state is seen at exactly 0 before
        // the paused time runs.
        animator->Update(0);
        EXPECT_TRUE(animator->CurrentState().IsName(open ? "Open" : "Close"));
        EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
        scene.AdvancePaused(0.5s);
        EXPECT_EQ(animator->GetComponent<CanvasGroup>()->Alpha(), open ? 1 : 0);
    }
}

TEST(StockAnimators, CanBeExtendedAndPointedAtAnotherNode) {
    TestScene scene;
    // The states given here add to the stock controller: Show keeps its own animation and gains an
    // event at its end, and "with" names the node to animate.
    auto animator = scene.Build<Animator>(R"(
children: [{name: pivot}]
animator:
  use: animators/world_button
  with: {node: pivot}
  states: {Show: {events: {1: Shown}}}
)");
    auto log = animator->GetObject()->AddComponent<EventLog>();
    scene.Step();
    EXPECT_EQ(Node(animator, "pivot")->LocalScale(), Vec3::ZERO);
    animator->SetBool("Visible", true);
    scene.Advance(1s);
    EXPECT_EQ(Node(animator, "pivot")->LocalScale(), Vec3::ONE);
    EXPECT_THAT(log->heard, ElementsAre("Shown"));

    std::vector<std::string> problems;
    // Names only the events that no state raises: Shown was added above, Flipped was not.
    animator->RequireEvents({"Shown", "Flipped"}, problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Flipped")));
}

TEST(StockAnimators, AllLoad) {
    TestScene scene;
    for (const auto* name : {"popup", "popup_closing", "appear", "flip_card", "pulse", "spin", "bob"}) {
        EXPECT_THAT(Assets::Get<AnimatorController>(std::string("animators/") + name)->properties, Not(IsEmpty()));
    }
    // The event is found by its full text, parentheses included.
    EXPECT_TRUE(Assets::Get<AnimatorController>("animators/popup_closing")->HasEvent("Close()"));
}

TEST(ClipPlayer, PlaysAClipOnceAtItsSpeed) {
    TestScene scene;
    // At speed 2 the 2 second clip lasts 1 second, so 1.1 seconds are enough to finish it. A
    // property with no node name before the dot belongs to the player's own object.
    auto player =
        scene.Build<ClipPlayer>("ClipPlayer: {speed: 2, clips: {states: {Grow: {length: 2, .scale: [0, 1]}}}}");
    EXPECT_FALSE(player->Play("Shrink"));
    ASSERT_TRUE(player->Play("Grow"));
    // The first value is in place as soon as Play returns, before a frame has run.
    EXPECT_EQ(player->GetTransform()->LocalScale(), Vec3::ZERO);
    scene.Advance(1.1s);
    EXPECT_EQ(player->GetTransform()->LocalScale(), Vec3::ONE);
    EXPECT_FALSE(player->IsPlaying());
}

TEST(SequencePlayer, CutsCamerasDrivesBoundAnimatorsAndReportsItsEnd) {
    TestScene scene;
    auto walker = scene.Build<Animator>(WALKER);
    auto player = scene.Build<SequencePlayer>(R"(
children: [{name: rocket}, {name: wide}, {name: close}]
SequencePlayer:
  sequence:
    length: 4
    rocket.position.y: {0: 10, 2: 0}
    cameras: {0: wide, 2: close}
    tracks: {Player: {2: Run}}
)");
    int stops = 0;
    player->stopped.Add(player, [&] { ++stops; });
    player->Play();
    // The animator is bound after the start, which is early enough because its track begins at 2
    // seconds.
    player->Bind("Player", walker);
    EXPECT_FLOAT_EQ(Node(player, "rocket")->LocalPosition().y, 10);
    EXPECT_FALSE(Node(player, "close")->IsActive());

    // At 3 seconds the keys at 2 have passed: the rocket has landed, the camera has been cut to
    // the close one and the bound animator plays Run.
    scene.Advance(3s);
    EXPECT_FLOAT_EQ(Node(player, "rocket")->LocalPosition().y, 0);
    EXPECT_TRUE(Node(player, "close")->IsActive() && !Node(player, "wide")->IsActive());
    EXPECT_TRUE(walker->CurrentState().IsName("Run"));
    EXPECT_EQ(stops, 0);
    scene.Advance(3s);
    // The sequence of 4 seconds has already ended by itself, so this call must not report a second
    // stop.
    player->Stop();
    EXPECT_EQ(stops, 1);
}

}  // namespace
