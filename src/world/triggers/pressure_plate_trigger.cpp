/*
 * Keeps a list of the objects on the plate and passes on to GenericTrigger an entry while that
 * list holds one object, and an exit once it is empty. Objects are listed rather than colliders,
 * so several colliders of one object count once.
 */
#include "world/triggers/pressure_plate_trigger.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "travel/hub/hub_portal.h"

REGISTER_COMPONENT(PressurePlateTrigger);

void PressurePlateTrigger::Describe(Fields& fields) {
    GenericTrigger::Describe(fields);
    fields("ignorableObjects", ignorableObjects);
}

void PressurePlateTrigger::OnEnter(Ref<Collider> other, Ref<Pawn> pawn) {
    if ((pawn && !PawnCompatable(pawn)) || CollectionExt::Contains(ignorableObjects, other->GetObject())) return;
    if (other->GetComponentInParents<HubPortal>()) return;
    CollectionExt::AddIfNotContains(_objectsOnPlate, other->GetObject());
    if (_objectsOnPlate.size() <= 1) GenericTrigger::OnEnter(other, pawn);
}

void PressurePlateTrigger::OnContactExit(Ref<Collider> other) {
    // Removal comes before the base filter, so it doesn't depend on what that filter accepts.
    std::erase(_objectsOnPlate, other->GetObject());
    if (_objectsOnPlate.empty()) GenericTrigger::OnContactExit(other);
}
