/*
 * Shows or hides the mount button and toggles riding when it is pressed. The label follows whether
 * the mount is active, and the animator's own flag decides whether a show or hide animation is
 * still due.
 */
#include "characters/mounts/mountable_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "world/level/level.h"

REGISTER_COMPONENT(MountableUI);

void MountableUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("mountButton", mountButton);
    fields("mountButtonAnimator", mountButtonAnimator);
    fields("mountButtonText", mountButtonText);
    fields.Inspect("buttonsEnabled", buttonsEnabled);
    fields.Method("Mount", &MountableUI::Mount);
}

void MountableUI::Initialize(Ref<Mountable> mountable) {
    MountableComponent::Initialize(mountable);
    if (CameraManager::I) canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because `buttonsEnabled` already starts as false and the call would otherwise return
    // at once.
    ToggleButtons(false, true);
    mountButtonText->SetKey("mount");
}

void MountableUI::ShowText() {
    mountButtonText->SetKey(_mountable->Active() ? "dismount" : "mount");
}

void MountableUI::ToggleButtons(bool enable, bool force) {
    if (!force && buttonsEnabled == enable) return;
    buttonsEnabled = enable;
    ShowText();
    // The wanted state and label are already stored by now; an inactive button only skips the
    // animation.
    if (!mountButton || !mountButton->ActiveInHierarchy()) return;
    // Firing the trigger again for a state already shown would replay the animation.
    if (mountButtonAnimator->GetBool(AnimHash::VISIBLE) == enable) return;
    mountButtonAnimator->SetTrigger(enable ? AnimHash::SHOW : AnimHash::HIDE);
    mountButtonAnimator->SetBool(AnimHash::VISIBLE, enable);
}

void MountableUI::Mount() {
    mountButtonAnimator->SetTrigger(AnimHash::POP);
    if (_mountable->Active()) {
        _mountable->Deactivate();
        mountButtonText->SetKey("mount");
    } else {
        // The rider is the level's player, whoever pressed the button.
        _mountable->Activate(_mountable->GetLevel()->GetPlayer());
        mountButtonText->SetKey("dismount");
    }
}
