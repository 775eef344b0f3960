/*
 * Plays transitions on a small scene and checks where their target stands and how often they call
 * back. A transition is handed to CustomAnimator with a host that runs it and, where the test
 * follows it, a token that tells whether it is still running.
 */
#include "ui/transitions/transitions.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "foundation/processes/process_manager.h"
#include "support/test_scene.h"
#include "ui/transitions/custom_animator.h"

namespace {

using Type = CustomTransition::Type;

class Transitions : public testing::Test {
protected:
    float X() const { return target->LocalPosition().x; }
    TransitionLocalPosition Slide(Type type = Type::Linear) {
        // From 0 to 1 along x in one second on a straight curve, so x reads as the share of the
        // way done.
        return {target, 1, Vec3::ZERO, Vec3::RIGHT, Curves::linear, {host, [this] { ++calls; }}, type};
    }

    TestScene scene;
    Ref<ProcessManager> host = scene.Add<ProcessManager>();
    Ref<Transform> target = SceneObject::Create("target")->GetTransform();
    RoutineToken running;
    int calls = 0;
};

TEST_F(Transitions, EndAtTheirEndValueAndCallBackOnceInTheirOwnTime) {
    CustomAnimator::Play(host, Slide(), running);
    scene.AdvancePaused(2s);
    EXPECT_LT(X(), 0.1f);

    // Played on the same token, it replaces the transition held up by the pause, so one callback
    // comes and not two. The last argument lets it run in paused time.
    CustomAnimator::Play(host, Slide(), running, true);
    scene.AdvancePaused(2s);
    scene.Advance(2s);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Transitions, PingPongGoesThereAndBackInOneDuration) {
    CustomAnimator::Play(host, Slide(Type::PingPong), running);
    scene.Advance(0.5s);
    EXPECT_NEAR(X(), 1, 0.1);
    scene.Advance(0.5s);
    EXPECT_NEAR(X(), 0, 0.1);
    scene.Advance(0.25s);
    EXPECT_NEAR(X(), 0.5, 0.2);
    // It starts over instead of ending, so nothing calls back.
    EXPECT_EQ(calls, 0);
}

TEST_F(Transitions, ADrivingCurveWritesOneAxisAndPingPongsOverItsFirstHalf) {
    target->SetLocalScale(Vector3(2));
    CustomAnimator::Play(
        host, TransitionLocalScale(target, CustomTransition::Axis::Y, Curve::Linear(0, 0, 2, 10), {}, Type::PingPong));
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        scene.Step();
        highest = std::max(highest, target->LocalScale().y);
    }
    // The curve rises to 10 at time 2, and there and back covers it up to time 1, where it stands
    // at 5.
    EXPECT_NEAR(highest, 5, 0.15);
    EXPECT_EQ(target->LocalScale().x, 2);
}

TEST_F(Transitions, EndSilentlyWithTheirTarget) {
    CustomAnimator::Play(host, Slide(), running);
    Destroy(target->GetObject());
    scene.Advance(2s);
    EXPECT_FALSE(running.Running());
    EXPECT_EQ(calls, 0);
}

}  // namespace
