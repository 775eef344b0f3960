/*
 * Checks the order and timing of a frame: hooks, routines, tweens, destruction, resting components
 * and hook order. The components write to static journals as their hooks run, and the tests step
 * the scene and compare the journal with the expected order. The journals are shared by all
 * instances and outlive them, so a test clears them before the frames that it looks at.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "support/test_scene.h"

namespace {

/// Notes each hook of the frame that it takes part in.
class Stage : public Component {
public:
    // Static, so that the note made in Teardown can still be read once the component is gone.
    static inline std::string journal;

    // Takes its arguments by value: the suspended routine keeps its own copies, while a reference
    // to a temporary would dangle after the first yield.
    Routine Each(Wait wait, std::string word) {
        while (true) {
            co_yield wait;
            Note(word);
        }
    }
    // The token is held by reference and must outlive the routine. The guard is a copy that lives
    // in the routine's frame, so its use count tells when that frame is freed.
    Routine StopsItself(RoutineToken& self, std::shared_ptr<int> guard) {
        Note("begun");
        // Gives the caller time to store the token before the routine uses it.
        co_yield Wait::NextFrame();
        self.Stop();
        Note("stopped");
        co_yield Wait::NextFrame();
        Note("resumed");
    }
    void Note(const std::string& word) { journal += (journal.empty() ? "" : " ") + word; }

    int physicsSteps = 0;

private:
    void OnPhysicsStep() override {
        ++physicsSteps;
        Note("physics");
    }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void Teardown() override { Note("teardown"); }
};

TEST(Frame, RunsItsStepsInOrderAndDestroysLast) {
    TestScene scene;
    auto stage = scene.Add<Stage>();
    // Takes the object through its first frame, so that the journal below covers an ordinary one.
    scene.Step();
    // Started before the other routine, yet noted after it: the kind of wait decides the place,
    // not the order of starting.
    stage->StartRoutine(stage->Each(Wait::EndOfFrame(), "end"));
    stage->StartRoutine(stage->Each(Wait::NextFrame(), "routine"));
    Tween::Number(0, 1, 10, {stage, [&](float) { stage->Note("tween"); }});
    // Destroying takes effect at the end of the frame, so the object still takes part in every
    // step before its teardown.
    Destroy(stage->GetObject());
    Stage::journal.clear();
    scene.Step();
    EXPECT_EQ(Stage::journal, "physics frame routine late tween end teardown");
}

TEST(Frame, TimeScaleZeroStopsPhysicsAndGameTimeOnlyAndTheStepMayChange) {
    TestScene scene;
    auto stage = scene.Add<Stage>();
    scene.Advance(1s);
    // About 50 steps in a second means a fixed step of 0.02 seconds; the step of 0.01 set below
    // makes it 100.
    EXPECT_NEAR(stage->physicsSteps, 50, 1);

    const float now = Time::Now();
    const float unscaled = Time::Unscaled();
    scene.AdvancePaused(1s);
    EXPECT_NEAR(stage->physicsSteps, 50, 1);
    // Compared exactly, as paused game time must not move at all, while the unscaled clock goes on
    // for about a second.
    EXPECT_EQ(Time::Now(), now);
    EXPECT_NEAR(Time::Unscaled() - unscaled, 1, 0.05);

    Time::SetFixedDelta(0.01f);
    stage->physicsSteps = 0;
    scene.Advance(1s);
    EXPECT_NEAR(stage->physicsSteps, 100, 2);
}

TEST(Frame, ARoutineThatStopsItselfEndsAtOnceAndIsFreed) {
    TestScene scene;
    auto stage = scene.Add<Stage>();
    const auto guard = std::make_shared<int>();
    Stage::journal.clear();
    RoutineToken token;
    token = stage->StartRoutine(stage->StopsItself(token, guard));
    ASSERT_TRUE(token.Running());
    // Enough steps to reach the stop and then a resumption, if one wrongly came.
    scene.Step(3);
    EXPECT_FALSE(token.Running());
    // Only the test's own pointer is left, so the routine's frame and its copy are gone.
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_EQ(Stage::journal.find("resumed"), std::string::npos) << Stage::journal;
    EXPECT_NE(Stage::journal.find("begun"), std::string::npos);
}

/// Notes its name in each frame hook, and runs what a test hangs on it.
class Sleeper : public Component {
public:
    static inline std::string journal;
    // Runs after the name is noted, so what it does to other components shows later in the same
    // pass.
    std::function<void()> then;

private:
    void OnFrame() override {
        journal += GetObject()->Name();
        if (then) then();
    }
};

TEST(Frame, ARestingComponentIsPassedOverInItsPlaceUntilItWakes) {
    TestScene scene;
    const auto add = [](const char* name) { return SceneObject::Create(name)->AddComponent<Sleeper>(); };
    const Ref<Sleeper> first = add("A");
    const Ref<Sleeper> resting = add("R");
    add("C");
    const auto frame = [&] {
        Sleeper::journal.clear();
        scene.Step();
        return Sleeper::journal;
    };
    EXPECT_EQ(frame(), "ARC");
    SceneGraph::RestFrom(*resting, Component::Hook::Frame);
    EXPECT_EQ(frame(), "AC");
    EXPECT_EQ(frame(), "AC");

    // Woken by one that comes before it, it runs in the same frame and in its own place.
    first->then = [&] { SceneGraph::WakeFor(*resting, Component::Hook::Frame); };
    EXPECT_EQ(frame(), "ARC");
    // Otherwise A would wake R again in each frame and undo the rest that follows.
    first->then = nullptr;

    // Another component of its object that comes on wakes it, and so does its own deactivation.
    SceneGraph::RestFrom(*resting, Component::Hook::Frame);
    EXPECT_EQ(frame(), "AC");
    // Stage notes its hooks in a journal of its own, so the expected letters do not change.
    resting->GetObject()->AddComponent<Stage>();
    EXPECT_EQ(frame(), "ARC");
    SceneGraph::RestFrom(*resting, Component::Hook::Frame);
    resting->GetObject()->SetActive(false);
    resting->GetObject()->SetActive(true);
    EXPECT_EQ(frame(), "ARC");

    // A resting component that is destroyed goes, and the others keep their order.
    SceneGraph::RestFrom(*resting, Component::Hook::Frame);
    Destroy(resting->GetObject());
    EXPECT_EQ(frame(), "AC");
    add("D");
    EXPECT_EQ(frame(), "ACD");
}

/// A sleeper that comes before the others in each pass.
class EarlySleeper : public Sleeper {
    // A lower order goes first, so this one runs ahead of sleepers that were created before it.
    int HookOrder() const override { return -1; }
};

TEST(Frame, AComponentRestsAndWakesInItsPlaceAfterThePassMovedItsMembers) {
    TestScene scene;
    const auto add = [](const char* name) { return SceneObject::Create(name)->AddComponent<Sleeper>(); };
    const auto frame = [&] {
        Sleeper::journal.clear();
        scene.Step();
        return Sleeper::journal;
    };
    const Ref<Sleeper> a = add("A");
    const Ref<Sleeper> b = add("B");
    const Ref<Sleeper> c = add("C");
    EXPECT_EQ(frame(), "ABC");

    // One that comes first moves the others on by one place.
    SceneObject::Create("E")->AddComponent<EarlySleeper>();
    EXPECT_EQ(frame(), "EABC");
    SceneGraph::RestFrom(*c, Component::Hook::Frame);
    EXPECT_EQ(frame(), "EAB");

    // One that leaves moves those after it back.
    b->GetObject()->SetActive(false);
    EXPECT_EQ(frame(), "EA");
    // C was third, became fourth when E came and third again when B left. Waking it must find it
    // at its present place, not at the one it had when it began to rest.
    SceneGraph::WakeFor(*c, Component::Hook::Frame);
    SceneGraph::RestFrom(*a, Component::Hook::Frame);
    EXPECT_EQ(frame(), "EC");
    SceneGraph::WakeFor(*a, Component::Hook::Frame);
    EXPECT_EQ(frame(), "EAC");
}

/// Notes its number as it is activated and in each frame, in the hook order that it is given.
class Ordered : public Component {
public:
    static inline std::vector<int> activated;
    static inline std::vector<int> framed;

    int number = 0;
    // Must be set before the object is activated, as that already goes by it.
    int order = 0;

private:
    int HookOrder() const override { return order; }
    void OnActivated() override { activated.push_back(number); }
    void OnFrame() override { framed.push_back(number); }
};

TEST(Frame, ComponentsThatComeOnTogetherGoByHookOrderAndThenByTreeOrder) {
    // The first case has equal orders only and so tests tree order alone.
    const std::vector<std::vector<int>> cases{
        {0, 0, 0},
        {2, 0, -1, 0, 2, -1, 0, 5, -3, 0},
        // More orders than a level uses, some of them repeated.
        {7, -2, 15, 3, 0, 11, -9, 4, 18, 1, 9, -5, 14, 6, 2, 12, -1, 17, 8, 13, 5, 10, 16, -7, 3, 0, 11, -9, 19, 20},
    };
    for (const std::vector<int>& orders : cases) {
        TestScene scene;
        Ordered::activated.clear();
        Ordered::framed.clear();
        const Ref<SceneObject> root = SceneObject::Create("root");
        // Keeps the members inactive while they get their numbers and orders, so that they all
        // come on together below.
        root->SetActive(false);
        std::vector<std::pair<int, int>> expected;
        for (int number = 0; number < static_cast<int>(orders.size()); ++number) {
            const Ref<Ordered> member = SceneObject::Create("member", root->GetTransform())->AddComponent<Ordered>();
            member->number = number;
            member->order = orders[number];
            expected.emplace_back(orders[number], number);
        }
        // The stable sort keeps tree order among equal orders. The second case gives 8, 2, 5, 1,
        // 3, 6, 9, 0, 4, 7.
        std::ranges::stable_sort(expected, {}, &std::pair<int, int>::first);
        std::vector<int> numbers;
        for (const auto& [order, number] : expected) numbers.push_back(number);

        // Activates all members in one go; the step after it runs their first frame, which must
        // follow the same order.
        root->SetActive(true);
        scene.Step();
        EXPECT_EQ(Ordered::activated, numbers) << orders.size() << " members";
        EXPECT_EQ(Ordered::framed, numbers) << orders.size() << " members";
    }
}

}  // namespace
