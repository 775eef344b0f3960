#pragma once

#include "engine/math/quaternion.h"

class Fields;
class Transform;

/// The placement of a model, as plain values.
struct OrientationData {
    void Describe(Fields& fields);

    Vector3 offset;
    Vector3 rotation;  ///< Euler degrees.
    Vector3 scale = Vec3::ONE;
};

/// The placement of a model in a preview, an icon or a decoration.
class Orientation : public OrientationData {
public:
    Orientation() = default;
    Orientation(Vector3 offset, Vector3 angles, Vector3 scale) : OrientationData{offset, angles, scale} {}
    Orientation(Vector3 offset, Quaternion rotation, Vector3 scale)
        : Orientation(offset, Quat::EulerAngles(rotation), scale) {}
    /// The scale is the local one either way.
    Orientation(const Transform& transform, bool local);

    Vector3 Offset() const { return offset; }
    Vector3 Angles() const { return rotation; }
    Quaternion Rotation() const { return Quat::Euler(rotation); }
    Vector3 Scale() const { return scale; }
    float Size() const { return scale.x; }
};
