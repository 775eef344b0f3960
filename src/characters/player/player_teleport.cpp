/*
 * Moves the player to a destination, either at once or behind a closing and opening shutter.
 * Teleport puts away the pet, physics, controls, carried things and header counters, then starts
 * one of two routines. Both place the player through MoveTo, switch physics back on and end in
 * FinishTeleport, which gives back the controls, the pet and the counters. The state's teleporting
 * flag spans the whole trip and turns away a second request.
 */
#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/camera/virtual_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "engine/physics/rigidbody.h"
#include "purchases/tickets/ticket_panel.h"
#include "travel/movers/interactable_teleport.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"

namespace {

constexpr float SETTLE_SECONDS = 0.05f;
constexpr float SHUTTER_SECONDS = 0.5f;
constexpr float CAMERA_TRAVEL_SECONDS = 1;

}  // namespace

void Player::Teleport(Ref<Transform> destinationPoint, bool instant, Action<> onComplete) {
    if (state->Teleporting()) return;
    TogglePet(false);
    // The field is emptied before the call, so whatever the interaction sets off finds no way back
    // held here.
    if (const Ref<InteractableTeleport> wayBack = std::exchange(_backTeleport, nullptr)) wayBack->OnInteraction();

    state->SetTeleporting(true);
    TogglePhysics(false);
    ControlsManager::I->Toggle(false);
    Drop(true);
    GameUI::I->resourcePanel->Hide(true);
    GameUI::I->ticketPanel->Hide(true);
    StartRoutine(instant ? TeleportAtOnce(destinationPoint, onComplete)
                         : TeleportBehindTransition(destinationPoint, onComplete));
}

Routine Player::TeleportBehindTransition(Ref<Transform> destinationPoint, Action<> onComplete) {
    co_yield Wait::Seconds(SETTLE_SECONDS);
    GameUI::I->ShowTransition(false);
    // Behind the shutter the clock is the real one: a screen opened by a tap just before it closed stops game time,
    // and the shutter, which covers that screen's close button, would never open again.
    co_yield Wait::UnscaledSeconds(SHUTTER_SECONDS);
    MoveTo(destinationPoint);
    // Physics resumes while the shutter is still closed, so the body has the whole camera wait to
    // come to rest out of sight.
    TogglePhysics(true);
    co_yield Wait::UnscaledSeconds(CAMERA_TRAVEL_SECONDS);
    GameUI::I->HideTransition(false);
    co_yield Wait::UnscaledSeconds(SHUTTER_SECONDS);
    FinishTeleport(onComplete);
}

Routine Player::TeleportAtOnce(Ref<Transform> destinationPoint, Action<> onComplete) {
    const Ref<VirtualCamera> camera =
        CameraManager::I->WorldCamera()->GetCameraStates().GetCameraState(GameState::Gameplay)->camera;
    // The camera keeps this mode across the jump and the settling wait; the mode it had is put
    // back just before the teleport finishes.
    const CameraMoveType moveType = std::exchange(camera->moveType, CameraMoveType::Fixed);
    MoveTo(destinationPoint);
    co_yield Wait::Seconds(SETTLE_SECONDS);
    TogglePhysics(true);
    camera->moveType = moveType;
    FinishTeleport(onComplete);
}

void Player::FinishTeleport(const Action<>& onComplete) {
    ControlsManager::I->Toggle(true);
    state->SetTeleporting(false);
    TogglePet(true);
    // Runs after the flag is cleared, so the callback sees a player that has arrived, and before
    // the screen check, so a screen that it opens counts there too.
    onComplete();
    // Another screen opened meanwhile keeps the header as it wants it; its closing brings the counters back.
    if (!GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) return;
    GameUI::I->resourcePanel->Show(true);
    GameUI::I->ticketPanel->Show(true);
}

void Player::MoveTo(Ref<Transform> destinationPoint) {
    const Vector3 position = destinationPoint->Position();
    const Quaternion rotation = destinationPoint->Rotation();
    PlaceBody(position, rotation);
    if (SkinSet()) SkinTransform()->SetPose(position, rotation);
}

void Player::PlaceBody(const Vector3& position, const Quaternion& rotation) {
    if (rigidbody) {
        rigidbody->SetPosition(position);
        rigidbody->SetRotation(rotation);
    }
    GetTransform()->SetPose(position, rotation);
}

void Player::SetBackTeleport(Ref<InteractableTeleport> backTeleport) {
    // Works as a switch: while a way back is held, the next call clears it and ignores its
    // argument.
    _backTeleport = _backTeleport ? Ref<InteractableTeleport>() : backTeleport;
}
