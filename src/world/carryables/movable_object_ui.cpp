/*
 * Shows, hides and labels the button that picks up or drops one carryable object. Initialize binds
 * the object and the camera and hides the button. Later calls to ToggleButtons trigger the show or
 * hide animation, and a press goes to the object, whose Active state then decides the label.
 */
#include "world/carryables/movable_object_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "world/carryables/movable_object.h"
#include "world/level/level.h"

REGISTER_COMPONENT(MovableObjectUI);

void MovableObjectUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("moveButton", moveButton);
    fields("moveButtonAnimator", moveButtonAnimator);
    fields("moveButtonText", moveButtonText);
    fields.Method("MoveButton", &MovableObjectUI::MoveButton);
}

void MovableObjectUI::Initialize(Ref<MovableObject> movableObject) {
    _movableObject = movableObject;
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because on a repeated initialisation the flag may already be false and the label
    // would not be set for the new object.
    ToggleButtons(false, true);
}

void MovableObjectUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    _buttonsEnabled = enable;
    RefreshText();
    if (!moveButton || !moveButton->ActiveInHierarchy()) return;
    // The flag changes even while the button is inactive, so the animator's own state decides
    // whether a trigger is still due.
    if (moveButtonAnimator->GetBool(AnimHash::VISIBLE) == enable) return;
    moveButtonAnimator->SetTrigger(enable ? AnimHash::SHOW : AnimHash::HIDE);
    moveButtonAnimator->SetBool(AnimHash::VISIBLE, enable);
}

void MovableObjectUI::MoveButton() {
    if (_movableObject->Active()) {
        _movableObject->Drop(true, false, true);
    } else {
        _movableObject->Pickup(_movableObject->GetLevel()->GetPlayer());
    }
    RefreshText();
}

void MovableObjectUI::RefreshText() {
    moveButtonText->SetKey(_movableObject->Active() ? "carryDrop" : "carryPickup");
}
