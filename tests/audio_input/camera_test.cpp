/*
 * Drives the camera manager and the vibration calls through simulated frames and checks the
 * position, fog, shake and haptic patterns that come out. The fixture's cases install a virtual
 * camera written as YAML through Follow, then read back what it does to the one game camera. The
 * haptics case needs no camera and builds its own services and scene.
 */
#include <gtest/gtest.h>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/camera_shake.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "audio_input/haptics/vibration.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "support/test_scene.h"
#include "support/test_services.h"
#include "travel/environment/environment_manager.h"

namespace {

using Pellucor::HapticTypes;
using Pellucor::Vibration;

class CameraTest : public testing::Test {
protected:
    /// Has the camera follow a new virtual camera, starting from the origin.
    Ref<VirtualCamera> Follow(const std::string& yaml) {
        const auto target = scene.Build<VirtualCamera>(yaml);
        camera->GetCameraStates().SetVirtualCamera(GameState::Gameplay, target);
        manager->SetCameraState(GameState::Gameplay, true);
        // The game camera is shared by all rounds of a test, so this undoes the distance that an
        // earlier round has moved it.
        camera->GetTransform()->SetPose(Vec3::ZERO, Quat::IDENTITY);
        return target;
    }

    Vector3 Position() const { return manager->WorldCameraPosition(); }

    // Members are built in this order and destroyed in reverse, so the services outlive the scene,
    // and the camera is fetched from a manager that already exists.
    TestServices services;
    TestScene scene;
    Ref<CameraManager> manager = scene.Spawn<CameraManager>("camera/camera_manager");
    Ref<GameCamera> camera = manager->WorldCamera();
};

TEST_F(CameraTest, EachMoveTypeReadsTheSpeedItsOwnWay) {
    // The target is ten units away and gets one step. The numbers fit a step of 0.02 seconds: Lerp
    // at 5 covers 5 * 0.02 = 0.1 of the way, which is 1 unit; at 90 the 1.8 is capped at the whole
    // way; MoveTowards goes 5 * 0.02 = 0.1 units. Fixed arrives at once.
    const std::pair<std::string, float> cases[] = {{"Lerp, transitionSpeed: 5", 1},
                                                   {"Lerp, transitionSpeed: 90", 10},
                                                   {"MoveTowards, transitionSpeed: 5", 0.1f},
                                                   {"SmoothDamp, transitionSpeed: 5", 0.6f},
                                                   {"Fixed", 10}};
    for (const auto& [settings, expected] : cases) {
        Follow("{position: [10, 0, 0], VirtualCamera: {moveType: " + settings + "}}");
        scene.Step();
        EXPECT_NEAR(Position().x, expected, 0.02) << settings;
    }
}

TEST_F(CameraTest, TheFollowedPositionCountsTwiceAndLookAtTurnsOnlyItsAxes) {
    const auto target = Follow(R"(
        VirtualCamera: {follow: hero, lookAt: goal, offset: [0, 5, 0], localOffset: [0, 0, 1], lookRotationX: false}
        children: [{name: hero, position: [1, 0, 0]}, {name: goal, position: [7, 0, 1]}])");
    // The hero's (1, 0, 0) taken twice gives (2, 0, 0), and the two offsets add (0, 5, 0) and (0,
    // 0, 1). The local offset isn't turned by the look rotation, which would have sent it along x.
    EXPECT_EQ(target->GetTargetPosition(), Vector3(2, 5, 1));
    // From (2, 5, 1) to the goal at (7, 0, 1) is (5, -5, 0): a quarter turn about y and a downward
    // tilt. With lookRotationX off the tilt is dropped.
    EXPECT_EQ(target->GetTargetRotation(), Quat::Euler(0, 90, 0));
}

TEST_F(CameraTest, ADestroyedVirtualCameraGivesWayToTheDefault) {
    // No step follows, so the fallback has to be in place as soon as the object is gone.
    DestroyNow(Follow("VirtualCamera: {}")->GetObject());
    EXPECT_EQ(camera->GetCameraStates().GetCameraState(GameState::Gameplay)->camera,
              manager->DefaultCameras().gameplay);
}

TEST_F(CameraTest, AMultiplierThatGoesOrBecomesOneOnceTheFogHasSettledLeavesItUntilAForcedUpdate) {
    Follow("VirtualCamera: {moveType: Fixed, fog: [50, 100]}");
    // One round removes the multiplier, the other sets it to 1 under the same key, which replaces
    // the 0.8.
    for (bool remove : {true, false}) {
        camera->AddDistanceMultiplier("QualityTier", 0.8f);
        scene.Step();
        // A range of 50 to 100 times 0.8 is 40 to 80, and the far clip follows the end of the fog.
        EXPECT_FLOAT_EQ(camera->GetCamera()->farClip, 80);

        remove ? camera->RemoveMultiplier("QualityTier") : camera->AddDistanceMultiplier("QualityTier", 1);
        scene.Step();
        EXPECT_FLOAT_EQ(camera->GetCamera()->farClip, 80);
        EXPECT_FLOAT_EQ(Atmosphere::Current().fogStartDistance, 40);

        camera->UpdateFog(true);
        EXPECT_FLOAT_EQ(camera->GetCamera()->farClip, 100);
        EXPECT_FLOAT_EQ(Atmosphere::Current().fogStartDistance, 50);
    }
}

TEST_F(CameraTest, AFixedCameraTakesItsFogAtOnce) {
    Follow("VirtualCamera: {moveType: Fixed, fog: [500, 1000]}");
    scene.Step();
    EXPECT_FLOAT_EQ(camera->GetCamera()->farClip, 1000);
}

TEST_F(CameraTest, ANewStateTakesItsFogBackFromANewLevelsEnvironment) {
    // The camera has settled on its range; a level that starts then lays its environment's fog over the world.
    Follow("VirtualCamera: {moveType: Fixed, fog: [190, 260]}");
    scene.Step();
    scene.Step();
    EnvironmentManager::ApplyFog(36, 66);
    scene.Step();
    // The state is Gameplay already; setting it again is what must bring back 190 to 260 over the
    // level's 36 to 66.
    manager->SetCameraState(GameState::Gameplay, true);
    scene.Step();
    EXPECT_FLOAT_EQ(Atmosphere::Current().fogStartDistance, 190);
    EXPECT_FLOAT_EQ(Atmosphere::Current().fogEndDistance, 260);
    EXPECT_FLOAT_EQ(camera->GetCamera()->farClip, 260);
}

TEST_F(CameraTest, AShakeLastsItsDurationAndVibratesOnlyWithHapticsOn) {
    Follow("VirtualCamera: {moveType: Fixed}");
    for (bool haptics : {true, false}) {
        Vibration::Toggle(haptics);
        manager->Shaker()->Shake(Assets::Get<CameraShakeImpactData>("camera/shake_medium"));
        scene.Advance(0.1s);
        // The camera's target is the origin, so any other position comes from the shake. It must
        // be over after 0.1 + 0.22 = 0.32 seconds.
        EXPECT_NE(Position(), Vec3::ZERO);
        scene.Advance(0.22s);
        EXPECT_EQ(Position(), Vec3::ZERO);
        // The total is 1 after both rounds: the first adds it, and the second, with haptics off,
        // adds nothing.
        EXPECT_EQ(services.vibrator.Count(), 1);
    }
}

TEST_F(CameraTest, AnAxisMovesWhileItsFlagIsSetAndItsMultiplierIsAboveNothing) {
    Follow("VirtualCamera: {moveType: Fixed}");
    struct Case {
        bool zOn;
        float zMultiplier, magnitude;
        bool moves;
    };
    // Movement needs the flag, a multiplier above zero and a magnitude other than zero at once; a
    // multiplier of -1 stops the axis rather than mirroring it.
    for (const Case& c : {Case{false, 1, 1, false}, Case{true, 1, 1, true}, Case{true, 0, 1, false},
                          Case{true, -1, 1, false}, Case{true, 1, 0, false}}) {
        CameraShaker::ShakeData data;
        data.translateAxisZ = c.zOn;
        data.translateAxisZMultiplier = c.zMultiplier;
        data.translationMasterMagnitude = c.magnitude;
        data.sustainDuration = 1;
        // The preset's own shake keeps to its default axes, which leave the depth still.
        manager->Shaker()->AddShakeInstance(data, 1);
        manager->Shaker()->Shake(Assets::Get<CameraShakeImpactData>("camera/shake_medium"));
        scene.Advance(0.1s);
        EXPECT_EQ(manager->Shaker()->ShakePosition().z != 0, c.moves) << c.zOn << " " << c.zMultiplier;
        // The instance sustains for 1 second, so 1.6 seconds in all let it run out before the next
        // case reads the depth.
        scene.Advance(1.5s);
    }
}

TEST(Haptics, OneRequestAFrameReachesTheVibratorAsItsPattern) {
    TestServices services;
    TestScene scene;
    Vibration::Toggle(true);
    Vibration::Vibrate(HapticTypes::Failure);
    Vibration::Vibrate(HapticTypes::Success);
    // Both requests fall in one frame and the first wins: this is the pattern of Failure, as the
    // different timings of Success below show. Durations and strengths pair up by index, with
    // strength 0 for the pauses.
    EXPECT_EQ(services.vibrator.Last(),
              (Platform::VibrationEffect{{0, 40, 30, 40, 30, 80, 30, 30}, {0, 120, 0, 120, 0, 255, 0, 60}}));

    // A new frame would let another request through, so the unchanged count is due to the requests
    // themselves.
    scene.Step();
    Vibration::Vibrate(HapticTypes::None);
    Vibration::Vibrate();
    EXPECT_EQ(services.vibrator.Count(), 1);

    scene.Step();
    services.vibrator.amplitudeControl = false;
    Vibration::Vibrate(HapticTypes::Success);
    // Without amplitude control the effect carries durations alone and no list of strengths.
    EXPECT_EQ(services.vibrator.Last(), (Platform::VibrationEffect{{0, 30, 30, 80}}));
}

}  // namespace
