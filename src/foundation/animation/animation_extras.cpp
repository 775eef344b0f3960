/*
 * Passes trigger zone contacts on to the animator; colliders are not counted, so each one that
 * enters or leaves sets its trigger again.
 */
#include "foundation/animation/animation_extras.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"

REGISTER_COMPONENT(AnimationExtras);

void AnimationExtras::Describe(Fields& fields) {
    fields("targetAnimator", targetAnimator);
}
void AnimationExtras::OnTriggerEnter(Ref<Collider>) {
    targetAnimator->SetTrigger(AnimHash::APPROACH);
}
void AnimationExtras::OnTriggerExit(Ref<Collider>) {
    targetAnimator->SetTrigger(AnimHash::RESET);
}
