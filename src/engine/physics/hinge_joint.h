#pragma once

#include <optional>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class Rigidbody;
struct BodyMotion;
struct HingeFrames;

/// Lets the body of its object swing about an axis that is fixed in the world. Angles count from the pose that the
/// body has in the first step after the hinge was switched on or changed.
class HingeJoint : public Component {
public:
    /// Along the body's own axes.
    void SetAxis(Vector3 value);
    void SetAnchor(Vector3 value);
    /// In world space; until it is set, the hinge holds its anchor where it finds it.
    void SetConnectedAnchor(Vector3 value);

    /// Degrees about the axis.
    float Angle() const;

    void Describe(Fields& fields) override;

private:
    friend class BodyDynamics;

    struct Mount {
        Vector3 anchor;
        Quaternion rotation;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    HingeFrames Frames(const BodyMotion& motion);
    Vector3 SpringSpin(float deltaTime) const;

    Ref<Rigidbody> rigidbody;
    Vector3 anchor;
    Vector3 axis = Vec3::UP;
    std::optional<Vector2> limits;  ///< Least and greatest angle in degrees.
    float spring = 0;               ///< Pull back to the angle 0, per second squared.
    float damper = 0;               ///< Per second.

    std::optional<Vector3> _connectedAnchor;
    std::optional<Mount> _mount;
};
