/*
 * Exercises the reuse of scene objects and the effects built on it. A template's copies are handed
 * out by PoolManager, come back through Return and are parked under the holder, while TrashManager
 * takes copies without a pool and EffectManager spawns timed effects. Much of this finishes in a
 * later frame, so the tests step the scene before they look at parents and children.
 */
#include "engine/render/particle_system.h"
#include "shell/pools/effect_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/pools/trash_manager.h"
#include "shell_fixture.h"

namespace {

// The scene is declared first, because the members after it create objects in it; they are also
// destroyed before it. The constructor body runs last and hands the finished transforms to the
// three managers.
class PoolsTest : public testing::Test {
protected:
    PoolsTest() {
        PoolManager::Initialize(holder);
        TrashManager::Initialize(trash);
        EffectManager::Initialize(holder, holder);
    }

    // Builds an effect whose start and end events raise the fixture's counters, so several effects
    // add up in the same two numbers.
    Effect Counted(Template<SceneObject> object, float delay, float duration) {
        Effect effect{object, delay, duration};
        effect.events.onStart.Add(Action<>::Unowned([this] { ++starts; }));
        effect.events.onEnd.Add(Action<>::Unowned([this] { ++ends; }));
        return effect;
    }

    TestScene scene;
    Ref<Transform> holder = SceneObject::Create("holder")->GetTransform();
    Ref<Transform> trash = SceneObject::Create("trash")->GetTransform();
    Ref<Transform> elsewhere = SceneObject::Create("elsewhere")->GetTransform();
    Template<SceneObject> original = Assets::GetTemplate("effects/hit");
    int starts = 0;
    int ends = 0;
};

TEST_F(PoolsTest, AReturnedCopyIsParkedUnlessItIsHandedOutAgainInTheSameFrame) {
    const auto copy = PoolManager::Spawn(original, 3, 1, 0, true);
    EXPECT_EQ(PoolManager::GetPool(original)->InactiveCount(), 2);
    copy->GetTransform()->SetParent(elsewhere);

    PoolManager::Return(original, copy);
    // Returning a copy twice must count it once, or it could be handed out to two users: 2 waiting
    // plus 1 makes 3, not 4.
    PoolManager::Return(original, copy);
    EXPECT_EQ(PoolManager::GetPool(original)->InactiveCount(), 3);
    // Parking is put off until after this frame. Handing the copy out again in time cancels it, so
    // the copy keeps its new parent.
    EXPECT_EQ(PoolManager::Spawn(original), copy);
    scene.Step(2);
    EXPECT_EQ(copy->GetTransform()->Parent(), elsewhere);

    PoolManager::Return(original, copy);
    scene.Step(2);
    EXPECT_EQ(copy->GetTransform()->Parent(), holder);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(PoolsTest, NeverHandsOutADestroyedCopyOrNothing) {
    const auto copy = PoolManager::Spawn(original, 0, 0, 0, true);
    PoolManager::Return(original, copy);
    // The pool still knows this copy, so the next spawn has to notice that it is gone.
    Destroy(copy);
    const auto next = PoolManager::Spawn(original, 0, 0, 0, true);
    scene.Step();
    EXPECT_TRUE(next);
}

TEST_F(PoolsTest, ASoftCleanKeepsTheOldestAndAHardCleanNothing) {
    // Makes six copies and sets three as the number that a soft clean keeps.
    PoolManager::Validate(original, 6, 3);
    const auto copies = holder->Children();
    const auto handedOut = PoolManager::Spawn(original);
    // These 30 seconds are not enough for the soft clean to remove anything.
    scene.AdvancePaused(30s);
    PoolManager::CleanPools(false);
    EXPECT_EQ(PoolManager::GetPool(original)->ObjectCount(), 6);

    scene.Advance(21s);
    PoolManager::CleanPools(false);
    scene.Step();
    // Three oldest copies stay, and so does the one in use, which gives four children. The hard
    // clean below spares neither and removes the pool as well.
    EXPECT_THAT(holder->Children(), ElementsAre(copies[0], copies[1], copies[2], handedOut->GetTransform()));

    PoolManager::CleanPools(true);
    scene.Step();
    EXPECT_EQ(holder->ChildCount(), 0);
    EXPECT_FALSE(PoolManager::GetPool(original));
}

TEST_F(PoolsTest, ACopyWithoutAPoolGoesToTheTrash) {
    const auto stray = Instantiate(original);
    PoolManager::Return(original, stray);
    EXPECT_EQ(stray->GetTransform()->Parent(), trash);
    EXPECT_FALSE(stray->IsActive());
    EXPECT_EQ(scene.TakeWarnings().size(), 1);
}

TEST_F(PoolsTest, AnEffectWaitsAndLastsInGameTime) {
    EffectManager::Spawn(Counted(original, 1, 2), Vector3(1, 2, 3), true);
    scene.AdvancePaused(5s);
    EXPECT_EQ(starts, 0);
    // Delay and duration add up to 3 seconds: at 2.9 the effect still runs, at 3.1 it has ended.
    scene.Advance(2.9s);
    EXPECT_EQ(holder->Child(0)->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(ends, 0);
    scene.Advance(0.2s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(trash->ChildCount(), 1);
}

TEST_F(PoolsTest, AnEffectWithoutDurationEndsWithItsParticles) {
    EffectManager::Spawn(Counted(original, 0, 0), {}, false);
    const auto particles = holder->GetComponentInChildren<ParticleSystem>();
    // Without a duration the particles decide the end. The limit of 500 frames stops a system that
    // loops forever from hanging the test.
    for (int frame = 0; particles->IsAlive() && frame < 500; ++frame) {
        ASSERT_EQ(ends, 0);
        scene.Step();
    }
    scene.Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(PoolsTest, AnEffectThatIsInTheSceneIsMovedNotCopied) {
    const auto placed = Instantiate(original, Vector3(5, 0, 0), Quaternion(1, 0, 0, 0));
    EffectManager::Spawn(Counted(placed, 0, 1), elsewhere, false);
    EXPECT_THAT(elsewhere->Children(), ElementsAre(placed->GetTransform()));
    // The new parent must not shift the object: its world position stays at 5, 0, 0.
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(5, 0, 0));
}

TEST_F(PoolsTest, AnEffectEndsQuietlyWhenItsParentGoes) {
    const std::vector effects{Counted(original, 1, 1), Counted(original, 0, 1), Counted(original, 0, 0)};
    EffectManager::Spawn(effects, elsewhere, true);
    Destroy(elsewhere->GetObject());
    scene.Advance(3s);
    // Two of the three effects have no delay and start before the parent is destroyed. The delayed
    // one does not start, and none of them reports an end or leaves a copy behind.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(holder->ChildCount() + trash->ChildCount(), 0);
}

}  // namespace
