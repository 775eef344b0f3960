/*
 * Passes each Show or Hide on as an animator trigger and keeps no record of its own of whether the
 * spikes are up.
 */
#include "travel/set_pieces/spikes_controller.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"

REGISTER_COMPONENT(SpikesController);

void SpikesController::Describe(Fields& fields) {
    fields("animator", animator);
    fields.Method("Show", &SpikesController::Show);
    fields.Method("Hide", &SpikesController::Hide);
}

void SpikesController::Show() {
    animator->SetTrigger(AnimHash::SHOW);
}

void SpikesController::Hide() {
    animator->SetTrigger(AnimHash::HIDE);
}
