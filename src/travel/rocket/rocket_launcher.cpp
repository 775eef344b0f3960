/*
 * Runs the boarding as one routine: it takes the controls away, moves the view to a second camera,
 * walks the player along the waypoints, shuts the hatch, hides him and raises the launch event.
 * Activate does nothing until Enable has been called. The second camera is the one that belongs to
 * the LevelComplete state. The routine does not give the controls or the player's collider back.
 */
#include "travel/rocket/rocket_launcher.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "world/level/guarded_event.h"
#include "world/level/level.h"

namespace {

// In seconds, like the two below; waited before the walk and again after it.
constexpr float PAUSE = 0.3f;
constexpr float WALK_TIME_LIMIT = 3;
constexpr float HATCH_TIME = 0.6f;

}  // namespace

REGISTER_COMPONENT(RocketLauncher);

void RocketLauncher::Describe(Fields& fields) {
    fields("wayPoints", wayPoints);
    fields("rocketAnimator", rocketAnimator);
    fields.Optional("climb", climb);
    fields("interactable", interactable);
    fields("onLaunchEvent", onLaunchEvent);
    fields.Method("Enable", &RocketLauncher::Enable);
    fields.Method("Activate", &RocketLauncher::Activate);
}

void RocketLauncher::OnCreated() {
    // Uses the flag and not a plain false, so that an Enable from before creation still counts.
    interactable->SetActive(_available);
}

void RocketLauncher::Enable() {
    interactable->SetActive(true);
    _available = true;
}

void RocketLauncher::Activate() {
    // The active flag is never cleared, so a second call cannot start another launch.
    if (_active || !_available) return;
    _active = true;
    StartRoutine(LaunchSequence());
}

Routine RocketLauncher::LaunchSequence() {
    interactable->SetActive(false);
    ControlsManager::I->Toggle(false);
    co_yield Wait::Seconds(PAUSE);
    // Has to be set before the camera setup and the walk, which both use it.
    _player = LevelManager::CurrentLevel->GetPlayer();
    _player->GetCollider()->SetEnabled(false);
    SetupRocketCamera();
    // Goes on when the walk ends, whether the last waypoint was reached or the time ran out.
    co_yield WalkAboard();
    co_yield Wait::Seconds(PAUSE);
    rocketAnimator->SetTrigger(AnimHash::CLOSE);
    // Leaves the hatch time to shut before the player vanishes behind it.
    co_yield Wait::Seconds(HATCH_TIME);
    _player->Skin()->SetActive(false);
    // The flight leaves the level: the buttons and counters make way for the view of the climb.
    GameUI::I->CloseCurrentScreen(false);
    GameUI::I->resourcePanel->Hide(true);
    if (climb) Onlooker().lookAt = climb;
    RaiseInLevel(onLaunchEvent, "RocketLauncher's OnLaunch", *this);
}

Routine RocketLauncher::WalkAboard() {
    // One clock for the whole path: if the first waypoint takes 2 seconds, 1 is left for all the
    // others.
    float timeSpent = 0;
    for (const Ref<Transform>& wayPoint : wayPoints) {
        const Vector3 target = wayPoint->Position();
        // Both sides are squared, so a waypoint counts as reached at about 0.59 units.
        while (SqrMagnitude(_player->GetTransform()->Position() - target) > TARGET_DISTANCE) {
            timeSpent += Time::Delta();
            if (timeSpent >= WALK_TIME_LIMIT) co_return;
            _player->Movement()->MoveToPoint(target);
            co_yield Wait::NextFrame();
        }
    }
}

VirtualCamera& RocketLauncher::Onlooker() const {
    return *CameraManager::I->WorldCamera()->GetCameraStates().GetCameraState(GameState::LevelComplete)->camera;
}

void RocketLauncher::SetupRocketCamera() const {
    GameCamera& worldCamera = *CameraManager::I->WorldCamera();
    // Read before the state changes, since afterwards the current camera would be the onlooker
    // itself.
    const Transform& present = *worldCamera.CurrentCameraState()->camera->GetTransform();
    VirtualCamera& onlooker = Onlooker();
    // Starting from the present pose keeps the view from jumping at the switch.
    onlooker.GetTransform()->SetPose(present.Position(), present.Rotation());
    onlooker.lookAt = _player->SkinTransform();
    worldCamera.SetCameraState(GameState::LevelComplete);
}
