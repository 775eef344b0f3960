/*
 * Runs coroutines on scene objects and work on other threads against a test scene, and checks when
 * they resume, when they are dropped and where their errors go. The Host component supplies the
 * coroutines and a counter that records how far they got. Time passes only when a test steps or
 * advances the scene. An Action is bound to an owner, so many tests destroy an owner and then see
 * that nothing more happens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/task.h"
#include "support/test_scene.h"

namespace {

class Host : public Component {
public:
    Routine Tick(Wait wait) {
        while (true) {
            ++ticks;
            co_yield wait;
        }
    }
    /// The guard shows when the routine's frame is freed.
    Routine Do(Action<> deed, std::shared_ptr<int> guard = {}) {
        deed();
        ++ticks;
        co_yield Wait::NextFrame();
        ++ticks;
    }
    Routine After(Wait wait, Action<> deed) {
        co_yield wait;
        deed();
    }

    int ticks = 0;
};

// The first run happens inside StartRoutine and gives 1 tick. One second at 0.1 s adds 10 and at
// 50 physics steps adds 50; the paused second adds 10 more to the unscaled clock alone, hence 11,
// 21 and 51.
TEST(Routine, AWaitIsArmedAnewAndFollowsItsOwnClock) {
    TestScene scene;
    auto scaled = scene.Add<Host>();
    auto real = scene.Add<Host>();
    auto physics = scene.Add<Host>();
    scaled->StartRoutine(scaled->Tick(Wait::Seconds(0.1f)));
    real->StartRoutine(real->Tick(Wait::UnscaledSeconds(0.1f)));
    physics->StartRoutine(physics->Tick(Wait::PhysicsStep()));
    scene.Advance(1s);
    scene.AdvancePaused(1s);
    EXPECT_EQ(std::tuple(scaled->ticks, real->ticks, physics->ticks), std::tuple(11, 21, 51));
}

TEST(Routine, MayStopItsHostMidStepAndIsFreedAfterwards) {
    TestScene scene;
    auto host = scene.Add<Host>();
    const auto guard = std::make_shared<int>();
    const RoutineToken token = host->StartRoutine(host->Do({host, [&] { host->SetActive(false); }}, guard));
    EXPECT_FALSE(token);
    // The routine's frame holds its own copy of the guard, so a count of 1 means that the frame is
    // already freed when StartRoutine returns.
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_FALSE(host->StartRoutine(host->Do({})));
    host->SetActive(true);
    scene.Step(2);
    EXPECT_EQ(host->ticks, 1);
}

TEST(Routine, IsNotResumedOnceItsOwnObjectIsGone) {
    TestScene scene;
    auto host = scene.Add<Host>();
    auto owner = scene.Add<Host>();
    // The condition reads the owner through a raw pointer, so it must not be polled after the
    // owner is destroyed. The deed belongs to the host, which lives on, so only the owner's end
    // can stop this routine.
    const Wait ticked = Wait::Until([raw = owner.Get()] { return raw->ticks > 0; });
    const RoutineToken token = host->StartRoutine(owner->After(ticked, {host, [] { FAIL(); }}));
    DestroyNow(owner);
    scene.Step(2);
    EXPECT_FALSE(token.Running());
}

TEST(Routine, AFailedNestedRoutineDoesNotHangItsParent) {
    TestScene scene;
    auto host = scene.Add<Host>();
    const Action<> fail{host, [] { throw std::runtime_error("broken"); }};
    // The inner routine serves as the outer one's wait. Its exception is logged once and ends that
    // wait, so the outer deed still runs in the same step.
    host->StartRoutine(host->After(host->After(Wait::NextFrame(), fail), {host, [&] { ++host->ticks; }}));
    scene.Step();
    EXPECT_EQ(host->ticks, 1);
    EXPECT_EQ(scene.TakeErrors().size(), 1);
}

TEST(Routine, CanBeSteppedByHandShowingItsWaitAndRethrowingItsError) {
    TestScene scene;
    auto host = scene.Add<Host>();
    Routine routine = host->After(Wait::Seconds(2), {host, [] { throw std::runtime_error("broken"); }});
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(routine.Current().GetKind(), Wait::Kind::Seconds);
    EXPECT_EQ(routine.Current().Duration(), 2);
    // Stepping by hand ignores the two seconds: the second step goes straight on to the deed, and
    // its exception reaches the caller.
    EXPECT_THROW(routine.Step(), std::runtime_error);
    EXPECT_FALSE(routine.Step());

    Routine orphan = host->Tick(Wait::NextFrame());
    ASSERT_TRUE(orphan.Step());
    DestroyNow(host);
    EXPECT_FALSE(orphan.Step()) << "its object is gone";
}

TEST(Task, ContinuesOnTheNextFrameEvenAfterAJoinOrAFailure) {
    TestScene scene;
    auto host = scene.Add<Host>();
    const Task endless = Task::Run([](CancellationToken token) {
        while (!token.Cancelled()) {
        }
    });
    const Task failing = Task::Run([](CancellationToken) { throw std::runtime_error("broken"); });
    endless.Then({host, [&] { ++host->ticks; }});
    host->StartRoutine(host->After(failing, {host, [&] { ++host->ticks; }}));
    endless.Cancel();
    // Join blocks until the loop ends, so Cancel has to come first. The count is still 0
    // afterwards because continuations wait for the scene's step.
    endless.Join();
    EXPECT_EQ(host->ticks, 0);
    scene.Step();
    EXPECT_EQ(host->ticks, 2);
    EXPECT_EQ(failing.Error(), "broken");
}

TEST(Task, SkipsAContinuationWhoseOwnerIsGone) {
    TestScene scene;
    auto host = scene.Add<Host>();
    std::atomic<bool> release = false;
    const Task held = Task::Run([&](CancellationToken) {
        while (!release) std::this_thread::yield();
    });
    held.Then({host, [] { FAIL() << "its owner is gone"; }});
    host->StartRoutine(host->After(held, {host, [] { FAIL() << "its host is gone"; }}));
    DestroyNow(host->GetObject());
    // Both continuations are registered and their owner destroyed while the task still spins.
    // Without this release, Join would never return.
    release = true;
    held.Join();
    scene.Step(2);
}

}  // namespace
