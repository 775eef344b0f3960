/*
 * Builds small trees of objects from text, puts them through activation, steps, events, cloning,
 * scene loads and destruction, and compares the outcome with expected values. Order is checked
 * through the probes' shared journal: taking it also empties it, so an expected journal covers
 * just the hooks since the take before. Tally and Gauge are records held by the components Ledger
 * and Meter, whose Describe methods give the fields that reading, writing and cloning go through.
 * Destroy and Scenes::Load only ask for a change, so the tests call Step before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/content.h"
#include "engine/data/data_node.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/test_scene.h"

/// A probe whose hooks come before those of plain probes.
class EarlyProbe : public Probe {
protected:
    int HookOrder() const override { return -10; }
};
REGISTER_COMPONENT(EarlyProbe);

/// Records within records within a list, with fields of the holder before and after them.
struct Tally {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("marks", marks);
        fields.Optional("who", who);
        fields("count", count);
    }

    std::string name;
    std::vector<Tally> marks;
    Ref<Probe> who;
    int count = 0;
};

class Ledger : public Component {
public:
    void Describe(Fields& fields) override {
        fields("before", before);
        fields("tallies", tallies);
        // Inspected, not cloned: the clone test sets 9 on the original and expects 0 on the clone.
        fields.Inspect("seen", seen);
        fields.Optional("owner", owner);
        fields("after", after);
    }

    int before = 0;
    std::vector<Tally> tallies;
    int seen = 0;
    Ref<Probe> owner;
    std::string after;
};
REGISTER_COMPONENT(Ledger);

/// A record of plain values that its holder lists among its own fields.
struct Gauge {
    void Describe(Fields& fields) {
        fields("low", low);
        fields("high", high);
        fields("marks", marks);
    }

    int low = 0;
    float high = 1;
    // Since the default is not empty, reading [4, 5] has to replace it; appending would leave 7,
    // 4, 5.
    std::vector<int> marks{7};
};

class Meter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("first", first);
        // Lists low, high and marks as if they were Meter's own, between first and owner, so a
        // document writes them flat, with no gauge key.
        fields.Values(gauge);
        fields.Optional("owner", owner);
        fields("last", last);
    }

    int first = 0;
    Gauge gauge;
    Ref<Probe> owner;
    std::string last;
};
REGISTER_COMPONENT(Meter);

namespace {

class Lifetimes : public testing::Test {
protected:
    // The journal is static and outlives a test, so whatever the previous test left must go before
    // the first comparison.
    void SetUp() override { Probe::TakeJournal(); }
    Ref<Probe> At(Ref<SceneObject> root, std::string_view name) { return root->Find(name)->GetComponent<Probe>(); }

    TestScene scene;
};

TEST_F(Lifetimes, HooksComeInOrderAndOnlyOnceTheObjectIsActive) {
    auto root = scene.Build("{name: a, Probe: , children: [{name: b, Probe: }, {name: c, Probe: , active: false}]}");
    // Both created hooks come before the first on. Object c is inactive, so its probe gets
    // neither.
    EXPECT_EQ(Probe::TakeJournal(), "a.created b.created a.on b.on");
    scene.Step(2);
    EXPECT_EQ(Probe::TakeJournal(), "a.started b.started");

    Destroy(root);
    // Asking twice must not run the hooks twice. Until the next step the objects stay valid and
    // are only marked, children included.
    Destroy(root);
    EXPECT_TRUE(root && At(root, "b")->AwaitingDestruction());
    const Ref<Probe> child = At(root, "c");
    scene.Step();
    // There is no entry for c: its probe was never created, so it has nothing to tear down, though
    // its object goes with the rest.
    EXPECT_EQ(Probe::TakeJournal(), "a.off b.off a.teardown b.teardown");
    EXPECT_FALSE(root || child);
    EXPECT_THROW(child->Count(1), std::runtime_error);
}

TEST_F(Lifetimes, ActivationSurvivesHooksThatSwitchAndMoveObjects) {
    auto root = scene.Build("{name: r, active: false, children: [{name: a, Probe: }, {name: b, Probe: }]}");
    const Ref<Probe> a = At(root, "a");
    const Ref<Probe> b = At(root, "b");
    // Switches the tree off while it is still being switched on: b has been created by then but
    // not activated, so it notes neither on nor off.
    a->whenActivated = {a, [&] { root->SetActive(false); }};
    root->SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "a.created b.created a.on a.off");

    a->whenActivated = {};
    root->SetActive(true);
    // Runs while root is being destroyed and takes b out of the doomed tree, so b outlives it and
    // stays active without a parent.
    a->whenDeactivated = {a, [&] { b->GetTransform()->SetParent(nullptr); }};
    DestroyNow(root);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b && b->ActiveAndEnabled());
}

TEST_F(Lifetimes, WhatATeardownHookBringsIntoADoomedTreeIsTornDownAndDestroyedWithIt) {
    auto root = scene.Build("{name: r, children: [{name: a, Probe: }]}");
    auto stray = scene.Build("{name: stray, Probe: , children: [{name: under, Probe: }]}");
    const Ref<Probe> a = At(root, "a");
    const Ref<Probe> under = At(stray, "under");
    Ref<Probe> added;
    a->whenTornDown = {a, [&] {
                           stray->GetTransform()->SetParent(root->GetTransform());
                           added = root->AddComponent<Probe>();
                       }};
    Probe::TakeJournal();
    DestroyNow(root);
    // The stray tree goes through its own off and teardown after a. The probe added to r leaves no
    // note, not even a teardown, yet it is destroyed with the tree.
    EXPECT_EQ(Probe::TakeJournal(), "a.off a.teardown stray.off under.off stray.teardown under.teardown");
    EXPECT_FALSE(root || a || stray || under || added);
}

TEST_F(Lifetimes, AListenerMayDestroyTheRaiserAndChangeTheList) {
    auto raiser = scene.Add<Probe>();
    auto kept = scene.Add<Probe>();
    auto doomed = scene.Add<Probe>();
    raiser->onPing.Add(kept, &Probe::Count);
    raiser->onPing.Add(kept, [&] {
        raiser->onPing.Remove(kept, &Probe::Count);
        DestroyNow(doomed);
        DestroyNow(raiser->GetObject());
    });
    raiser->onPing.Add(doomed, [] { FAIL() << "its owner is gone"; });
    raiser->onPing.Add(kept, &Probe::Count);
    // The raise works through the listeners it began with: the first Count adds 3, the lambda
    // removes both Counts and destroys the raiser, the doomed listener is skipped for its dead
    // owner, and the last Count still adds 3, which makes 6.
    raiser->onPing.Raise(3);
    EXPECT_EQ(kept->total, 6);
}

TEST_F(Lifetimes, RemovalTakesAllCopiesAndLeavesWiredListeners) {
    auto probe = scene.Build<Probe>("Probe: {onPing: [self.Count(100)]}");
    probe->onPing.Add(probe, &Probe::Count);
    probe->onPing.Add(probe, &Probe::Count);
    probe->onPing.Remove(probe, &Probe::Count);
    // Only the wired listener is left, and its written argument stands in place of the raised 1:
    // 100 now and 100 after RemoveAll, 200 in all.
    probe->onPing.Raise(1);
    probe->onPing.RemoveAll();
    probe->onPing.Raise(1);
    EXPECT_EQ(probe->total, 200);
}

TEST_F(Lifetimes, ACloneRemapsInnerReferencesAndWiresAndKeepsOuterOnes) {
    auto root = scene.Build(R"(
children:
  - {name: outside, Probe: }
  - name: part
    Probe: {other: inner, onPing: [inner.Count, outside.Count(10), inner.SetActive(false)]}
    children: [{name: inner, Probe: {other: outside}}]
  - {name: pointer, Probe: {other: inner}})");
    const Ref<Probe> clone = Instantiate(At(root, "part"));
    // A later clone of another tree keeps its reference to an object that the first clone copied.
    EXPECT_EQ(Instantiate(At(root, "pointer"))->other, At(root, "inner"));
    // Through the clone's wires its own inner counts 2 and is switched off, while outside, which
    // was not copied, counts its written 10. The original inner stays at 0.
    clone->onPing.Raise(2);
    EXPECT_NE(clone->other, At(root, "inner"));
    EXPECT_EQ(clone->other->total, 2);
    EXPECT_FALSE(clone->other->IsActive());
    EXPECT_EQ(clone->other->other, At(root, "outside"));
    EXPECT_EQ(At(root, "outside")->total, 10);
    EXPECT_EQ(At(root, "inner")->total, 0);

    const auto targets = clone->onPing.WiredTargets();
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0].object, clone->other->GetObject());
    EXPECT_EQ(targets[1].object, root->Find("outside"));
    EXPECT_EQ(targets[1].method + " " + targets[2].method, "Count SetActive");
}

TEST_F(Lifetimes, ACloneCopiesRecordsWithinRecordsFieldByField) {
    auto root = scene.Build(R"(
children:
  - {name: outside, Probe: }
  - name: book
    Ledger:
      before: 3
      tallies:
        - {name: a, who: inner, count: 1, marks: [{name: a1, count: 11, marks: [{name: a11, count: 111}]}, {name: a2}]}
        - {name: b, who: outside, count: 2}
      owner: inner
      after: end
    children: [{name: inner, Probe: }])");
    const Ref<Ledger> original = root->Find("book")->GetComponent<Ledger>();
    original->seen = 9;
    const Ref<Ledger> clone = Instantiate(original);
    const Ref<Probe> inner = clone->GetObject()->Find("inner")->GetComponent<Probe>();

    EXPECT_EQ(clone->before, 3);
    EXPECT_EQ(clone->after, "end");
    EXPECT_EQ(clone->seen, 0);
    EXPECT_EQ(clone->owner, inner);
    ASSERT_EQ(clone->tallies.size(), 2);
    const Tally& a = clone->tallies[0];
    EXPECT_EQ(a.name + " " + std::to_string(a.count), "a 1");
    EXPECT_EQ(a.who, inner);
    ASSERT_EQ(a.marks.size(), 2);
    EXPECT_EQ(a.marks[0].name + " " + std::to_string(a.marks[0].count), "a1 11");
    ASSERT_EQ(a.marks[0].marks.size(), 1);
    EXPECT_EQ(a.marks[0].marks[0].name + " " + std::to_string(a.marks[0].marks[0].count), "a11 111");
    EXPECT_EQ(a.marks[1].name, "a2");
    EXPECT_EQ(clone->tallies[1].name + " " + std::to_string(clone->tallies[1].count), "b 2");
    EXPECT_EQ(clone->tallies[1].who, At(root, "outside"));
}

TEST_F(Lifetimes, ARecordOfValuesIsListedAsItsHoldersFieldsAndClonedWhole) {
    auto root = scene.Build(R"(
children:
  - {name: outside, Probe: }
  - name: dial
    Meter: {first: 1, low: 2, high: 3.5, marks: [4, 5], owner: inner, last: end}
    children: [{name: inner, Probe: }])");
    const Ref<Meter> original = root->Find("dial")->GetComponent<Meter>();
    std::string names;
    for (const Field& field : ListFields(*original)) names += std::string(field.name) + " ";
    EXPECT_EQ(names, "first low high marks owner last ");
    EXPECT_EQ(WriteJson(WriteRecord(*original)),
              R"({"first":1,"low":2,"high":3.5,"marks":[4,5],"owner":"inner","last":"end"})");

    const Ref<Meter> clone = Instantiate(original);
    // References are written by name, so both texts say inner although the owners differ; the last
    // check of this test compares the object itself.
    EXPECT_EQ(WriteJson(WriteRecord(*clone)), WriteJson(WriteRecord(*original)));
    EXPECT_EQ(clone->gauge.marks, (std::vector<int>{4, 5}));
    EXPECT_EQ(clone->owner, clone->GetObject()->Find("inner")->GetComponent<Probe>());
}

TEST_F(Lifetimes, RecordsWithinRecordsCopiedOnTwoThreadsAtOnceEachComeOutAsTheirOriginal) {
    // Each thread notes the originals' places on a stack of its own, the main thread's kept apart from the others'.
    const auto tally = [](const std::string& name, int depth) {
        Tally made{.name = name, .count = depth};
        // The condition lowers depth before the body runs, so a call with "main" and 4 makes a
        // record of count 4 that holds main3 with 3 and last with -3. The walk then goes down into
        // last, and ends after main0. The pointer stays valid because a list is not added to again
        // once the walk has gone below it.
        for (Tally* inner = &made; depth-- > 0; inner = &inner->marks.back()) {
            inner->marks.push_back({.name = name + std::to_string(depth), .count = depth});
            inner->marks.push_back({.name = "last", .count = -depth});
        }
        return made;
    };
    const auto written = [](const Tally& record) { return WriteJson(WriteRecord(record)); };
    const auto copyOften = [&](const Tally& original, std::string& wrong) {
        for (int i = 0; i < 2000 && wrong.empty(); ++i) {
            Tally copy;
            CopyRecord(copy, original, Cloner());
            if (written(copy) != written(original)) wrong = written(copy);
        }
    };
    const Tally main = tally("main", 4), other = tally("other", 6);
    std::string wrongOnMain, wrongOnOther;
    std::thread beside([&] { copyOften(other, wrongOnOther); });
    copyOften(main, wrongOnMain);
    // The thread uses other and wrongOnOther by reference, so both must outlive it, and the string
    // may be read only after the join.
    beside.join();
    EXPECT_EQ(wrongOnMain, "");
    EXPECT_EQ(wrongOnOther, "");
}

TEST_F(Lifetimes, ASingleLoadClearsTheOldSceneFirstAndLateCallbacksAreSkipped) {
    Content::AddText("test/stage", "{children: [{name: one, Probe: {single: true}}, {name: p, Probe: }]}");
    Scenes::Load("test/stage");
    scene.Step();
    const Ref<Probe> old = At(Scenes::Active()->Roots().at(0), "p");
    Probe::TakeJournal();

    const auto load = Scenes::Load("test/stage");
    load->allowActivation = false;
    // Bound to the old p, which is destroyed before the load completes, so the callback must not
    // run.
    load->OnCompleted({old, [] { FAIL() << "its owner went with the old scene"; }});
    scene.Step(3);
    EXPECT_FALSE(load->Done());
    load->allowActivation = true;
    scene.Step();
    // The old p leaves before the new one is created. The first single probe is kept across scenes
    // and so has no off; the one in the new scene cannot claim the place and leaves just its
    // teardown. Two probes remain: the kept one and the new p.
    EXPECT_EQ(Probe::TakeJournal(), "p.off p.teardown p.created p.on p.started one.teardown");
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 2);

    const auto missing = Scenes::Load("test/nothing");
    scene.Step();
    EXPECT_TRUE(missing->Failed());
}

TEST_F(Lifetimes, ASceneLoadedAgainIsWhatItsDocumentSaysNotWhatItsLastLoadBecame) {
    Content::AddText("test/again", R"(
children:
  - {name: p, Probe: {other: q, total: 3, onPing: [q.Count]}}
  - {name: q, Probe: })");
    const auto load = [&] {
        Scenes::Load("test/again");
        scene.Step();
        return Scenes::Active()->Roots().at(0);
    };
    Ref<SceneObject> root = load();
    const int objects = Scenes::ObjectCount();
    At(root, "p")->Count(40);
    At(root, "p")->onPing.Raise(5);
    DestroyNow(root->Find("q"));
    SceneObject::Create("added", root->GetTransform());
    Probe::TakeJournal();

    root = load();
    EXPECT_EQ(Probe::TakeJournal(), "p.off p.teardown p.created q.created p.on q.on p.started q.started");
    const Ref<Probe> p = At(root, "p");
    ASSERT_TRUE(p && p->other && root->Find("q"));
    EXPECT_EQ(p->total, 3);
    EXPECT_EQ(p->other, At(root, "q"));
    EXPECT_FALSE(root->Find("added"));
    // Wired to the new q, which starts from 0, so 2 is expected and not 5 + 2 = 7.
    p->onPing.Raise(2);
    EXPECT_EQ(p->other->total, 2);
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    // A scene whose document changed is built from the new one.
    Content::AddText("test/again", "{children: [{name: r, Probe: {total: 7}}]}");
    root = load();
    EXPECT_FALSE(root->Find("p"));
    EXPECT_EQ(At(root, "r")->total, 7);
}

TEST_F(Lifetimes, ReparentingKeepsTheWorldPoseWhenAsked) {
    auto root = scene.Build(R"(
children:
  - {name: from, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: x, position: [0, 0, 1]}]}
  - {name: to, position: [0, 5, 0], scale: 4})");
    const Ref<Transform> x = root->Find("x")->GetTransform();
    // Scale 2 takes (0, 0, 1) to (0, 0, 2), the quarter turn about y takes that to (2, 0, 0), and
    // the parent's position to (3, 0, 0).
    EXPECT_EQ(x->Position(), Vector3(3, 0, 0));
    x->SetParent(root->Find("to")->GetTransform());
    EXPECT_EQ(x->Position(), Vector3(3, 0, 0));
    EXPECT_EQ(x->Forward(), Vec3::RIGHT);
    // World scale 2 under a parent of scale 4 gives 2 / 4 = 0.5.
    EXPECT_EQ(x->LocalScale(), Vector3(0.5f));
    x->SetParent(nullptr, false);
    // The local position stays as it was under the parent before: ((3, 0, 0) - (0, 5, 0)) / 4 =
    // (0.75, -1.25, 0).
    EXPECT_EQ(x->Position(), Vector3(0.75f, -1.25f, 0));
}

TEST_F(Lifetimes, ADeclaredOrderComesFirstAndTheApplicationsStateReachesActiveComponents) {
    scene.Build("{name: a, Probe: , children: [{name: b, EarlyProbe: }, {name: c, EarlyProbe: , active: false}]}");
    // Although b lies below a, its order of -10 puts it first in both phases; c is inactive and
    // notes nothing.
    EXPECT_EQ(Probe::TakeJournal(), "b.created a.created b.on a.on");
    scene.Step();
    EXPECT_EQ(Probe::TakeJournal(), "b.started a.started");

    Engine::SetPaused(true);
    Engine::SetFocused(false);
    Engine::RequestQuit();
    EXPECT_TRUE(Engine::QuitRequested());
    Engine::Shutdown();
    // The declared order holds for the other hooks here but not for teardown, which goes from
    // parent to child.
    EXPECT_EQ(Probe::TakeJournal(),
              "b.paused a.paused b.unfocused a.unfocused b.quit a.quit b.off a.off a.teardown b.teardown");
}

TEST_F(Lifetimes, AnAdditiveLoadKeepsTheScenesThatAreThere) {
    Content::AddText("test/room", "{children: [{name: p, Probe: }]}");
    Scenes::Load("test/room");
    scene.Step();
    const auto load = Scenes::Load("test/room", Scenes::Mode::Additive);
    scene.Step();
    ASSERT_TRUE(load->Done() && load->scene);
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 2);
    // Takes effect without a step, and removes only the scene that the second load made.
    Scenes::Unload(load->scene);
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 1);
}

}  // namespace
