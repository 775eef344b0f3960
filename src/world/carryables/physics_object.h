#pragma once

#include "world/level/level_element.h"
#include "world/level/level_surface_type.h"

class Rigidbody;

/// A rigid body that falls towards the planet's centre, or straight down on a flat level.
class PhysicsObject : public LevelElement, public IFixedStep {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;

    /// Switches gravity; switching it off also stops the body.
    void Toggle(bool enable);
    void SetGravity(float gravity) { gravityMultiplier = gravity; }
    void SetSurfaceType(LevelSurfaceType surfaceType) { _surfaceType = surfaceType; }

    bool Active() const { return _active; }
    Ref<Collider> GetCollider() const { return collider; }
    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    float gravityMultiplier = 10;

    LevelSurfaceType _surfaceType = LevelSurfaceType::Sphere;
    bool _active = false;
};
