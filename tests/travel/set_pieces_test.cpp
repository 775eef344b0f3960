/*
 * Checks moving set pieces, from the pure geometry of a button ring and an arc to handles, a
 * kraken's leg and flying pieces. Handles are pushed step by step in a bare scene, where the fixed
 * time step decides how far each push turns them, and then swing back as time passes. Two tests
 * change that global step and put it back at the end. The checks that need a player or an authored
 * level run in a whole game.
 */
#include <gtest/gtest.h>

#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "travel/gibs/gib_group.h"
#include "travel/hub/hub_portal_ui.h"
#include "travel/kraken/kraken.h"
#include "travel/kraken/kraken_leg.h"
#include "travel/movers/arc_leg.h"
#include "travel/set_pieces/rotatable_handle.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

namespace {

Ref<RotatableHandle> BuildHandle(TestScene& scene, const std::string& fields) {
    // The authored yaw of 50 degrees is the rest angle that the swing tests expect to return to.
    // One object plays every role: it is turned, it is the centre and it carries the collider.
    const auto handle = scene.Build<RotatableHandle>(
        "{rotation: [0, 50, 0], SphereCollider: {}, RotatableHandle: {rotateObject: self, "
        "handleCenterPoint: self, interactableCollider: self, " +
        fields + "}}");
    handle->Setup();
    return handle;
}

float Yaw(Ref<RotatableHandle> handle) {
    return handle->GetTransform()->LocalEulerAngles().y;
}

TEST(HubPortalUI, LaysItsButtonsOutInARing) {
    // The buttons sit on a circle of radius 740. A lone button is at (0, 740), two face each other
    // across the ring, and with three the last two are a quarter turn apart, as they would be with
    // four.
    const struct {
        int index, count;
        Vector2 position;
    } cases[] = {{0, 1, {0, 740}},  {0, 2, {740, 0}}, {1, 2, {-740, 0}}, {1, 3, {0, -740}},
                 {2, 3, {-740, 0}}, {0, 4, {740, 0}}, {3, 4, {0, 740}}};
    for (const auto& [index, count, position] : cases) {
        EXPECT_LT(Distance(HubPortalUI::CalculateButtonPositions(index, count), position), 0.01f)
            << index << "/" << count;
    }
}

TEST(ArcLeg, KeepsItsHeightAndTakesNineTenthsOfTheTime) {
    const Vector3 centre{5, 0, 0};
    // The leg runs a quarter circle of radius 10 about the centre, a length of 15.708. At a speed
    // of 5 that would take about 3.14 seconds, and nine tenths of it is about 2.83.
    ArcLeg leg(centre, centre + Vector3(0, 10, 0), centre + Vector3(0, 0, 10), 2, 3, 5);
    Vector3 position;
    float seconds = 0;
    for (; !leg.Finished(); seconds += 0.01f) {
        position = leg.Advance(0.01f);
        ASSERT_NEAR(Distance(position, centre), 10, 0.001f);
    }
    EXPECT_NEAR(seconds, 0.9f * 15.708f / 5, 0.02f);
    // The last step must land on the end point itself, not beyond it or just short.
    EXPECT_LT(Distance(position, centre + Vector3(0, 0, 10)), 0.001f);
}

TEST(RotatableHandle, StopsShortOfItsClamp) {
    TestScene scene;
    const auto handle = BuildHandle(scene, "clamp: [10, 90]");
    // Far more pushes than the 80 degrees between the clamps need, so the handle ends up held at
    // the limit, within a degree of it.
    for (int step = 0; step < 400; ++step) handle->Push(1);
    EXPECT_NEAR(Yaw(handle), 89.5f, 0.5f);
    for (int step = 0; step < 400; ++step) handle->Push(-1);
    EXPECT_NEAR(Yaw(handle), 10.5f, 0.5f);
}

TEST(RotatableHandle, SwingsBackToRestWhateverTheStep) {
    TestScene scene;
    const auto handle = BuildHandle(scene, "returnToDefault: true, delayBeforeReturnToDefault: 1");
    for (int step = 0; step < 41; ++step) handle->Push(1);
    handle->LetGo();
    // The handle is pushed partway back and let go again, so it starts its return from a second
    // release.
    for (int step = 0; step < 10; ++step) handle->Push(-1);
    handle->LetGo();

    // The fixed step is global and would carry over into later tests, so it is saved here and
    // restored at the end. The checks between do not leave the test when they fail, so the restore
    // is reached.
    const float usualStep = Time::FixedDelta();
    Time::SetFixedDelta(0.07f);
    // After 1.2 seconds the delay of 1 second is over and the swing has begun but not ended.
    scene.Advance(1.2s);
    EXPECT_TRUE(handle->Returning());
    scene.Advance(2s);
    EXPECT_FALSE(handle->Returning());
    EXPECT_NEAR(Yaw(handle), 50, 0.3f);
    Time::SetFixedDelta(usualStep);
}

TEST(RotatableHandle, SwingsBackUntilItIsWithinAThirdOfADegreeOfRest) {
    const float usualStep = Time::FixedDelta();
    const struct {
        float pushStep;
        int pushes;
        float swingStep;
        // Pushes and swing both turn 25 degrees a second. In the second case 21 pushes of 0.5 give
        // 10.5 degrees; swing steps of 25/60 leave 0.5 after 24 steps, still over a third, and
        // about 0.083 after 25, where it ends.
        float restingOffset;  ///< Degrees short of the rest angle where the swing ends.
    } cases[] = {
        {1 / 60.0f, 96, 1 / 60.0f, 0},
        {1 / 50.0f, 21, 1 / 60.0f, 10.5f - 25 * 25 / 60.0f},
        // 1.75 degrees a step would jump from 1.25 to -0.5, over the window: the last step stops at rest.
        {1 / 50.0f, 41, 0.07f, 0},
    };
    for (const auto& [pushStep, pushes, swingStep, restingOffset] : cases) {
        TestScene scene;
        const auto handle = BuildHandle(scene, "returnToDefault: true");
        // The step is set once for the pushes and again for the swing, as both distances depend on
        // it.
        Time::SetFixedDelta(pushStep);
        for (int step = 0; step < pushes; ++step) handle->Push(1);
        Time::SetFixedDelta(swingStep);
        handle->LetGo();
        scene.Advance(3s);
        EXPECT_FALSE(handle->Returning());
        EXPECT_NEAR(Yaw(handle), 50 + restingOffset, 0.01f) << pushes << " pushes";
    }
    Time::SetFixedDelta(usualStep);
}

TEST(RotatableHandle, WidensTheReachOfAnAuthoredArmWhileThePlayerPushesIt) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestSetPieces"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    Level& level = *LevelManager::CurrentLevel;
    const Ref<SceneObject> capstan = level.GetObject()->Find("Capstan");
    const auto handle = capstan->GetComponentInChildren<RotatableHandle>();
    const auto reach = capstan->Find("handleCenterPoint")->GetComponent<SphereCollider>();
    const float radius = reach->Radius();
    ASSERT_GT(radius, 0);

    handle->OnInteractionEnter(level.GetPlayer());
    // The reach grows by half a unit on entering and must shrink back on leaving, or repeated
    // visits would add up.
    EXPECT_FLOAT_EQ(reach->Radius(), radius + 0.5f);
    handle->OnInteractionExit(level.GetPlayer());
    EXPECT_FLOAT_EQ(reach->Radius(), radius);
}

TEST(KrakenLeg, ShowsTheNumberOfEveryQuickHitOneAndAQuarterUnderItsBadge) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestSetPieces"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<SceneObject> kraken = LevelManager::CurrentLevel->GetObject()->Find("Kraken");
    ASSERT_TRUE(kraken);
    kraken->GetComponent<Kraken>()->Activate();
    game.Step();
    const Ref<SceneObject> leg = kraken->Find("leg1");
    // A step passes between the hits, and each must still get a number of its own instead of
    // adding to the last.
    for (int hit = 0; hit < 3; ++hit) {
        leg->GetComponent<KrakenLeg>()->Damage(1, AttackType::Melee, nullptr);
        game.Step();
    }
    const auto numbers = leg->GetComponentsInChildren<InfoPopup>();
    ASSERT_EQ(numbers.size(), 3u);
    // Each number stands with the badge it was shown under.
    for (const Ref<InfoPopup>& number : numbers) {
        const Ref<Transform> badge = number->GetTransform()->Parent();
        // The offset along the badge's up direction and the whole distance are both 1.25, which
        // leaves no room for a shift sideways.
        EXPECT_NEAR(Dot(number->GetTransform()->Position() - badge->Position(), badge->Up()), -1.25f, 0.001f);
        EXPECT_NEAR(Distance(number->GetTransform()->Position(), badge->Position()), 1.25f, 0.001f);
    }
}

TEST(GibGroup, FreesItsPiecesAndEvensTheirScale) {
    TestScene scene;
    const auto group =
        scene.Build<GibGroup>(R"({GibGroup: {gibs: all, gibifyOn: Manual, parenting: {changeParent: true}},
        children: [{name: piece, scale: [1, 2, 3], model: {box: 1}, Gib: {}, BoxCollider: {}, Rigidbody: {isKinematic: true}}]})");
    // Fetched before the group runs, as the piece can no longer be found under it once it is
    // freed.
    const auto piece = group->GetObject()->Find("piece")->GetTransform();
    // The group is set to act on Manual, so another trigger must leave the piece attached.
    group->Execute(ExecuteOnType::Destroy);
    EXPECT_TRUE(piece->Parent());

    group->Execute(ExecuteOnType::Manual);
    scene.Advance(0.5s);
    EXPECT_FALSE(piece->Parent());
    // The uneven scale of 1, 2 and 3 becomes their mean, 2, on every axis.
    EXPECT_EQ(piece->LocalScale(), Vector3(2));
    // The piece is authored as kinematic, so having moved shows that it was released to fly.
    EXPECT_GT(Magnitude(piece->Position()), 0.1f);
}

}  // namespace
