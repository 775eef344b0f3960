/*
 * Runs routines and background functions through a ProcessHandle and checks which callbacks follow
 * and in what order. Callbacks and routines append to one shared string, so a single comparison
 * covers both order and absence. Time moves only when a test steps or advances the scene, and
 * logged errors are collected from it. The later tests use the same fixture for parallel, delayed
 * and batched calls.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/text.h"
#include "foundation/processes/first_last_call_batcher.h"
#include "foundation/processes/process_manager.h"
#include "foundation/processes/routine_ext.h"
#include "support/test_scene.h"

namespace {

// The fixture is Tracked because callbacks are built from an owner and a function, and it serves
// as that owner.
class Processes : public testing::Test, public Tracked {
protected:
    // The text is copied into the callback, which may run long after the argument is gone.
    Action<> Note(std::string text) {
        return {this, [this, text] { notes += text; }};
    }

    // With 0 frames nothing is yielded, so the routine finishes in its first step. The text is
    // taken by value because the coroutine lives on after the caller's statement.
    Routine NoteAfter(int frames, std::string text) {
        for (int frame = 0; frame < frames; ++frame) co_yield Wait::NextFrame();
        notes += text;
    }

    // Makes the call from inside a running routine. The word "survived" is noted only if the
    // routine is still stepped a frame later, so its absence shows that the call ended the run.
    Routine CallAfter(int frames, std::function<void()> call) {
        co_yield NoteAfter(frames, "");
        call();
        co_yield NoteAfter(1, "survived ");
    }

    // Members are destroyed from last to first: the handle goes while the scene still exists, and
    // the notes outlast both.
    std::string notes;
    TestScene scene;
    Ref<ProcessManager> manager = scene.Add<ProcessManager>();
    ProcessHandle handle{"Test/Work"};
};

TEST_F(Processes, ARunThatEndsAtOnceCompletesInsideTheCall) {
    // OnStop comes before OnComplete, although it is passed after it.
    handle.Run(NoteAfter(0, "work "), Note("complete"), Note("stop "));
    EXPECT_EQ(notes, "work stop complete");
    EXPECT_FALSE(handle.Intialized());
}

TEST_F(Processes, ANewRunStopsTheLastUnlessItIsEmpty) {
    handle.Run(NoteAfter(2, "first "), Note("complete1 "), Note("stop1 "));
    // An empty set of routines is refused before the current run is touched, so the first run goes
    // on until the next call replaces it.
    EXPECT_THROW(handle.Run(Routines()), std::invalid_argument);
    EXPECT_TRUE(handle.Running());
    handle.Run(NoteAfter(2, "second "), Note("complete2"));
    scene.Step(4);
    EXPECT_EQ(notes, "stop1 second complete2");
}

TEST_F(Processes, ErrorsAreLoggedAndTheRunStillCompletes) {
    const auto fail = [] { throw std::runtime_error("boom"); };
    // The routines run side by side: "a" ends after 2 frames and "b" after 3, and completion waits
    // for the longest. The one that throws after a frame ends alone, and a throwing OnStop does
    // not hold back OnComplete.
    handle.Run(Routines(NoteAfter(3, "b "), CallAfter(1, fail), NoteAfter(2, "a ")), Note("complete"), {this, fail});
    scene.Step(5);
    EXPECT_EQ(notes, "a b complete");
    EXPECT_EQ(scene.TakeErrors(), (std::vector<std::string>{"[P] Test/Work coroutine threw an exception: boom",
                                                            "[P] Test/Work -> OnStop threw an exception: boom"}));
}

TEST_F(Processes, ARoutineMayKillOrRestartItsOwnRun) {
    handle.Run(CallAfter(1, [this] { handle.Kill(); }), Note("complete "), Note("killed "));
    scene.Step(4);
    // With 0 frames the restart happens while the outer Run is still in its call, with 1 it comes
    // from a later frame. In both cases the replaced run must not complete.
    for (const int frames : {0, 1}) {
        handle.Run(CallAfter(frames, [this] { handle.Run(NoteAfter(2, "again "), Note("done ")); }), Note("complete "));
        scene.Step(6);
    }
    EXPECT_EQ(notes, "killed again done again done ");
    EXPECT_EQ(manager->RoutineCount() + manager->DeadProcessCount(), 0);
}

TEST_F(Processes, ARunStartedFromOnStopKeepsItsEntryAndCallbacks) {
    // This starts the next run between the first run's OnStop and OnComplete. The first must still
    // complete, and its clean-up must not take away the new run's entry or callbacks.
    const auto startNext = [this] {
        handle.Run([] { return 2; }, Action<int>(this, [this](int n) { notes += ToText(n); }), Note("stop "));
    };
    handle.Run([] {}, Note("first "), {this, startNext});
    scene.Step();
    EXPECT_TRUE(handle.Running());
    EXPECT_TRUE(handle.Intialized());
    scene.Step(2);
    EXPECT_EQ(notes, "first stop 2");
    EXPECT_FALSE(handle.Intialized());
}

TEST_F(Processes, KillingBackgroundWorkCancelsItAndWaits) {
    bool returned = false;
    handle.Run(
        [&](CancellationToken token) {
            while (!token.Cancelled()) std::this_thread::yield();
            returned = true;
        },
        Note("complete"), Note("stop"));
    // Kill comes back only once the worker has seen the token and left, so the worker no longer
    // uses the captured local when the test reads it.
    handle.Kill();
    EXPECT_TRUE(returned);
    scene.Step(2);
    EXPECT_EQ(notes, "stop");
}

// Unlike a throwing routine, a throwing function stops its run without OnComplete.
TEST_F(Processes, FailedBackgroundWorkStopsWithoutCompleting) {
    handle.Run([] { throw std::runtime_error("boom"); }, Note("complete"), Note("stop"));
    scene.Step(2);
    EXPECT_EQ(notes, "stop");
    EXPECT_EQ(scene.TakeErrors(), std::vector<std::string>{"[P] Test/Work action threw an exception: boom"});
}

TEST_F(Processes, AHandleMayDieDuringItsRunEvenFromInside) {
    for (const int frames : {0, 1}) {
        auto doomed = std::make_unique<ProcessHandle>("Test/Doomed");
        // The handle is captured by reference and destroyed by its own routine, with 0 frames even
        // inside its Run call. Neither callback is noted then, and the manager keeps no entry.
        doomed->Run(CallAfter(frames, [&] { doomed.reset(); }), Note("complete"), Note("stop"));
        scene.Step(4);
    }
    EXPECT_EQ(notes, "");
    EXPECT_EQ(manager->RoutineCount() + manager->DeadProcessCount(), 0);
}

TEST_F(Processes, TheManagersEndStopsEveryRun) {
    ProcessHandle namesake{"Test/Work"};
    // The OnStop starts another run while the manager is ending. That run is stopped as well,
    // which notes "a ", and never completes. The second handle has the same name, yet its run is
    // stopped on its own.
    handle.Run(NoteAfter(5, "late"), {}, {this, [this] { handle.Run([] {}, Note("late"), Note("a ")); }});
    namesake.Run(NoteAfter(5, "late"), {}, Note("b"));
    DestroyNow(manager->GetObject());
    scene.Step(8);
    EXPECT_EQ(notes, "a b");
    EXPECT_FALSE(handle.Running());
}

TEST_F(Processes, ParallelStepsBothAndRefusesTimedWaits) {
    const auto tracker =
        RoutineExt::StartTrackableRoutine(manager, RoutineExt::Parallel(NoteAfter(2, "b"), NoteAfter(1, "a")));
    scene.Step(2);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(tracker->CurrentState, TrackableRoutine::State::Started);
    scene.Step(2);
    EXPECT_EQ(tracker->CurrentState, TrackableRoutine::State::Ended);

    // A wait in seconds cannot be shared between routines stepped together. The refusal comes at
    // the first step, not when the pair is built.
    Routine timed = RoutineExt::Parallel(NoteAfter(1, ""), RoutineExt::DelayedAction({}, 1));
    EXPECT_THROW(timed.Step(), std::logic_error);
}

TEST_F(Processes, DelaysFollowGameOrRealTime) {
    RoutineExt::StartDelayed(manager, Note("game"), 0.5f);
    RoutineExt::StartDelayed(manager, Note("real "), 0.5f, true);
    RoutineExt::StartAfterFrames(manager, Note("frame "), 1);
    RoutineExt::StartDelayed(manager, Note("now "), 0);
    // Game time stands still here, yet the real-time and frame delays go on, and a delay of 0
    // comes first although it was started last.
    scene.AdvancePaused(1s);
    EXPECT_EQ(notes, "now frame real ");
    scene.Advance(0.6s);
    EXPECT_EQ(notes, "now frame real game");
}

TEST_F(Processes, TheBatcherRunsTheFirstAndLastCallOfABurst) {
    FirstLastCallBatcher batcher(1);
    // The first call runs at once and opens the interval. "b" at 0.3 s and "c" at 0.6 s are held,
    // and "c" replaces "b". The loop ends at 0.9 s, so nothing more has run.
    for (const char* call : {"a", "b", "c"}) {
        batcher.BatchExecute(Note(call));
        scene.Advance(0.3s);
        batcher.OnUpdate();
    }
    EXPECT_EQ(notes, "a");
    // At 1.1 s the interval counted from the first call is over and "c" runs. Counted from the
    // last call it would have to wait until 1.6 s.
    scene.Advance(0.2s);
    batcher.OnUpdate();
    batcher.BatchExecute(Note("d"));
    EXPECT_EQ(notes, "acd");
}

}  // namespace
