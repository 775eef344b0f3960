#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/local_point.h"
#include "engine/scene/transform.h"
#include "support/test_scene.h"

namespace {

bool SameBits(const Vector3& a, const Vector3& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

// A kept point is the one that taking it again gives, after every change that moves the node: its own pose, a parent's
// or a grandparent's, made while the node's pose was worked out or while it was not, a new parent, another point of
// the same value with another sign of zero, a position that differs only in the sign of a zero, and another node asked
// through the same memo.
TEST(LocalPoint, GivesWhatTakingThePointAgainGivesAfterEveryChange) {
    TestScene scene;
    const Ref<SceneObject> root =
        scene.Build("{name: top, children: [{name: middle, children: [{name: node}]}, {name: other}]}");
    Transform& top = *root->GetTransform();
    Transform& middle = *top.Child(0);
    Transform& node = *middle.Child(0);
    Transform& other = *top.Child(1);
    middle.SetLocalRotation(Quat::Euler({0, 40, 0}));
    node.SetLocalPosition({1, 0, 2});
    node.SetLocalRotation(Quat::Euler({5, -70, 10}));
    other.SetLocalPosition({-3, 1, 0});
    // Turned half round about y, a node passes the sign of a zero between the point and its position on to the answer.
    Transform& turned = *scene.Build("{name: turned}")->GetTransform();
    turned.SetLocalRotation(Quaternion{0, 0, 1, -0.0f});
    turned.SetLocalPosition({0, 0.5f, 0.5f});

    Vector3 point{4, 1.5f, -2};
    Transform* space = &node;
    const auto workedOut = [&] { (void)space->Position(); };
    struct Step {
        std::string change;
        std::function<void()> make;
    };
    const std::vector<Step> steps{
        {"nothing", [] {}},
        {"the node's position", [&] { node.SetLocalPosition({1, 0.5f, 2}); }},
        {"the node's turn", [&] { node.SetLocalRotation(Quat::Euler({5, -60, 10})); }},
        {"the node's scale", [&] { node.SetLocalScale({2, 1, 0.5f}); }},
        {"the parent's turn", [&] { middle.SetLocalRotation(Quat::Euler({0, 45, 0})); }},
        {"the grandparent's position", [&] { top.SetLocalPosition({0, -7, 3}); }},
        {"the grandparent and then the parent, the node not worked out between",
         [&] {
             top.SetLocalPosition({0, -6, 3});
             (void)middle.Position();
             middle.SetLocalPosition({2, 0, 0});
         }},
        {"a new parent", [&] { node.SetParent(&other, false); }},
        {"the point, by a sign of zero", [&] { point = {0, 1.5f, -2}; }},
        {"the point, by the other sign of zero", [&] { point = {-0.0f, 1.5f, -2}; }},
        {"a node turned half round, about a point at a zero",
         [&] {
             space = &turned;
             point = {-0.0f, 0, 1};
         }},
        {"that node's position, by the sign of its zero",
         [&] { turned.SetLocalPosition({-turned.LocalPosition().x, 0.5f, 0.5f}); }},
        {"another node", [&] { space = &middle; }},
        {"back to the first node", [&] { space = &node; }},
    };
    LocalPoint kept;
    for (const bool workOut : {true, false}) {
        for (const Step& step : steps) {
            step.make();
            if (workOut) workedOut();
            for (int ask = 0; ask < 2; ++ask) {
                const Vector3 expected = space->InverseTransformPoint(point);
                EXPECT_TRUE(SameBits(kept.Of(*space, point), expected))
                    << "after " << step.change << (workOut ? ", worked out" : ", not worked out") << ", ask " << ask;
            }
        }
    }
}
