#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

/// Turns an object on by the same rotation each time it is asked to.
class AdditiveRotator : public Component {
public:
    /// Ignored while a rotation runs.
    void Rotate();
    bool IsRotating() const { return _rotation.Running(); }
    void Describe(Fields& fields) override;

    SceneEvent<> onRotate;

private:
    Routine Turn();

    Ref<SceneObject> targetObject;
    Quaternion addedRotation;
    float speed = 1;  ///< Rotations a second.

    RoutineToken _rotation;
};
