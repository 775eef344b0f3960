#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/transform.h"
#include "support/test_scene.h"

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

/// The local pose of each node from the root down, undone one node at a time as the full sum does it.
Vector3 Undone(const std::vector<Transform*>& chain, Vector3 point) {
    for (const Transform* node : chain) {
        const Vector3 turned = Quat::Inverse(node->LocalRotation()) * (point - node->LocalPosition());
        const Vector3 scale = node->LocalScale();
        const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
        point = {divide(turned.x, scale.x), divide(turned.y, scale.y), divide(turned.z, scale.z)};
    }
    return point;
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::array<std::uint32_t, 4> Bits(const Quaternion& turn) {
    return {Bits(turn.w), Bits(turn.x), Bits(turn.y), Bits(turn.z)};
}

}  // namespace

// A point taken into a node's space through parents that stand as their own parents stand, that are turned, moved,
// scaled or flattened to nothing along an axis, has the very bits of the full sum: zeros keep their sign, infinite and
// undefined coordinates stay what the turn makes of them.
TEST(Transform, InverseTransformPointGivesTheFullSumBitForBit) {
    TestScene scene;
    const Ref<SceneObject> root = scene.Build(
        "{name: root, children: [{name: plain, children: [{name: turned, children: [{name: still, children: "
        "[{name: scaled, children: [{name: flat}]}]}]}]}]}");
    std::vector<Transform*> chain;
    for (Ref<Transform> node = root->GetTransform(); node; node = node->ChildCount() ? node->Child(0) : nullptr)
        chain.push_back(node.Get());
    ASSERT_EQ(chain.size(), 6u);
    chain[2]->SetLocalPosition({1.5f, -2, 0.25f});
    chain[2]->SetLocalRotation(Quat::Euler({10, 200, -35}));
    chain[4]->SetLocalPosition({0, 3, 0});
    chain[4]->SetLocalScale({2, 0.5f, -3});
    chain[5]->SetLocalScale({1, 0, 1});

    const std::vector<Vector3> points{
        {0, 0, 0},      {-0.0f, 0, -0.0f}, {1.5f, -2, 0.25f}, {3, 7, -11},        {1e30f, -1e-30f, 5},
        {INF, 1, -INF}, {NAN, 2, 3},       {0, -0.0f, INF},   {-1.5f, 2, -0.25f}, {1e-45f, -1e-45f, 0.1f},
    };
    for (size_t depth = 1; depth <= chain.size(); ++depth) {
        const std::vector<Transform*> upTo(chain.begin(), chain.begin() + static_cast<long>(depth));
        for (const Vector3& point : points) {
            const Vector3 expected = Undone(upTo, point);
            const Vector3 actual = chain[depth - 1]->InverseTransformPoint(point);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_EQ(Bits(actual[axis]), Bits(expected[axis])) << "depth " << depth << ", point " << point.x << " "
                                                                    << point.y << " " << point.z << ", axis " << axis;
            }
        }
    }
    // Undone after it is done: a point in the turned node's space comes back through the world.
    const Vector3 local{0.3f, -0.7f, 2};
    const Vector3 back = chain[3]->InverseTransformPoint(chain[3]->TransformPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-5f);
    EXPECT_NEAR(back.y, local.y, 1e-5f);
    EXPECT_NEAR(back.z, local.z, 1e-5f);
}

// A position or scale that differs from the last only in the sign of a zero is a change: the world pose worked out
// before it is not kept.
TEST(Transform, WorldPoseFollowsTheSignOfAZero) {
    TestScene scene;
    Transform& node = *scene.Build("{name: node}")->GetTransform();
    for (const float zero : {-0.0f, 0.0f, -0.0f}) {
        node.SetLocalPosition({zero, 1, 2});
        node.SetLocalScale({1, zero, 1});
        EXPECT_EQ(Bits(node.Position().x), Bits(zero));
        EXPECT_EQ(Bits(node.LossyScale().y), Bits(zero));
    }
}

// A turn handed over with its normalised form is kept as `SetLocalRotation` keeps the turn alone: the same bits, and a
// change of the pose exactly where that sees one, which is where the given turn differs from the kept one.
TEST(Transform, ATurnGivenWithItsNormalisedFormIsKeptAsTheTurnAlone) {
    TestScene scene;
    Transform& given = *scene.Build("{name: given}")->GetTransform();
    Transform& alone = *scene.Build("{name: alone}")->GetTransform();
    const Quaternion turned = Quat::Euler({10, 200, -35});
    const std::vector<Quaternion> turns{turned,
                                        turned,
                                        {2, 0, 0, 0},
                                        {2, 0, 0, 0},
                                        {1, 0, 0, 0},
                                        {1, -0.0f, 0, 0},
                                        {0.5f, 0.5f, 0.5f, 0.5f},
                                        Quat::Normalized(turned)};
    for (size_t i = 0; i < turns.size(); ++i) {
        // Worked out, so that a change shows in the stamp.
        given.Position();
        alone.Position();
        const std::uint32_t givenStamp = given.PoseStamp();
        const std::uint32_t aloneStamp = alone.PoseStamp();
        given.SetNormalizedLocalRotation(turns[i], Quat::Normalized(turns[i]));
        alone.SetLocalRotation(turns[i]);
        EXPECT_EQ(Bits(given.LocalRotation()), Bits(alone.LocalRotation())) << i;
        EXPECT_EQ(given.PoseStamp() != givenStamp, alone.PoseStamp() != aloneStamp) << i;
    }
}
