/*
 * Checks how searches find components by class, base or interface, up and down the tree, and how
 * they keep up as components and objects come and go. The types in Testing::Parts supply the
 * cases: a plain base, a class reached through both that base and an interface, and an unrelated
 * one with an event. The tests change a small tree through its handles and search again, and the
 * last one compares each change with the count that TreeChanges keeps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/scene_event.h"
#include "engine/core/type_name.h"
#include "engine/scene/tree_changes.h"
#include "support/test_scene.h"

namespace Testing::Parts {

// Not a Component itself, so a search for it has to go by the class of the whole object, not by a
// chain of component bases.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual int Tap() = 0;
};

class Part : public Component {};

class Button : public Part, public Tappable {
public:
    int Tap() override { return ++taps; }
    int taps = 0;
};

// Shares neither Part nor Tappable, so an object that holds just this one answers searches for
// those with nothing.
class Bell : public Component {
public:
    SceneEvent<int> onRing;
};

}  // namespace Testing::Parts

namespace {

using namespace Testing::Parts;

TEST(Components, AreFoundByClassBaseOrInterfaceUpwardsAndDownwards) {
    TestScene scene;
    auto root =
        scene.Build("{name: root, children: [{name: shut, active: false, children: [{name: deep}]}, {name: open}]}");
    const Ref<SceneObject> deep = root->Find("deep");
    const Ref<Button> hidden = deep->AddComponent<Button>();
    const Ref<Button> shown = root->Find("open")->AddComponent<Button>();
    root->AddComponent<Part>();

    // The plain search passes over deep, which is inactive only through its parent shut. With true
    // it finds hidden first, as shut stands before open.
    EXPECT_EQ(root->GetComponentInChildren<Tappable>(), shown.As<Tappable>());
    EXPECT_EQ(root->GetComponentInChildren<Tappable>(true), hidden.As<Tappable>());
    // The search includes the object that it starts from: root's own Part and the shown Button
    // make 2, and the hidden Button makes 3.
    EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 2);
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 3);
    // Upwards too the start counts: the Button itself and root's Part.
    EXPECT_EQ(shown->GetComponentsInParents<Part>().size(), 2);
    EXPECT_EQ(root->Find("shut")->GetComponentInParents<Part>(), root->GetComponent<Part>());
    EXPECT_EQ(deep->GetComponentInParents<Tappable>(true), hidden.As<Tappable>());
    EXPECT_TRUE(shown.Is<Part>() && !shown.IsExactly<Part>() && shown.IsExactly<Button>());
    // Through a reference to the base, typeid of a polymorphic object gives its real class, so
    // both names say Button.
    const Part& part = *shown;
    EXPECT_EQ(QualifiedTypeName(typeid(part)), "Testing::Parts::Button");
    EXPECT_EQ(TypeName(typeid(part)), "Button");

    // An interface handle reads as absent once its object is gone, like any other.
    const Ref<Tappable> tappable = shown.As<Tappable>();
    EXPECT_EQ(tappable->Tap(), 1);
    // The delay outlasts one step, so the handle must still hold after it and be empty once the
    // half second has passed.
    Destroy(shown->GetObject(), 0.5f);
    scene.Step();
    EXPECT_TRUE(tappable);
    scene.Advance(0.5s);
    EXPECT_FALSE(tappable);
    EXPECT_THROW(tappable->Tap(), std::runtime_error);
}

// An object remembers what its searches found; adding, destroying or replacing a component must show in the next one,
// also when the search walks up through the object or finds nothing.
TEST(Components, ASearchSeesEveryChangeOfTheListAfterTheLastOne) {
    TestScene scene;
    auto root = scene.Build("{name: root, children: [{name: child}]}");
    const Ref<SceneObject> child = root->Find("child");
    // Asks before anything is there, so that a remembered "nothing" would show as a failure after
    // the components are added.
    EXPECT_FALSE(root->GetComponent<Part>());
    EXPECT_FALSE(child->GetComponentInParents<Tappable>());

    const Ref<Part> plain = root->AddComponent<Part>();
    EXPECT_EQ(root->GetComponent<Part>(), plain);
    EXPECT_FALSE(root->GetComponent<Button>());
    const Ref<Button> button = root->AddComponent<Button>();
    // Button is a Part as well, but the one that was added first keeps answering.
    EXPECT_EQ(root->GetComponent<Part>(), plain);
    EXPECT_EQ(root->GetComponent<Button>(), button);
    EXPECT_EQ(child->GetComponentInParents<Tappable>(), button.As<Tappable>());

    DestroyNow(plain);
    // With plain gone, the search for the base must move on to the button, not return an empty or
    // stale handle.
    EXPECT_EQ(root->GetComponent<Part>(), button.As<Part>());
    DestroyNow(button);
    EXPECT_FALSE(root->GetComponent<Part>());
    EXPECT_FALSE(child->GetComponentInParents<Tappable>());

    // More classes than the object remembers at once, asked in turn.
    const Ref<Bell> bell = root->AddComponent<Bell>();
    // The later rounds ask again for what the questions in between may have pushed out, both found
    // and not found.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(root->GetComponent<Bell>(), bell);
        EXPECT_FALSE(root->GetComponent<Part>());
        EXPECT_FALSE(root->GetComponent<Button>());
        EXPECT_FALSE(root->GetComponent<Tappable>());
        EXPECT_EQ(root->GetComponent<Transform>(), root->GetTransform());
    }
}

TEST(Components, AListenersExceptionReachesTheRaiserAndSkipsTheRest) {
    TestScene scene;
    auto bell = scene.Add<Bell>();
    int heard = 0;
    bell->onRing.Add(bell, [&](int amount) { heard += amount; });
    // Stands between two counting listeners. The first adds 2; had the third run, heard would be
    // 202.
    bell->onRing.Add(bell, [] { throw std::logic_error("broken listener"); });
    bell->onRing.Add(bell, [&](int amount) { heard += 100 * amount; });
    EXPECT_THROW(bell->onRing.Raise(2), std::logic_error);
    EXPECT_EQ(heard, 2);
}

}  // namespace

// Every change that a search for components could see moves the count of the tree's changes, and a search finds what
// it found while the count stays: poses, names and enabled flags leave it as it is.
TEST(Components, TheTreesChangesCountWhatASearchCanSee) {
    TestScene scene;
    auto root = scene.Build("{name: root, children: [{name: a, children: [{name: a1}]}, {name: b}, {name: c}]}");
    const Ref<Button> inA = root->Find("a1")->AddComponent<Button>();
    const Ref<Button> inB = root->Find("b")->AddComponent<Button>();
    const auto found = [&] { return root->GetComponentsInChildren<Button>(); };
    // The rows run in order on one tree, each starting from what the rows before it left, so
    // moving or removing one changes the later ones and the final count.
    const struct {
        const char* change;
        // Whether the change must move the count.
        bool seen;
        std::function<void()> make;
    } changes[] = {
        {"a move", false, [&] { root->Find("a")->GetTransform()->SetLocalPosition({1, 2, 3}); }},
        {"a button switched off", false, [&] { inB->SetEnabled(false); }},
        {"an object switched off", true, [&] { root->Find("a")->SetActive(false); }},
        {"and on", true, [&] { root->Find("a")->SetActive(true); }},
        {"a move among siblings", true, [&] { root->Find("b")->GetTransform()->SetSiblingIndex(0); }},
        {"a move under another", true,
         [&] { root->Find("a1")->GetTransform()->SetParent(root->Find("c")->GetTransform()); }},
        {"a component added", true, [&] { root->Find("c")->AddComponent<Button>(); }},
        {"a component destroyed", true, [&] { DestroyNow(inB); }},
        {"an object destroyed", true, [&] { DestroyNow(root->Find("a")); }},
        {"an object made under the root", true,
         [&] {
             // The new object starts outside root, so its button comes into the search's view only
             // with SetParent.
             const Ref<SceneObject> made = scene.Build("{name: d}");
             made->AddComponent<Button>();
             made->GetTransform()->SetParent(root->GetTransform());
         }},
    };
    for (const auto& [change, seen, make] : changes) {
        const std::vector<Ref<Button>> before = found();
        // Read right before the change, so that what earlier rows did is not counted.
        const std::uint64_t count = TreeChanges::Count();
        make();
        EXPECT_EQ(TreeChanges::Count() != count, seen) << change;
        // Where the count stays, the same handles must come back in the same order. That includes
        // a disabled button, which is still found.
        if (!seen) EXPECT_EQ(found(), before) << change;
    }
    // Left are inA, the button added to c and the one on d; inB was destroyed. Object a was
    // destroyed too, but a1 had moved to c before that and took inA along.
    EXPECT_EQ(found().size(), 3u);
    const std::vector<Ref<Button>> after = found();
    EXPECT_EQ(std::ranges::count(after, inA), 1) << "the button that moved under another";
}
