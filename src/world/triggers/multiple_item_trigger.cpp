/*
 * Counts the distinct colliders inside the volume and hands an entry or an exit on to
 * GenericTrigger according to whether the count has reached amountToActivate. A routine that looks
 * once a frame treats a counted collider whose object was switched off as having left, through the
 * same OnExit.
 */
#include "world/triggers/multiple_item_trigger.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"

REGISTER_COMPONENT(MultipleItemTrigger);

void MultipleItemTrigger::Describe(Fields& fields) {
    GenericTrigger::Describe(fields);
    fields("amountToActivate", amountToActivate);
}

void MultipleItemTrigger::OnEnter(Ref<Collider> other, Ref<Pawn> pawn) {
    if ((CompatibleCollidersOnly() && !Listed(other)) || CollectionExt::Contains(_enteredColliders, other)) return;
    _enteredColliders.push_back(other);
    StartDisabledCheck();
    // At 2, the first collider passes nothing on, while the second and every later one do.
    if (std::ssize(_enteredColliders) >= amountToActivate) GenericTrigger::OnEnter(other, pawn);
}

void MultipleItemTrigger::OnExit(Ref<Collider> other, Ref<Pawn> pawn) {
    if ((CompatibleCollidersOnly() && !Listed(other)) || std::erase(_enteredColliders, other) == 0) return;
    if (std::ssize(_enteredColliders) < amountToActivate) GenericTrigger::OnExit(other, pawn);
}

void MultipleItemTrigger::StartDisabledCheck() {
    if (ActiveAndEnabled() && !_disabledCheckRoutine.Running()) _disabledCheckRoutine = StartRoutine(DisabledCheck());
}

// An object that is switched off inside the volume sends no exit.
Routine MultipleItemTrigger::DisabledCheck() {
    while (!_enteredColliders.empty()) {
        co_yield Wait::NextFrame();
        for (std::size_t index = _enteredColliders.size(); index-- > 0;) {
            // OnExit shrinks the list, and what it sets off may remove more, so the index is
            // checked again and the Ref is copied before the call.
            const Ref<Collider> counted = index < _enteredColliders.size() ? _enteredColliders[index] : nullptr;
            if (counted && !counted->ActiveInHierarchy()) OnExit(counted, nullptr);
        }
    }
}
