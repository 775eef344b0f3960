/*
 * Gives world labels a shared camera and a shared way to appear and vanish.
 */
#include "travel/world_labels.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "foundation/animation/anim_hash.h"

void WorldLabels::UseWorldCamera(Canvas& canvas) {
    canvas.SetCamera(CameraManager::I->WorldCamera()->GetCamera());
}

void WorldLabels::AnimateVisibility(Animator& animator, bool visible) {
    if (animator.GetBool(AnimHash::VISIBLE) == visible) return;
    // The trigger plays the change; the bool records it, so repeating the call fires nothing.
    animator.SetTrigger(visible ? AnimHash::SHOW : AnimHash::HIDE);
    animator.SetBool(AnimHash::VISIBLE, visible);
}
