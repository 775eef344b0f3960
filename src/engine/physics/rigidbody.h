#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

class HingeJoint;
struct ColliderProxy;

/// How a push is meant: per second or at once, and weighed against the mass or not.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A body that carries the colliders at and below its object. There is no gravity but what code adds.
///
/// Its pose is its own: a write to the transform replaces it at once, and the transform follows it after each step.
class Rigidbody : public Component, private TransformObserver {
public:
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// A kinematic body has no velocity and ignores pushes.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// Pushes take effect in the next step, on top of whatever velocity is set until then.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A kinematic body moves only when told to; it shoves dynamic ones aside and sets off triggers.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    /// Whether a fast body is stopped at obstacles that it would pass between two steps.
    bool Continuous() const { return continuous; }
    void SetContinuous(bool value) { continuous = value; }
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value) { freezeRotation = value; }
    float Mass() const { return mass; }
    void SetMass(float value);
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    friend class BodyDynamics;
    friend class HingeJoint;
    friend class PhysicsWorld;

    /// Pushes that wait for the next step.
    struct Pushes {
        Vector3 velocity;
        Vector3 spin;
        Vector3 angularImpulse;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTransformChanged() override;

    void ReadTransform() const;
    void WriteTransform();
    void MoveTo(Vector3 position, Quaternion rotation);
    void ReattachColliders();
    void Halt();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool freezeRotation = false;
    bool continuous = true;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Pushes _pushes;
    std::vector<ColliderProxy*> _colliders;
    Ref<HingeJoint> _hinge;
    int _stepIndex = -1;  ///< Its place among the bodies of the running step.
    bool _simulated = false;
    bool _transformBehind = false;

    mutable Vector3 _position;
    mutable Quaternion _rotation;
    mutable Vector3 _seenPosition;  ///< The transform's pose when it was last read or written.
    mutable Quaternion _seenRotation;
    mutable bool _transformChanged = false;
};
