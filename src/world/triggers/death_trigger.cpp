/*
 * Kills a living character of a compatible kind on contact and then raises its event. Entering and
 * staying lead to the same method, so a character that becomes compatible while inside is caught
 * too.
 */
#include "world/triggers/death_trigger.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "world/triggers/trigger_rules.h"

REGISTER_COMPONENT(DeathTrigger);

void DeathTrigger::Describe(Fields& fields) {
    fields("compatiblePawns", compatiblePawns);
    fields("onPawnDeath", onPawnDeath);
}

void DeathTrigger::Kill(Ref<Collider> other) {
    // A character's zones reach far beyond its body.
    if (other->IsTrigger()) return;
    const Ref<Pawn> pawn = other->GetComponentInParents<Pawn>();
    // The test for life keeps repeated contact from raising the event again for a dead character.
    if (!pawn || !PawnIsAmong(*pawn, compatiblePawns) || !pawn->Alive()) return;
    pawn->Kill(AttackType::None);
    onPawnDeath.Raise(this);
}
