/*
 * Drives the physics world through a test scene and checks queries, the body's pose, trigger and
 * collision hooks, and how moving bodies behave. Objects are built from short YAML texts, Watch
 * adds a component that logs hooks as letters, and Simulate advances by a number of physics steps.
 * Queries answer from the current poses without a step, whereas hooks and motion need one. No
 * gravity acts by itself, so bodies rest unless a test pushes them.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/query_memo.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "support/test_scene.h"

namespace {

/// Writes down its hooks: E, S, X for triggers and e, s, x for collisions.
struct ContactLog : Component {
    void OnTriggerEnter(Ref<Collider> other) override {
        log += 'E';
        // The letter is logged before the callback, which may destroy objects, so the log shows
        // that the hook was reached.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Ref<Collider>) override { log += 'S'; }
    void OnTriggerExit(Ref<Collider>) override { log += 'X'; }
    void OnCollisionEnter(const Collision& collision) override {
        log += 'e';
        firstNormal = collision.contacts.at(0).normal;
    }
    void OnCollisionStay(const Collision&) override { log += 's'; }
    void OnCollisionExit(const Collision&) override { log += 'x'; }

    std::string log;
    Vector3 firstNormal;
    std::function<void(Ref<Collider>)> onEnter;
};

class PhysicsTest : public testing::Test {
protected:
    // The step length is global state. The expected distances and step counts below depend on 50
    // steps per second.
    PhysicsTest() { Time::SetFixedDelta(STEP); }

    static Ref<ContactLog> Watch(Ref<SceneEntity> entity) { return entity->GetObject()->AddComponent<ContactLog>(); }

    /// Runs exactly this many physics steps, each after a call of `before`.
    void Simulate(int steps, std::function<void()> before = [] {}) {
        struct Driver : Component {
            void OnPhysicsStep() override {
                ++steps;
                before();
            }
            std::function<void()> before;
            int steps = 0;
        };
        auto driver = scene.Add<Driver>();
        // Must be set before the first step, since calling an empty std::function throws.
        driver->before = std::move(before);
        while (driver->steps < steps) scene.Step();
        // The callback often refers to locals of the caller, so the driver must not outlive this
        // call.
        DestroyNow(driver->GetObject());
    }

    // Makes a collider from a single face. The order of the corners decides which side is solid:
    // AddFloor lists them so that the face looks up, and a ray from below passes through it.
    Ref<MeshCollider> AddShell(std::vector<Vector3> corners) {
        MeshData data;
        data.AddFace(corners);
        auto collider = scene.Add<MeshCollider>();
        collider->SetMesh(MakeShared<Mesh>(std::move(data)));
        return collider;
    }

    Ref<MeshCollider> AddFloor() { return AddShell({{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}}); }

    static constexpr float STEP = 0.02f;
    TestScene scene;
};

TEST_F(PhysicsTest, RaysAndSpheresMeetEveryShape) {
    struct Case {
        std::string collider;
        float top;
    };
    // Each shape has its highest point at `top` above the origin. A sphere takes the largest
    // scale, so radius 1 scaled by 2 along z gives 2. A capsule of height 3 centred at 1 reaches 1
    // + 1.5 = 2.5, and lying along x it reaches just its radius 0.5. A negative scale mirrors the
    // box without turning it inside out.
    for (const auto& [yaml, top] : {Case{"{SphereCollider: {radius: 1}, scale: [1, 1, 2]}", 2},
                                    Case{"CapsuleCollider: {height: 3, center: [0, 1, 0]}", 2.5f},
                                    Case{"CapsuleCollider: {height: 3, direction: 0}", 0.5f},
                                    Case{"{BoxCollider: {size: [6, 1, 1]}, rotation: [0, 0, 90]}", 3},
                                    Case{"{BoxCollider: {}, scale: [-2, 2, 2]}", 1}}) {
        SCOPED_TRACE(yaml);
        auto collider = scene.Build<Collider>(yaml);
        const Ray down({0, 10, 0}, Vec3::DOWN);
        const auto ray = Physics::Raycast(down);
        const auto ball = Physics::SphereCast(down, 0.25f, 20);
        ASSERT_TRUE(ray && ball);
        EXPECT_NEAR(ray->distance, 10 - top, 1e-4f);
        EXPECT_NEAR(ray->normal.y, 1, 1e-4f);
        // The ball's centre stops one radius early: 10 - 0.25 - top.
        EXPECT_NEAR(ball->distance, 9.75f - top, 1e-4f);
        EXPECT_NEAR(ball->point.y, top, 1e-4f);
        EXPECT_NEAR(collider->ClosestPoint({0, 10, 0}).y, top, 1e-4f);
        EXPECT_FALSE(Physics::Linecast({0, 10, 0}, {0, top + 0.01f, 0}));
        EXPECT_FALSE(Physics::Raycast({{0, top - 0.1f, 0}, Vec3::DOWN})) << "starts inside";
        // The probe of radius 0.5 reaches 0.1 into the shape at a height of 0.4 and misses it by
        // 0.1 at 0.6.
        EXPECT_EQ(Physics::OverlapSphere({0, top + 0.4f, 0}, 0.5f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({0, top + 0.6f, 0}, 0.5f).size(), 0u);
        // The next shape is built at the same place, so this one has to go first.
        DestroyNow(collider->GetObject());
    }
}

TEST_F(PhysicsTest, CastsAreSortedFilteredAndReportAStartOverlapAtTheOrigin) {
    auto floor = AddFloor();
    auto zone = scene.Build<Collider>("{position: [5, 2, 0], BoxCollider: {isTrigger: true}}");
    auto near = scene.Build<Collider>("{position: [5, 4.5, 0], SphereCollider: {}}");
    near->GetObject()->SetLayer(20);
    const Ray down({5, 5, 0}, Vec3::DOWN);

    const auto hits = Physics::SphereCastAll(down, 0.5f, 9);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].collider == near && hits[1].collider == zone && hits[2].collider == floor);
    // The swept sphere already overlaps `near` at its start, so there is no meaningful contact
    // point and zero is reported.
    EXPECT_EQ(hits[0].point, Vec3::ZERO);
    EXPECT_EQ(hits[2].point, Vector3(5, 0, 0));
    // The layer mask leaves out `near` on layer 20 and the trigger option leaves out the zone, so
    // the floor remains.
    EXPECT_TRUE(Physics::Raycast(down, 9, LayerMask::Only(0), Physics::Triggers::Ignore)->collider == floor);
    EXPECT_FALSE(floor->Raycast({{0, -1, 0}, Vec3::UP})) << "from behind";
}

TEST_F(PhysicsTest, QueriesFindAColliderOnlyOnItsLayerAndFollowItToAnother) {
    auto ball = scene.Build<Collider>("{SphereCollider: {}}");
    auto box = scene.Build<Collider>("{position: [0, 0, 0.5], BoxCollider: {}}");
    box->GetObject()->SetLayer(3);
    const auto found = [](LayerMask mask) { return Physics::OverlapSphere(Vec3::ZERO, 1, mask).size(); };
    EXPECT_EQ(found(LayerMask::Only(0)), 1u);
    EXPECT_EQ(found(LayerMask::All()), 2u);

    ball->GetObject()->SetLayer(20);
    // Layer 0 must come up empty as well: a collider that was added to its new layer but not taken
    // off the old one would be found twice.
    EXPECT_EQ(found(LayerMask::Only(0)), 0u);
    EXPECT_EQ(found(LayerMask::Only(20)), 1u);
    EXPECT_EQ(found(LayerMask::Only(3) | LayerMask::Only(20)), 2u);
    EXPECT_TRUE(Physics::Raycast({{0, 5, 0}, Vec3::DOWN}, 9, LayerMask::Only(20))->collider == ball);
}

TEST_F(PhysicsTest, QueriesSeeAParentsMoveAndAScaleFromZeroAtOnce) {
    // At scale 0 the child has no extent and cannot be found. Scaling the root by 2 puts the rock
    // from local x = 1 to world x = 2, and the query sees it without a step in between.
    auto root = scene.Build("{scale: 0, children: [{name: rock, position: [1, 0, 0], BoxCollider: {}}]}");
    EXPECT_TRUE(Physics::OverlapSphere(Vec3::ZERO, 5).empty());
    root->GetTransform()->SetLocalScale(Vector3(2));
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 0.1f).size(), 1u);
    root->GetTransform()->SetPosition({0, 50, 0});
    EXPECT_TRUE(Physics::OverlapSphere({2, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({2, 50, 0}, 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, TheChangeCountOfALayerMovesWithEveryChangeThatAQueryCouldSee) {
    auto floor = AddFloor();
    auto rock = scene.Build<Collider>("{position: [2, 0.5, 0], BoxCollider: {}}");
    auto other = scene.Build<Collider>("{position: [-2, 0.5, 0], SphereCollider: {}}");
    other->GetObject()->SetLayer(5);
    const LayerMask ground = LayerMask::Only(0);
    struct Case {
        std::string change;
        std::function<void()> make;
        bool seen;
    };
    // The rows build on each other and must keep their order: the rock is switched off before it
    // is switched on, and the other collider joins layer 0 before it leaves. Leaving counts as a
    // change too, because an answer for the old layer may have contained the collider.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a collider on another layer moves", [&] { other->GetTransform()->SetPosition({-3, 0.5, 0}); }, false},
        {"a pose set to the same place", [&] { rock->GetTransform()->SetPosition({2, 0.5, 0}); }, false},
        {"a collider moves", [&] { rock->GetTransform()->SetPosition({2, 0.6, 0}); }, true},
        {"a collider grows", [&] { rock->GetTransform()->SetLocalScale(Vector3(2)); }, true},
        {"a collider becomes a trigger", [&] { rock->SetIsTrigger(true); }, true},
        {"a collider is switched off", [&] { rock->GetObject()->SetActive(false); }, true},
        {"and on again", [&] { rock->GetObject()->SetActive(true); }, true},
        {"one comes from another layer", [&] { other->GetObject()->SetLayer(0); }, true},
        {"one leaves for another layer", [&] { other->GetObject()->SetLayer(5); }, true},
        {"one is destroyed", [&] { DestroyNow(floor->GetObject()); }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        const std::uint64_t before = Physics::Changes(ground);
        each.make();
        EXPECT_EQ(Physics::Changes(ground) != before, each.seen);
    }
}

TEST_F(PhysicsTest, AKeptAnswerIsAskedAgainOnceTheQuestionOrItsLayerChanges) {
    auto rock = scene.Build<Collider>("{position: [0, 0.5, 0], BoxCollider: {}}");
    // Keeps the last answer together with its question and the change count of the layers asked
    // about, and runs the given query again when either differs.
    QueryMemo<Vector3, std::vector<Ref<Collider>>> memo;
    int asked = 0;
    const auto around = [&](Vector3 centre) {
        return memo
            .Get(centre, LayerMask::Only(0),
                 [&] {
                     ++asked;
                     return Physics::OverlapSphere(centre, 1, LayerMask::Only(0));
                 })
            .size();
    };
    EXPECT_EQ(around(Vec3::ZERO), 1u);
    EXPECT_EQ(around(Vec3::ZERO), 1u);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(around({0, 0.01f, 0}), 1u);
    EXPECT_EQ(asked, 2) << "another question";
    rock->GetTransform()->SetPosition({5, 0.5, 0});
    EXPECT_EQ(around({0, 0.01f, 0}), 0u) << "the rock has gone";
    scene.Step();
    EXPECT_EQ(around({0, 0.01f, 0}), 0u);
    // Three queries for six calls: the first one, the shifted centre and the moved rock. A step in
    // which nothing moves does not make the kept answer stale.
    EXPECT_EQ(asked, 3);
}

TEST_F(PhysicsTest, ABodysPoseLeadsItsTransformAndYieldsToAWrite) {
    auto body = scene.Build<Rigidbody>("{Rigidbody: {mass: 2}, children: [{name: ball, SphereCollider: {}}]}");
    body->SetPosition({5, 0, 0});
    EXPECT_EQ(body->GetTransform()->Position(), Vec3::ZERO);
    // The query already finds the body's child at the new place although the transform still shows
    // the old one; the transform follows with the next step.
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 0.1f).size(), 1u);
    body->AddForce({0, 0, 100}, ForceMode::Impulse);
    Simulate(1);
    // An impulse of 100 on a mass of 2 gives a speed of 50, so one step of 0.02 s moves the body
    // by 1 along z.
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(5, 0, 50 * STEP));
    body->GetTransform()->SetPosition({1, 1, 1});
    EXPECT_EQ(body->Position(), Vector3(1, 1, 1));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToColliderAndBody) {
    auto zone = Watch(scene.Build("BoxCollider: {isTrigger: true}"));
    auto bystander = Watch(scene.Build("SphereCollider: {radius: 0.1}"));
    // The feeler reaches from x = 0.4 to 1.4 and overlaps the zone, which ends at 0.5. It sits on
    // a child, yet the hooks arrive at the body above it as well.
    auto body = scene.Build<Rigidbody>(
        "{Rigidbody: {isKinematic: true}, children: [{name: feeler, position: [0.9, 0, 0], BoxCollider: {isTrigger: "
        "true}}]}");
    auto visitor = Watch(body);
    Simulate(3);
    body->GetTransform()->SetPosition({5, 0, 0});
    Simulate(2);
    // Three steps together give E, S and S, and the first step apart gives X. The bystander
    // overlaps the zone too but hears nothing, since neither of them has a body.
    EXPECT_EQ(zone->log, "ESSX");
    EXPECT_EQ(visitor->log, "ESSX");
    EXPECT_EQ(bystander->log, "");

    body->GetTransform()->SetPosition(Vec3::ZERO);
    Simulate(1);
    body->SetActive(false);
    Simulate(2);
    body->SetActive(true);
    Simulate(1);
    // The last E shows that switching the body off also forgets the pair, so coming back counts as
    // a new entry.
    EXPECT_EQ(zone->log, "ESSXEE") << "switching off sends no exit";
}

TEST_F(PhysicsTest, AStillColliderThatMovesMeetsWhatBecameATriggerOrTookItToAnotherLayer) {
    auto zone = scene.Build<Collider>("{Rigidbody: {isKinematic: true}, BoxCollider: {}}");
    zone->GetObject()->SetLayer(Layers::Index("Interactable"));
    auto rock = Watch(scene.Build("{position: [0, 0, 0.6], SphereCollider: {radius: 0.2}}"));
    // Moves the rock away and back with a step after each move, so that a pair which can report
    // logs X and then E. The rock has no body, so its own move has to make the world look for
    // pairs again.
    const auto outAndBack = [&] {
        rock->GetTransform()->SetPosition({5, 0, 0.6f});
        Simulate(1);
        rock->GetTransform()->SetPosition({0, 0, 0.6f});
        Simulate(1);
    };
    Simulate(1);
    outAndBack();
    EXPECT_EQ(rock->log, "") << "neither moves by itself nor sets off the other";

    zone->SetIsTrigger(true);
    Simulate(1);
    outAndBack();
    // E comes from the step after the change, X and E from the trip.
    EXPECT_EQ(rock->log, "EXE");

    zone->GetObject()->SetLayer(Layers::Index("Obstacle"));
    Simulate(1);
    outAndBack();
    // Changing the layer does not break up the existing pair: the step after it logs S, and the
    // trip adds X and E.
    EXPECT_EQ(rock->log, "EXESXE");

    zone->SetIsTrigger(false);
    Simulate(1);
    outAndBack();
    // Becoming solid again ends the reports without a final X, as a kinematic body and a still
    // collider do not collide.
    EXPECT_EQ(rock->log, "EXESXE");
}

TEST_F(PhysicsTest, AStillColliderThatMovesMeetsABodyThatBecameDynamicAndRests) {
    auto crate = scene.Build<Rigidbody>("{Rigidbody: {isKinematic: true}, BoxCollider: {}}");
    crate->GetObject()->SetLayer(Layers::Index("Interactable"));
    auto rock = Watch(scene.Build("{position: [5, 0, 0.6], SphereCollider: {radius: 0.2}}"));
    Simulate(1);
    crate->SetKinematic(false);
    Simulate(2);
    ASSERT_EQ(crate->Velocity(), Vec3::ZERO) << "the crate rests, so only the rock's move can find the pair";

    // The crate spans z up to 0.5 and the rock of radius 0.2 at 0.6 reaches in to 0.4. The resting
    // crate does not look for new pairs itself.
    rock->GetTransform()->SetPosition({0, 0, 0.6f});
    Simulate(1);
    EXPECT_EQ(rock->log, "e");
}

TEST_F(PhysicsTest, AHookMayDestroyWhatLaterHooksWouldHaveBeenToldOf) {
    auto first = Watch(scene.Build("SphereCollider: {isTrigger: true}"));
    auto second = Watch(scene.Build("SphereCollider: {isTrigger: true}"));
    scene.Build("{Rigidbody: {}, SphereCollider: {}}");
    // The ball overlaps both triggers, but the first hook destroys it before the second trigger is
    // told. The second log must stay empty, with no late entry, stay or exit for an object that is
    // gone.
    first->onEnter = [](Ref<Collider> other) { DestroyNow(other->GetObject()); };
    Simulate(3);
    EXPECT_EQ(first->log + "|" + second->log, "E|");
}

TEST_F(PhysicsTest, FastBodiesLandOnAThinFloorAndRest) {
    AddFloor();
    for (const std::string shape : {"SphereCollider: {radius: 0.2}", "BoxCollider: {size: 0.4}"}) {
        SCOPED_TRACE(shape);
        auto body =
            scene.Build<Rigidbody>("{position: [1, 20, 3], rotation: [20, 0, 30], Rigidbody: {}, " + shape + "}");
        auto contacts = Watch(body);
        // Gravity is added by hand at 98 per second squared. A fall of 20 ends at a speed of about
        // 63, or 1.25 per step, which is three times the size of the shape, so a body checked only
        // at the end of its steps could skip the floor.
        Simulate(200, [&] { body->SetVelocity(body->Velocity() + Vec3::DOWN * (98 * STEP)); });
        EXPECT_NEAR(body->Position().y, 0.2f, 0.03f);
        EXPECT_LT(Magnitude(body->Velocity()), 0.1f);
        // Unbroken stays at the end show that the body rests on the floor and does not bounce or
        // lose contact.
        EXPECT_TRUE(contacts->log.starts_with('e') && contacts->log.ends_with("sssss")) << contacts->log;
        EXPECT_NEAR(contacts->firstNormal.y, 1, 0.01f);
        DestroyNow(body->GetObject());
    }
}

TEST_F(PhysicsTest, AWallStopsACharacterUnlessThePairOrItsLayersAreIgnored) {
    auto wall = scene.Build<Collider>("{position: [2, 0, 0], BoxCollider: {size: [1, 9, 90]}}");
    auto body = scene.Build<Rigidbody>("{Rigidbody: {freezeRotation: true}, CapsuleCollider: {}}");
    // Sets the velocity again before each of the 50 steps, so without the wall one second leads to
    // (4, 0, 4).
    const auto walk = [&] {
        body->SetPosition(Vec3::ZERO);
        Simulate(50, [&] { body->SetVelocity({4, 0, 4}); });
        return body->Position();
    };
    // The wall's face is at 2 - 0.5 = 1.5 and the capsule's radius is 0.5, so x stops at 1 while z
    // still slides on to 4.
    EXPECT_LT(Distance(walk(), {1, 0, 4}), 0.05f);

    Physics::IgnoreCollision(wall, body->GetComponent<Collider>());
    EXPECT_NEAR(walk().x, 4, 0.01f);
    // The pair has to collide again first, or the layer rule below would have nothing to show.
    Physics::IgnoreCollision(wall, body->GetComponent<Collider>(), false);
    EXPECT_NEAR(walk().x, 1, 0.05f);

    wall->GetObject()->SetLayer(20);
    Physics::IgnoreLayerCollision(0, 20);
    EXPECT_NEAR(walk().x, 4, 0.01f);
}

TEST_F(PhysicsTest, ACapsuleGlidesOverTheSeamsOfATiledSphere) {
    constexpr float RADIUS = 12;
    // A point on a sphere of radius 12, by angle in steps of 9 degrees. Forty steps close the
    // ring, and four across make a band 36 degrees wide.
    const auto corner = [](int around, int across) {
        return Quat::Euler(around * 9, 0, 0) * Quat::Euler(0, 0, across * 9) * Vec3::UP * RADIUS;
    };
    for (int around = 0; around < 40; ++around) {
        for (int across = -2; across < 2; ++across) {
            AddShell({corner(around, across), corner(around, across + 1), corner(around + 1, across + 1),
                      corner(around + 1, across)});
        }
    }
    // The capsule's lower end is at 0.78 - 0.8 = -0.02, slightly below the body's position, so it
    // keeps pressing on the tiles and meets each seam.
    auto body = scene.Build<Rigidbody>(
        "{position: [0.05, 12, 0], Rigidbody: {freezeRotation: true}, "
        "CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.78, 0]}}");
    body->GetObject()->SetLayer(20);

    float slowest = Math::INFINITE;
    Vector3 heading;
    Simulate(700, [&] {
        // Measures the speed that the last step left along the old heading, before it is set anew
        // below. The first call has no heading yet and is skipped.
        if (heading != Vec3::ZERO) slowest = Math::Min(slowest, Dot(body->Velocity(), heading));
        const Vector3 up = Normalized(body->Position());
        // Starts 1 above the body and looks towards the sphere's centre. The mask leaves out the
        // body itself, which is on layer 20.
        const auto ground = Physics::SphereCast({body->Position() + up, -up}, 0.5f, 2, LayerMask::Only(0));
        ASSERT_TRUE(ground);
        heading = Normalized(Cross(Vec3::RIGHT, up));
        body->SetPosition(up * Magnitude(ground->point));
        body->SetRotation(Quat::LookRotation(heading, up));
        body->SetVelocity(heading * 6);
    });
    // 700 steps at a speed of 6 cover 84, more than the circumference of about 75, so every seam
    // on the way is crossed. A seam that caught the capsule would show as a drop below 6.
    EXPECT_GT(slowest, 5.9f);
}

TEST_F(PhysicsTest, AHingedGateSwingsToItsLimitAndSpringsBack) {
    auto hinge = scene.Build<HingeJoint>(R"(
position: [3, 0, 0]
Rigidbody: {}
BoxCollider: {size: [2, 2, 0.2], center: [1, 0, 0]}
HingeJoint: {limits: [-10, 60], spring: 10, damper: 4}
)");
    auto gate = hinge->GetComponent<Rigidbody>();
    // The force is given in the gate's own frame and turns with it, so it keeps pushing the gate
    // open. Its downward part has to be borne by the hinge.
    Simulate(100, [&] { gate->AddForce(gate->Rotation() * Vector3(0, -20, -40)); });
    EXPECT_NEAR(hinge->Angle(), 60, 3);
    // The body's origin lies on the hinge line, since the box is centred 1 beside it, so it must
    // stay in place while the gate swings.
    EXPECT_LT(Distance(gate->Position(), {3, 0, 0}), 0.05f);
    // With no more force the spring brings the gate back to 0, and the damper lets it settle there
    // within 8 seconds.
    Simulate(400);
    EXPECT_NEAR(hinge->Angle(), 0, 3);
}

}  // namespace
