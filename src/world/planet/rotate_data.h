#pragma once

#include "engine/core/ref.h"
#include "foundation/utilities/optional.h"

class Fields;
class Transform;

/// A steady spin of one transform about its own axes.
struct RotateData {
    /// `directionInt` is 1 or -1.
    void Rotate(int directionInt, float deltaTime) const;
    void Describe(Fields& fields);

    Ref<Transform> targetTransform;
    Optional<float> rotatePowerX, rotatePowerY, rotatePowerZ;  ///< Degrees a second.
};
