/*
 * Adds a count of colliders in front of the base trigger's latch, with a routine that runs while
 * the component is active and colliders are counted.
 */
#pragma once

#include "world/triggers/generic_trigger.h"

/// A trigger that is entered only while enough colliders are inside it.
class MultipleItemTrigger : public GenericTrigger {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivated() override { StartDisabledCheck(); }
    void OnDeactivated() override { _disabledCheckRoutine.Stop(); }
    void OnEnter(Ref<Collider> other, Ref<Pawn> pawn) override;
    void OnExit(Ref<Collider> other, Ref<Pawn> pawn) override;

    void StartDisabledCheck();
    Routine DisabledCheck();

    int amountToActivate = 2;

    // Holds each collider once, in order of entry.
    std::vector<Ref<Collider>> _enteredColliders;
    RoutineToken _disabledCheckRoutine;
};
