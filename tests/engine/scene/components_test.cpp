#include <gtest/gtest.h>

#include "engine/core/scene_event.h"
#include "engine/core/type_name.h"
#include "support/test_scene.h"

namespace Testing::Parts {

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

    EXPECT_EQ(root->GetComponentInChildren<Tappable>(), shown.As<Tappable>());
    EXPECT_EQ(root->GetComponentInChildren<Tappable>(true), hidden.As<Tappable>());
    EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 2);
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 3);
    EXPECT_EQ(shown->GetComponentsInParents<Part>().size(), 2);
    EXPECT_EQ(root->Find("shut")->GetComponentInParents<Part>(), root->GetComponent<Part>());
    EXPECT_EQ(deep->GetComponentInParents<Tappable>(true), hidden.As<Tappable>());
    EXPECT_TRUE(shown.Is<Part>() && !shown.IsExactly<Part>() && shown.IsExactly<Button>());
    const Part& part = *shown;
    EXPECT_EQ(QualifiedTypeName(typeid(part)), "Testing::Parts::Button");
    EXPECT_EQ(TypeName(typeid(part)), "Button");

    // An interface handle reads as absent once its object is gone, like any other.
    const Ref<Tappable> tappable = shown.As<Tappable>();
    EXPECT_EQ(tappable->Tap(), 1);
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
    EXPECT_FALSE(root->GetComponent<Part>());
    EXPECT_FALSE(child->GetComponentInParents<Tappable>());

    const Ref<Part> plain = root->AddComponent<Part>();
    EXPECT_EQ(root->GetComponent<Part>(), plain);
    EXPECT_FALSE(root->GetComponent<Button>());
    const Ref<Button> button = root->AddComponent<Button>();
    EXPECT_EQ(root->GetComponent<Part>(), plain);
    EXPECT_EQ(root->GetComponent<Button>(), button);
    EXPECT_EQ(child->GetComponentInParents<Tappable>(), button.As<Tappable>());

    DestroyNow(plain);
    EXPECT_EQ(root->GetComponent<Part>(), button.As<Part>());
    DestroyNow(button);
    EXPECT_FALSE(root->GetComponent<Part>());
    EXPECT_FALSE(child->GetComponentInParents<Tappable>());

    // More classes than the object remembers at once, asked in turn.
    const Ref<Bell> bell = root->AddComponent<Bell>();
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
    bell->onRing.Add(bell, [] { throw std::logic_error("broken listener"); });
    bell->onRing.Add(bell, [&](int amount) { heard += 100 * amount; });
    EXPECT_THROW(bell->onRing.Raise(2), std::logic_error);
    EXPECT_EQ(heard, 2);
}

}  // namespace
