/*
 * Checks searches in a hierarchy, turns about a pivot, smoothed rotation, canvas placement and a
 * tree for nearest points. Each test makes its own TestScene before any object. Expected results
 * come from small layouts that can be worked out by hand, or, for the tree, from a plain search
 * over the same items.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/canvas_ext.h"
#include "foundation/utilities/kd_tree.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/quaternion_ext.h"
#include "foundation/utilities/random_ext.h"
#include "foundation/utilities/transform_ext.h"
#include "support/test_scene.h"

namespace {

using namespace TransformExt;

// Makes its object without naming a scene, so callers create their TestScene first.
Ref<Transform> PointAt(Vector3 position) {
    const Ref<Transform> point = SceneObject::Create("point")->GetTransform();
    point->SetPosition(position);
    return point;
}

TEST(TransformExt, SearchesDifferInOrderAndDepth) {
    TestScene scene;
    const auto root = scene.Build<Transform>("{name: root, children: [{name: A, children: [{name: X}]}, {name: X}]}");
    // Two objects are called X. Depth first goes down through A and finds the lower one, breadth
    // first finds the one directly under the root.
    const Ref<Transform> deep = FindDeepDepthFirst(root, "X");
    EXPECT_EQ(GetHierarchyPath(deep), "root/A/X");
    EXPECT_EQ(FindDeepBreadthFirst(root, "X"), root->Child(1));
    // Breadth first also tests the object it starts from; depth first looks only below it.
    EXPECT_EQ(FindDeepBreadthFirst(root, "root"), root);
    EXPECT_FALSE(FindDeepDepthFirst(root, "root"));
    // The object lies two levels below the root, so a limit of 1 is too small and 2 is enough. A
    // limit of 0 still accepts a direct parent.
    EXPECT_FALSE(IsDeepChildOf(deep, root, 1));
    EXPECT_TRUE(IsDeepChildOf(deep, root, 2));
    EXPECT_TRUE(IsDeepChildOf(deep, root->Child(0), 0));

    // An ignored layer leaves out the object itself but not its children, so deep is still found
    // under A. The other X is missing because it is passed as the one to leave out.
    root->Child(0)->GetObject()->SetLayer(IGNORED_LAYER);
    EXPECT_EQ(GetComponentsInChildrenIgnoring<Transform>(root, root->Child(1)), (std::vector{root, deep}));
}

TEST(TransformExt, TurnsAboutAPivot) {
    TestScene scene;
    const auto root = scene.Build<Transform>(
        "{rotation: [10, 20, 30], scale: 2, children: [{name: pivot, position: [1, 2, 3], rotation: [0, 40, 0]}]}");
    const Ref<Transform> pivot = root->Child(0);
    const Vector3 before = pivot->Position();
    // The angles are the rotation the pivot ends up with, not a turn added to the old one. The
    // root is moved and turned around it, so the pivot keeps its place.
    SetRotationByPivot(root, pivot, Vector3(0, 0, 90));
    EXPECT_LT(Distance(pivot->Position(), before), 1e-4f);
    EXPECT_EQ(pivot->Rotation(), Quat::Euler(0, 0, 90));
    // The pivot's local position 1, 2, 3 times the root's scale of 2 gives 2, 4, 6: the root's
    // turn and place are undone, its scale is not.
    EXPECT_LT(Distance(InverseTransformPointUnscaled(root, before), {2, 4, 6}), 1e-4f);
}

TEST(QuaternionExt, SmoothDampTakesTheShortWayAndRestsWhilePaused) {
    TestScene scene;
    scene.Step();
    Quaternion rotation;
    Vector4 velocity;
    const Quaternion target = Quat::Euler(0, 300, 0);
    for (int frame = 0; frame < 100; ++frame) {
        rotation = QuaternionExt::SmoothDamp(rotation, target, velocity, 0.2f);
        // 300 degrees is 60 the other way. On the long way the remaining angle would soon grow
        // past 60, so checking each frame catches a wrong turn that the end result would hide.
        ASSERT_LE(Quat::Angle(rotation, target), 60);
    }
    EXPECT_LT(Quat::Angle(rotation, target), 0.1f);
    scene.AdvancePaused(0.02s);
    // No game time has passed, so even a new target must leave the rotation exactly as it was.
    EXPECT_EQ(QuaternionExt::SmoothDamp(rotation, Quat::IDENTITY, velocity, 0.2f), rotation);
}

TEST(CanvasExt, PlacesWorldPointsFromTheCanvasMiddle) {
    TestScene scene;
    const auto camera = scene.Add<Camera>();
    const auto canvas = scene.Add<RectTransform>();
    const auto marker = scene.Add<RectTransform>();
    canvas->SetSize({400, 800});
    marker->SetSize({100, 100});
    EXPECT_EQ(CanvasExt::WorldToCanvas({0, 0, 5}, camera, canvas), Vec2::ZERO);
    // The marker must stay wholly inside: half of 400 less half of 100 is 150, and half of 800
    // less 50 is 350, with the sign of the side where the point lies.
    EXPECT_EQ(CanvasExt::WorldToCanvasClamped({50, -50, 5}, camera, canvas, marker), Vector2(150, -350));
    // A point behind the camera is not held at the edge but put a hundred canvas sizes away, out
    // of view.
    EXPECT_EQ(CanvasExt::WorldToCanvasClamped({0, 0, -5}, camera, canvas, marker), Vector2(-40'000, -80'000));
    EXPECT_EQ(MathExt::AveragePosition({PointAt({2, 0, 0}), PointAt({0, 4, 0})}), Vector3(1, 2, 0));
}

// Also with items added after a search, whose nodes join those made for it.
TEST(KdTree, FindsWhatAPlainSearchFinds) {
    TestScene scene;
    KdTree<Transform> tree;
    for (int i = 0; i < 200; ++i) tree.Add(PointAt(RandomExt::RandomInsideBox({40, 4, 40})));
    tree.RemoveAt(0);
    const auto match = [](Ref<Transform> point) { return point->Position().y > 0; };

    for (int batch = 0; batch < 2; ++batch) {
        // After the removal 199 items are left, so every index up to 149 exists.
        for (int i = 0; i < 150; ++i) {
            // Every other search starts at an item, which must not find itself.
            const Vector3 from = i % 2 ? tree.Item(i)->Position() : RandomExt::RandomInsideBox({60, 60, 60});
            // The plain search gives unwanted points an infinite distance. It applies the same
            // filter as the tree and also passes over the starting point.
            const auto nearest = CollectionExt::MinByOrDefault(tree.ToList(), [&](Ref<Transform> point) {
                return match(point) && point->Position() != from ? SqrDistance(point->Position(), from)
                                                                 : Math::INFINITE;
            });
            ASSERT_EQ(tree.FindClosest(from, match), nearest) << batch << " " << i;
        }
        // Added only after searches have been made, so the second batch covers old and new nodes
        // together.
        for (int i = 0; i < 50; ++i) tree.Add(PointAt(RandomExt::RandomInsideBox({40, 4, 40})));
    }
    EXPECT_EQ(tree.FindAll(match).Count(), tree.CountAll(match));
}

TEST(KdTree, SeesMovesAndDeathsOnlyWhenRebuilt) {
    TestScene scene;
    const auto any = [](Ref<Transform> point) { return point->IsActive(); };
    const auto near = PointAt({1, 0, 0});
    const auto far = PointAt({9, 0, 0});
    KdTree<Transform> tree;
    tree.AddAll({near, nullptr, far});
    // The argument acts as a rate: 2 per second lets a rebuild happen every 0.5 s.
    tree.UpdatePositions(2);

    near->SetPosition({20, 0, 0});
    scene.Advance(0.3s);
    // Only 0.3 s have passed, so nothing is rebuilt and the tree still answers from the old place
    // of near. At 0.6 s the next call sees it at 20, beyond far at 9.
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest(Vec3::ZERO, any), near);
    scene.Advance(0.3s);
    tree.UpdatePositions(2);
    EXPECT_EQ(tree.FindClosest(Vec3::ZERO, any), far);

    DestroyNow(far->GetObject());
    // A destroyed item is passed over at once, without another call to UpdatePositions.
    EXPECT_EQ(tree.FindClosest(Vec3::ZERO, any), near);
    // Clears out the destroyed entry, so near is the only item left and index 1 is out of range.
    tree.Remove(nullptr);
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_THROW(tree.Item(1), std::out_of_range);
}

}  // namespace
