/*
 * Keeps a body's pose and motion, ties them to the transform and collects pushes for the next
 * step. While the body is simulated, `_position` and `_rotation` are what counts. A write to the
 * transform only raises a flag, and the next read of the pose takes over what differs from the
 * pose last seen there. Moves of the body go the other way: `MoveTo` changes the pose, marks the
 * colliders stale and leaves the transform behind until `WriteTransform`.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/physics_world.h"

REGISTER_COMPONENT(Rigidbody);

namespace {

// Keeps the division by mass in `AddForce` finite, also for a mass of zero or less set through the
// fields, since `OnFieldsChanged` passes it through `SetMass`.
constexpr float LEAST_MASS = 1e-4f;

/// Much finer than `==`, which would swallow a slow turn.
bool SameRotation(Quaternion a, Quaternion b) {
    return Vector4(a.x, a.y, a.z, a.w) == Vector4(b.x, b.y, b.z, b.w);
}

// One sum tests all three: a NaN or an infinity in any component carries through, and opposite
// infinities add up to NaN.
bool Finite(Vector3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedDelta() : 1;
}

bool WeighsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

void Rigidbody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("isKinematic", isKinematic);
    fields("freezeRotation", freezeRotation);
    fields("continuous", continuous);
    fields.Inspect("velocity", _velocity);
    fields.Method("SetKinematic", &Rigidbody::SetKinematic);
}

void Rigidbody::OnFieldsChanged() {
    SetMass(mass);
    if (isKinematic) Halt();
    if (_simulated) ReattachColliders();
}

void Rigidbody::OnActivated() {
    Transform& transform = *GetTransform();
    _simulated = true;
    _seenPosition = _position = transform.Position();
    _seenRotation = _rotation = transform.Rotation();
    transform.AddObserver(this);
    PhysicsWorld::Instance().Add(*this);
    ReattachColliders();
}

void Rigidbody::OnDeactivated() {
    // The waiting pose has to be written while it still counts: once `_simulated` is false,
    // `Position` and `Rotation` answer from the transform.
    if (_transformBehind) WriteTransform();
    _simulated = _transformChanged = false;
    Halt();
    GetTransform()->RemoveObserver(this);
    PhysicsWorld::Instance().Remove(*this);
}

void Rigidbody::ReattachColliders() {
    for (const auto& collider : GetComponentsInChildren<Collider>()) PhysicsWorld::Instance().MarkReattached(*collider);
}

void Rigidbody::OnTransformChanged() {
    _transformChanged = true;
}

/// Takes over whichever of the transform's position and rotation somebody else has changed.
void Rigidbody::ReadTransform() const {
    if (!std::exchange(_transformChanged, false)) return;
    const Transform& transform = *GetTransform();
    // Position and rotation are compared apart, so that a write to one does not undo a move of the
    // other that the transform has yet to get. If the body went from x = 0 to x = 1 and somebody
    // then turns the transform, its position is still the seen 0, and the body stays at 1.
    if (const Vector3 position = transform.Position(); position != _seenPosition) _seenPosition = _position = position;
    if (const Quaternion rotation = transform.Rotation(); !SameRotation(rotation, _seenRotation)) {
        _seenRotation = _rotation = rotation;
    }
}

void Rigidbody::WriteTransform() {
    // Takes in a write by somebody else first, which `SetPose` would otherwise overwrite.
    ReadTransform();
    Transform& transform = *GetTransform();
    transform.SetPose(_position, _rotation);
    // Read back rather than copied from `_position`, so that rounding inside the transform does
    // not pass for a write by somebody else later.
    _seenPosition = transform.Position();
    _seenRotation = transform.Rotation();
    _transformChanged = _transformBehind = false;
}

void Rigidbody::MoveTo(Vector3 position, Quaternion rotation) {
    if (!Finite(position) || !std::isfinite(rotation.w)) return;
    if (!_simulated) return GetTransform()->SetPose(position, rotation);
    // A body told to stay where it is leaves its colliders alone, so they are not made stale for
    // nothing.
    if (position == _position && SameRotation(rotation, _rotation)) return;
    _position = position;
    _rotation = rotation;
    _transformBehind = true;
    for (ColliderProxy* proxy : _colliders) PhysicsWorld::Instance().MarkStale(*proxy);
}

Vector3 Rigidbody::Position() const {
    ReadTransform();
    return _simulated ? _position : GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
    ReadTransform();
    return _simulated ? _rotation : GetTransform()->Rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    // `Rotation` also takes in a pending write to the transform, so `MoveTo` compares with the
    // current pose.
    MoveTo(position, Rotation());
}

void Rigidbody::SetRotation(Quaternion rotation) {
    MoveTo(Position(), Quat::Normalized(rotation));
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!isKinematic && Finite(velocity)) _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!isKinematic && Finite(velocity)) _angularVelocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic || !_simulated || !Finite(force)) return;
    // With a step of 0.02 and a mass of 2, a `Force` of 10 adds 10 * 0.02 / 2 = 0.1 to the
    // velocity, and an `Impulse` of 10 adds 5.
    _pushes.velocity += force * (DurationOf(mode) / (WeighsMass(mode) ? mass : 1));
}

// What weighs against the mass is kept apart as an angular impulse, because the inertia that
// divides it is measured only when the step enlists the body.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic || !_simulated || !Finite(torque)) return;
    (WeighsMass(mode) ? _pushes.angularImpulse : _pushes.spin) += torque * DurationOf(mode);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) != kinematic) OnFieldsChanged();
}

void Rigidbody::SetMass(float value) {
    mass = Math::Max(value, LEAST_MASS);
}

// Waiting pushes go too, or they would set the body off once it is dynamic or active again.
void Rigidbody::Halt() {
    _velocity = _angularVelocity = Vec3::ZERO;
    _pushes = {};
}
