/*
 * Measures a body's swing against a pose that Frames captures on its first call after activation
 * or a setter. Until then Angle is 0 and the spring does not pull. Frames yields the body's side
 * and the fixed side of the hinge, and SpringSpin a change of angular velocity for one step.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/contact_solver.h"

REGISTER_COMPONENT(HingeJoint);

void HingeJoint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rigidbody", rigidbody);
    fields("anchor", anchor);
    fields("axis", axis);
    fields("limits", limits);
    fields("spring", spring);
    fields("damper", damper);
}

void HingeJoint::OnActivated() {
    if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
    rigidbody->_hinge = this;
    _mount.reset();
}

void HingeJoint::OnDeactivated() {
    if (rigidbody) rigidbody->_hinge = nullptr;
}

void HingeJoint::SetAxis(Vector3 value) {
    axis = value;
    _mount.reset();
}

void HingeJoint::SetAnchor(Vector3 value) {
    anchor = value;
    _mount.reset();
}

void HingeJoint::SetConnectedAnchor(Vector3 value) {
    _connectedAnchor = value;
    _mount.reset();
}

float HingeJoint::Angle() const {
    if (!_mount) return 0;
    const Vector3 spoke = AnyPerpendicular(axis);
    // One spoke across the axis is turned by both poses, so the angle between the results is the
    // swing alone.
    return SignedAngle(_mount->rotation * spoke, rigidbody->Rotation() * spoke, _mount->rotation * axis);
}

HingeFrames HingeJoint::Frames(const BodyMotion& motion) {
    const Vector3 worldAnchor = rigidbody->Position() + motion.rotation * (anchor * GetTransform()->LossyScale());
    if (!_mount) _mount = Mount{_connectedAnchor.value_or(worldAnchor), motion.rotation};
    // Both sides use this same frame, so they coincide in rotation at the captured pose.
    const Quaternion frame = Quat::FromToRotation(Vec3::FORWARD, axis);
    return {Quat::Inverse(motion.rotation) * (worldAnchor - motion.center), frame, _mount->anchor,
            _mount->rotation * frame, limits};
}

Vector3 HingeJoint::SpringSpin(float deltaTime) const {
    const Vector3 worldAxis = rigidbody->Rotation() * Normalized(axis);
    const float pull = spring * Angle() * Math::DEG_TO_RAD * deltaTime;
    // The clamp lets damping take away the whole spin at most: a damper of 100 over 0.02 seconds
    // would otherwise give 2 and reverse it.
    const float braking = Math::Clamp01(damper * deltaTime) * Dot(rigidbody->AngularVelocity(), worldAxis);
    return worldAxis * -(pull + braking);
}
