/*
 * Places a gate leaf at its parent's origin and hinges it there about the up axis, before the
 * general level element initialization.
 */
#include "world/planet/dynamic_gate.h"

#include "engine/data/fields.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(DynamicGate);

void DynamicGate::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("rigidbody", rigidbody);
    fields("hingeJoint", hingeJoint);
}

void DynamicGate::Initialize(Ref<Level> level, Action<> onInitialized) {
    GetTransform()->SetLocalRotation(Quat::IDENTITY);
    GetTransform()->SetLocalPosition(Vec3::ZERO);
    hingeJoint->SetAxis(Vec3::UP);
    // Read after the reset above, so the anchor is the parent's origin and not the leaf's former
    // place.
    hingeJoint->SetConnectedAnchor(GetTransform()->Position());
    LevelElement::Initialize(level, onInitialized);
}
