/*
 * Steps tweens through a test scene by chosen times and checks the values and callbacks they
 * leave. `Note` makes callbacks that append a word to the fixture's `log`, so comparing one string
 * shows which callbacks ran, how often and in what order. Most moves use linear easing, which lets
 * the expected positions be worked out by hand.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/test_scene.h"

namespace {

class TweenTest : public testing::Test {
protected:
    Action<> Note(std::string word) {
        // The word is captured by value because the parameter is gone when the tween calls back,
        // while `log` is reached through the fixture, which must still exist then.
        return Action<>::Unowned([this, word] { log += word + " "; });
    }
    float X() const { return target->LocalPosition().x; }

    TestScene scene;
    Ref<Transform> target = SceneObject::Create("target")->GetTransform();
    std::string log;
};

TEST(Ease, EachHasItsShapeAndNoJumps) {
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4f);
    for (const Ease ease : EnumValues<Ease>()) {
        // A jump is the very shape of Step, so the limit cannot hold for it.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << i;
        }
    }
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueFoundThen) {
    const Tween move = Tween::LocalMove(target, {10, 0, 0}, 1)
                           .SetEase(Ease::Linear)
                           .SetDelay(1)
                           .OnStart(Note("start"))
                           .OnComplete(Note("complete"))
                           .OnKill(Note("kill"));
    scene.Advance(0.5s);
    target->SetLocalPosition({6, 0, 0});
    scene.AdvancePaused(5s);
    // The remaining 0.5 s of delay pass first, then half of the move from 6 to 10 gives 8.
    // Starting from 0 would give 5, and the paused 5 s count for nothing.
    scene.Advance(1s);
    EXPECT_NEAR(X(), 8, 0.01f);
    scene.Advance(0.5s);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(log, "start complete kill ");
    EXPECT_FALSE(move.Active());
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    Tween::Scale(target, 2, 1).SetUnscaled().OnComplete(Note("complete")).OnKill(Note("kill"));
    scene.AdvancePaused(0.5s);
    EXPECT_GT(target->LocalScale().x, 1.5f);
    DestroyNow(target->GetObject());
    scene.Advance(1s);
    EXPECT_EQ(log, "kill ");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderInEveryLoop) {
    Tween::Sequence(target.Get())
        .Append(Tween::LocalMove(target, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Scale(target, 3, 0.5f))
        .AppendCallback(Note("arrived"))
        .Append(Tween::LocalMove(target, {2, 0, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete(Note("done"));
    scene.Advance(1.5s);
    EXPECT_NEAR(X(), 3, 0.01f);
    EXPECT_EQ(target->LocalScale(), Vector3(3));
    // At 2.5 s the second loop is halfway through its first move. It starts from 0 again and gives
    // 2; going on from the first loop's end would give 3.
    scene.Advance(1s);
    EXPECT_NEAR(X(), 2, 0.01f);
    scene.Advance(2s);
    EXPECT_EQ(log, "arrived arrived done ");
}

TEST_F(TweenTest, GoesBackAndForthUntilKilled) {
    const Tween swing = Tween::LocalMove(target, {1, 0, 0}, 1)
                            .SetEase(Ease::Linear)
                            .SetLoops(Tween::FOREVER, Tween::Loop::BackAndForth);
    // Three passes end at 1, and 0.2 s of the way back leave 0.8.
    scene.Advance(3.2s);
    EXPECT_NEAR(X(), 0.8f, 0.01f);
    swing.Kill();
    scene.Advance(0.5s);
    EXPECT_NEAR(X(), 0.8f, 0.01f);
}

TEST_F(TweenTest, ACompletedPunchLeavesNoTrace) {
    const Tween punch = Tween::PunchScale(target, Vector3(0.5f), 0.4f).OnComplete(Note("complete"));
    scene.Advance(0.1s);
    EXPECT_NEAR(target->LocalScale().x, 1.5f, 0.01f);
    punch.Complete();
    // Completing a finished tween must not log a second time.
    punch.Complete();
    EXPECT_EQ(target->LocalScale(), Vec3::ONE);
    EXPECT_EQ(log, "complete ");
}

}  // namespace
