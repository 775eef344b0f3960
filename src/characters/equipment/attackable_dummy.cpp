/*
 * Answers a hit with an effect, a sound and a random flinch, whatever the damage amount. Damage
 * sets the animator's hit value and ResetHit puts it back to NO_HIT a moment later, which is also
 * its state at the start.
 */
#include "characters/equipment/attackable_dummy.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/processes/routine_ext.h"

REGISTER_COMPONENT(AttackableDummy);

namespace {

// Below 0, because 0 already selects the first flinch.
constexpr int NO_HIT = -1;
constexpr float HIT_RESET_SECONDS = 0.1f;

}  // namespace

void AttackableDummy::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields("animationCount", animationCount);
    fields("hitEffect", hitEffect);
}

void AttackableDummy::Damage(float damage, AttackType attackType, Ref<Pawn> attacker) {
    if (hitEffect) {
        EffectManager::Play(*hitEffect);
        // The sound goes with the effect, so without a hitEffect the dummy is silent.
        SoundManager::I->TrainingDummyHit(this);
    }
    if (!animator) return;
    animator->SetInteger(AnimHash::HIT, Random::Range(0, animationCount));
    RoutineExt::StartDelayed(this, {this, &AttackableDummy::ResetHit}, HIT_RESET_SECONDS);
}

void AttackableDummy::ResetHit() {
    if (animator) animator->SetInteger(AnimHash::HIT, NO_HIT);
}
