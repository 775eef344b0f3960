#pragma once

#include "foundation/utilities/toggling.h"

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Animator;

/// A fin that cuts through the water after a point, and dives under land.
class SharkFin : public Component {
public:
    void Toggle(bool enable, Toggling how);
    void Chase(Vector3 target, Vector3 up, float deltaTime);

    bool Shown() const { return _shown; }

    void Describe(Fields& fields) override;

private:
    void FloatOnWater(Vector3 up);

    float offsetY = 0;  ///< Above the water.
    float movementSpeed = 0;
    float rotationSpeed = 0;
    Ref<Animator> animator;

    bool _shown = false;
};
