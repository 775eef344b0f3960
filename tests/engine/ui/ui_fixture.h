/*
 * Gives a UI test a screen of known size, a scene to build nodes in, and one finger. Show must
 * come first, as Node, Get and Covers search below the root that it builds. Each pointer helper
 * feeds its event and then steps the scene, so its effect can be checked at once.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_inspector.h"
#include "support/test_scene.h"

/// A screen canvas of 1000 x 2000 units, one to a pixel, and a finger to touch it with.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Screen::SetSize(1000, 2000); }
    ~UiFixture() override {
        InputFeed::Reset();
        Screen::SetSize(_screenBefore.x, _screenBefore.y);
    }

    /// `children` is the inside of a YAML flow list.
    void Show(const std::string& children) {
        root = scene.Build("{name: root, canvas: screen, CanvasScaler: {scaleMode: ConstantPixelSize}, children: [" +
                           children + "]}");
        scene.Step();
    }

    Ref<SceneObject> Node(std::string_view path) { return root->Find(path); }
    template <class T>
    Ref<T> Get(std::string_view path) {
        return Node(path)->GetComponent<T>();
    }

    testing::AssertionResult Covers(std::string_view path, Rect expected) {
        const Rect found = UiInspector::ScreenRect(Node(path)).value();
        // The errors of corner and size are added up, so 0.3 in each is already too much.
        if (Distance(found.Min(), expected.Min()) + Distance(found.Size(), expected.Size()) < 0.5f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it is at " << ToText(found.Min()) << ", " << ToText(found.Size());
    }

    void Press(Vector2 point) {
        InputFeed::PointerDown(0, _finger = point);
        scene.Step();
    }
    void MoveBy(Vector2 offset) {
        InputFeed::PointerMove(0, _finger += offset);
        scene.Step();
    }
    void Release() {
        InputFeed::PointerUp(0, _finger);
        scene.Step(2);
    }
    void Tap(Vector2 point) {
        Press(point);
        Release();
    }

    static constexpr Vector2 CENTRE{500, 1000};

    TestScene scene;
    Ref<SceneObject> root;

private:
    // Member initializers run before the constructor's body, so this still sees the size from
    // before the fixture changed it.
    Vector2Int _screenBefore{Screen::Width(), Screen::Height()};
    // Press sets this point, and MoveBy and Release go on from it, so they need a Press before
    // them.
    Vector2 _finger;
};
