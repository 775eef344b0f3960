#pragma once

#include "engine/core/random.h"
#include "engine/render/overlay.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/scene/component.h"

class Sprite;

/// Emits, moves and draws particles, in the world or, on an interface layer, among the canvases by its sorting order.
class ParticleSystem : public Component, private OverlaySource {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts emitting from the beginning, here and in the systems below. One that is emitting goes on.
    void Play();
    /// Ends the emission, here and below; the particles live on.
    void Stop();
    /// Removes the particles, here and below.
    void Clear();
    /// Adds particles now.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    /// Whether this or a system below is playing.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Moves all playing systems on by one frame.
    static void StepAll();

    void Describe(Fields& fields) override;

    EmitterSettings settings;
    Asset<Sprite> sprite;  ///< Drawn in place of the look.
    SceneEvent<Ref<SceneObject>> onCollision;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;  ///< Seconds of game time, or of unscaled time for an unscaled system.
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Draw(const Camera& camera, OverlayList& list) override;

    void BeginEmission();
    void Wake();
    void Sleep();
    void Step();
    void EmitDue(float seconds);
    /// Answers the objects that particles ran into.
    std::vector<Ref<SceneObject>> Move(float seconds);
    Ref<SceneObject> Obstacle(Vector3 from, Vector3 to) const;
    Particle NewParticle();
    Quaternion EmitterRotation() const;
    float SizeScale() const;
    /// From the emitter's space to the world.
    Matrix4 EmitterMatrix() const;
    float Pick(Vector2 range) { return _random.Range(range.x, range.y); }

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _emitting = false;
    bool _awake = false;
    bool _burstDue = false;
    float _time = 0;  ///< Seconds since the system started, on its clock.
    float _owed = 0;  ///< The fraction of a particle that the rates have earned.
    std::optional<Vector3> _lastPosition;
};
