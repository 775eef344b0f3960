#pragma once

#include "characters/config/movement_data.h"
#include "characters/movement/movement_type.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Level;
class Rigidbody;
enum class LevelSurfaceType : int;

/// The shape and pull of the world that a body moves over; it follows the level's changes while it is bound.
class Surface : public Tracked {
public:
    void Bind(Ref<Level> level);
    void Unbind();

    Vector3 NormalAt(const Vector3& position) const;
    /// Sets a body to the height of a point of the ground.
    void Land(Rigidbody& body, const Vector3& groundPoint) const;
    /// The upward speed of a falling body after a step.
    float Fall(float upwardSpeed, float deltaTime) const;
    /// Puts a body that has sunk too deep back on top.
    void Rescue(Rigidbody& body, const Vector3& planetPosition) const;

    void SetSurfaceRadius(float radius) { _radius = radius; }
    void SetSurfaceGravity(float gravity) { _gravity = gravity; }
    void SetSurfaceClippingThreshold(float clippingThreshold) { _clippingThreshold = clippingThreshold; }
    void SetSurfaceType(LevelSurfaceType surfaceType);

private:
    float _radius = 0;
    float _gravity = 0;
    float _clippingThreshold = 0;  ///< How far below the radius a body may sink.
    bool _spherical = true;
};

/// The movement type that dry ground of a layer asks for.
MovementType MovementTypeOfGround(int layer);
/// A kind's parameters for a movement type; absent for `Sleeping`, which keeps the set in use.
Asset<MovementData> SelectMovementData(const MovementDatas& datas, MovementType type);
