#pragma once

#include "world/triggers/generic_trigger.h"

/// A trigger that the first object onto it enters and the last one off it leaves.
class PressurePlateTrigger : public GenericTrigger {
public:
    void Describe(Fields& fields) override;

private:
    void OnContactExit(Ref<Collider> other) override;
    void OnEnter(Ref<Collider> other, Ref<Pawn> pawn) override;

    std::vector<Ref<SceneObject>> ignorableObjects;

    std::vector<Ref<SceneObject>> _objectsOnPlate;
};
