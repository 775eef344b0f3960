/*
 * Turns particle collisions into harm and a one-time event. OnParticleHit filters what was hit; an
 * accepted hit goes to OnEnter, whose latch lets the first one schedule Enter with its sound and
 * event, while Harm runs for each accepted character without waiting for that delay.
 */
#include "world/triggers/particle_trigger.h"

#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/processes/routine_ext.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/level/guarded_event.h"

REGISTER_COMPONENT(ParticleTrigger);

void ParticleTrigger::Describe(Fields& fields) {
    fields("particleSystem", particleSystem);
    fields("compatiblePawns", compatiblePawns);
    fields("pawnsOnly", pawnsOnly);
    fields("mustBeAlive", mustBeAlive);
    sounds.Describe(fields);
    fields("onEnterDelay", onEnterDelay);
    fields("instaKill", instaKill);
    fields("damageEffects", damageEffects);
    fields("onEnter", onEnter);
    fields.Inspect("entered", _entered);
}

void ParticleTrigger::OnCreated() {
    RegisterMultipleConditionEventObject();
    // The particle system must be assigned before the component is created.
    particleSystem->onCollision.Add(this, &ParticleTrigger::OnParticleHit);
}

void ParticleTrigger::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> ParticleTrigger::GetMultipleConditionEvents() const {
    return MultipleConditionEvent::WiredTo({&onEnter});
}

void ParticleTrigger::OnParticleHit(Ref<SceneObject> other) {
    const Ref<Pawn> pawn = other->GetComponentInParents<Pawn>();
    if (!pawn) {
        // Something that is no character can raise the event, but there is nothing to harm.
        if (!pawnsOnly) OnEnter();
        return;
    }
    if ((mustBeAlive && !pawn->Alive()) || !TriggerAccepts(*pawn, compatiblePawns)) return;
    OnEnter();
    Harm(*pawn);
}

void ParticleTrigger::OnEnter() {
    // The latch closes before the delay starts, so hits during the wait schedule no second Enter.
    if (std::exchange(_entered, true)) return;
    // A disabled delay counts as 0 seconds, whatever value it holds.
    RoutineExt::StartDelayed(this, {this, &ParticleTrigger::Enter}, onEnterDelay.Enabled() ? onEnterDelay.Value() : 0);
}

void ParticleTrigger::Enter() {
    sounds.EnterSound(this);
    RaiseInLevel(onEnter, "ParticleTrigger's OnEnter", *this);
}

void ParticleTrigger::Harm(Pawn& pawn) const {
    // A kill takes the place of the damage effects, which are then not added.
    if (instaKill) {
        pawn.Kill(AttackType::None);
    } else {
        pawn.Effects()->Add(damageEffects);
    }
}
