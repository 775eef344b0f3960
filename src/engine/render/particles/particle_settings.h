#pragma once

#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "engine/scene/layers.h"

class Fields;

ENUM(ParticleLook, Glow, Disc, Puff, Star, Square, Shard, Leaf, Ring, Drop, Plus);
/// Where particles start and where they head. A cone points along y; a circle lies flat and sends them outwards.
ENUM(EmitterShape, Cone, Sphere, Circle, Box);
/// Which scale applies to particles: that of the whole hierarchy, the object's own, or only to where they start.
ENUM(ParticleScaling, Hierarchy, Local, Shape);

/// The authored part of a particle system. A `Vector2` is a range from which each particle draws its value.
struct EmitterSettings {
    void Describe(Fields& fields);

    float duration = 1;  ///< Seconds of emission, or of one loop.
    float delay = 0;     ///< Seconds, on the system's clock.
    bool looping = false;
    bool playOnActivation = true;
    bool destroyOnStop = false;  ///< Destroys the object once it and the systems below it have ended.
    bool unscaledTime = false;

    int burst = 0;   ///< At the start of each loop.
    float rate = 0;  ///< Per second.
    float ratePerDistance = 0;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.1f;
    float angle = 25;  ///< Between a cone's axis and its side.
    Vector3 box{1, 1, 1};
    bool upright = false;   ///< On a round world, y points away from the ground however the object is turned.
    bool attached = false;  ///< Particles move with the object.
    ParticleScaling scaling = ParticleScaling::Hierarchy;

    Vector2 lifetime{1, 1};
    Vector2 speed{1, 1};
    Vector2 size{0.3f, 0.3f};
    Vector2 rotation{0, 360};
    Vector2 spin;  ///< Degrees a second.
    float gravity = 0;
    float drag = 0;
    float flutter = 0;  ///< Turns in its life about an axis across the picture, as paper does.
    float stretch = 0;  ///< Lengthens particles along their way, by these seconds of travel.

    ParticleLook look = ParticleLook::Disc;
    std::vector<Color> colors{Color::WHITE};  ///< Each particle takes one.
    Color tint;
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    bool additive = false;
    bool flat = false;  ///< Lies across the y axis and does not face the camera.
    int sortingOrder = 0;

    LayerMask collidesWith;  ///< A particle ends at a collider of these layers, and reports it.
};
