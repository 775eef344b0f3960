/*
 * Simulates particles and draws them as quads. Playing or emitting wakes a system; from then on
 * StepAll steps it in the Effects phase, where Move ages the particles and drops dead ones before
 * EmitDue adds new ones, until it has finished and goes to sleep. Sleeping takes it off both the
 * list of awake systems and that of overlay sources, so Draw is no longer asked. Positions and
 * velocities are in the emitter's space when settings.attached is set and in world space
 * otherwise, and NewParticle, Move, Obstacle and Draw must agree on this.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/horizon.h"
#include "engine/render/particles/particle_atlas.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

/// The systems that are playing. All others cost nothing.
std::vector<Ref<ParticleSystem>>& AwakeSystems() {
    return ProcessWide<std::vector<Ref<ParticleSystem>>>();
}

/// Systems are seeded by counting, so that effects never disturb the game's random source.
int NextSeed() {
    static int systems = 0;
    return ++systems;
}

const FrameHook STEP_PARTICLES(FramePhase::Effects, ParticleSystem::StepAll);

}  // namespace

ParticleSystem::ParticleSystem() : OverlaySource(false), _random(NextSeed()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Describe(Fields& fields) {
    fields.Values(settings);
    fields.Optional("sprite", sprite);
    fields("onCollision", onCollision);
    fields.Method("Play", &ParticleSystem::Play);
    fields.Method("Stop", &ParticleSystem::Stop);
    fields.Method("Clear", &ParticleSystem::Clear);
    fields.Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->BeginEmission();
}

void ParticleSystem::Stop() {
    // Particles that are already out live on to the end of their lifetime.
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!ActiveAndEnabled()) return;
    // Whatever exceeds the maximum is dropped, not owed: with 95 of 100 alive, a count of 10 adds
    // 5.
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) _particles.push_back(NewParticle());
    Wake();
}

bool ParticleSystem::IsAlive() const {
    return IsPlaying() || std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                                              [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

void ParticleSystem::OnActivated() {
    // A sprite without a picture draws white, and has nothing to paint.
    if (Texture* texture = sprite ? sprite->texture.Get() : &ParticleAtlas::GetTexture()) texture->PaintAhead();
    if (settings.playOnActivation) BeginEmission();
}

void ParticleSystem::OnDeactivated() {
    _emitting = false;
    _particles.clear();
    Sleep();
}

void ParticleSystem::BeginEmission() {
    if (_emitting || !ActiveAndEnabled()) return;
    _emitting = true;
    _burstDue = true;
    // Time below 0 is the delay still to run. Forgetting the last position keeps a move made
    // between two plays from counting as distance travelled.
    _time = -settings.delay;
    _owed = 0;
    _lastPosition.reset();
    Wake();
}

void ParticleSystem::Wake() {
    // The flag keeps a system from being listed twice, which would step it twice a frame.
    if (!std::exchange(_awake, true)) AwakeSystems().push_back(this);
    SetListed(true);
}

void ParticleSystem::Sleep() {
    if (std::exchange(_awake, false)) std::erase(AwakeSystems(), Ref(this));
    SetListed(false);
}

void ParticleSystem::StepAll() {
    // Walks a copy, because a step may wake, put to sleep or destroy systems and so change the
    // list. The flag is tested again for those that an earlier step put to sleep.
    for (const Ref<ParticleSystem>& system : std::vector(AwakeSystems())) {
        if (system && system->_awake) Guarded("A particle system", [&] { system->Step(); });
    }
}

void ParticleSystem::Step() {
    float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so new particles are first drawn where they were born.
    std::vector<Ref<SceneObject>> struck = Move(seconds);
    if (_emitting) EmitDue(seconds);

    // With destroyOnStop the system stays awake, even without particles of its own, until its
    // children have finished too; asleep it would never get to destroy its object.
    if (settings.destroyOnStop ? !IsAlive() : !IsPlaying()) {
        Sleep();
        if (settings.destroyOnStop) DestroyObject();
    }
    // Raised last, when no loop over the particles is running, since a handler may emit, clear or
    // destroy.
    for (const Ref<SceneObject>& object : struck) {
        if (object) onCollision.Raise(object);
    }
}

void ParticleSystem::EmitDue(float seconds) {
    // Leaves the delay out of the emission: going from -0.01 to 0.04 counts 0.04 seconds.
    float start = Math::Max(_time, 0);
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstDue, false)) Emit(settings.burst);

    // A looping system counts past its duration, because the overshoot is kept as the start of the
    // next round: with a duration of 2, a step from 1.9 to 2.05 owes 0.15 seconds and goes on from
    // 0.05.
    _owed += settings.rate * ((settings.looping ? _time : Math::Min(_time, settings.duration)) - start);
    if (settings.ratePerDistance > 0) {
        Vector3 position = GetTransform()->Position();
        _owed += settings.ratePerDistance * Distance(position, _lastPosition.value_or(position));
        _lastPosition = position;
    }
    // The remainder is carried over, so low rates still add up: 30 a second at 60 steps a second
    // averages one particle every two steps.
    int due = Math::ToInt(_owed);
    _owed -= due;
    Emit(due);

    if (_time < settings.duration) return;
    // A loop makes the burst due again for the next step. A duration of 0 skips the fmod, which
    // would give NaN.
    _emitting = _burstDue = settings.looping;
    _time = settings.duration > 0 ? std::fmod(_time, settings.duration) : 0;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    float turn = _random.Range(0.0f, 2 * Math::PI);
    Vector3 around(std::cos(turn), 0, std::sin(turn));
    // A unit vector whose height is `cosine`: 1 points straight up, 0 lies level.
    auto tilted = [&](float cosine) { return around * std::sqrt(1 - cosine * cosine) + Vec3::UP * cosine; };

    Vector3 position;
    Vector3 direction = Vec3::UP;
    switch (settings.shape) {
        case EmitterShape::Cone:
            direction = tilted(Pick({std::cos(settings.angle * Math::DEG_TO_RAD), 1}));
            // The square root spreads the points evenly over the disc, as half the radius holds
            // only a quarter of the area. Sharing `around` with the direction makes particles lean
            // away from the axis. The sphere's cube root does the same for a volume.
            position = around * settings.radius * std::sqrt(_random.Value());
            break;
        case EmitterShape::Sphere:
            direction = tilted(Pick({-1, 1}));
            position = direction * settings.radius * std::cbrt(_random.Value());
            break;
        case EmitterShape::Circle:
            direction = around;
            position = around * settings.radius;
            break;
        case EmitterShape::Box:
            position = settings.box * Vector3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})} / 2;
            break;
    }

    Vector3 velocity = direction * Pick(settings.speed);
    if (!settings.attached) {
        // Placed in the world once, so the emitter can move on without taking the particle along.
        // Attached particles go through the matrix when they are drawn instead.
        position = Mat4::MultiplyPoint(EmitterMatrix(), position);
        velocity = EmitterRotation() * velocity * SizeScale();
    }
    int colors = static_cast<int>(settings.colors.size());
    return {.position = position,
            .velocity = velocity,
            .color = colors > 0 ? settings.colors[_random.Next(colors)] : Color::WHITE,
            .size = Pick(settings.size),
            .rotation = Pick(settings.rotation),
            .spin = Pick(settings.spin),
            .lifetime = Pick(settings.lifetime)};
}

std::vector<Ref<SceneObject>> ParticleSystem::Move(float seconds) {
    std::vector<Ref<SceneObject>> struck;
    if (_particles.empty() || seconds <= 0) return struck;

    Vector3 down = Vec3::DOWN;
    if (!settings.attached) {
        // Gravity follows the horizon, or the emitter's own up where there is none. Attached
        // particles fall along the emitter's local down.
        down = -Horizon::UpAt(GetTransform()->Position()).value_or(GetTransform()->Up()) * SizeScale();
    }
    // The exponential makes drag independent of the frame rate: two steps of 0.05 seconds keep as
    // much speed as one of 0.1.
    float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        Vector3 from = particle.position;
        particle.velocity = particle.velocity * speedKept + down * (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
        if (Ref<SceneObject> object = Obstacle(from, particle.position)) {
            // Ends its life, so that the erase below removes it in this step. An object is
            // reported once a step, however many particles strike it.
            particle.age = particle.lifetime;
            if (std::ranges::find(struck, object) == struck.end()) struck.push_back(object);
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return struck;
}

Ref<SceneObject> ParticleSystem::Obstacle(Vector3 from, Vector3 to) const {
    if (settings.collidesWith.bits == 0) return nullptr;
    Matrix4 toWorld = settings.attached ? EmitterMatrix() : Mat4::IDENTITY;
    const Vector3 start = Mat4::MultiplyPoint(toWorld, from);
    auto hit =
        Physics::Linecast(start, Mat4::MultiplyPoint(toWorld, to), settings.collidesWith, Physics::Triggers::Ignore);
    if (hit) return hit->collider->GetObject();

    // A line does not meet the collider that it starts in, as when something steps onto the emitter.
    const auto around = Physics::OverlapSphere(start, 0.01f, settings.collidesWith, Physics::Triggers::Ignore);
    return around.empty() ? nullptr : around.front()->GetObject();
}

Quaternion ParticleSystem::EmitterRotation() const {
    Ref<Transform> transform = GetTransform();
    std::optional<Vector3> up = settings.upright ? Horizon::UpAt(transform->Position()) : std::nullopt;
    // The turn from the emitter's up to the horizon's is applied after its own rotation, so it is
    // righted but otherwise keeps its heading.
    return up ? Quat::FromToRotation(transform->Up(), *up) * transform->Rotation() : transform->Rotation();
}

float ParticleSystem::SizeScale() const {
    // The scale then only affects where particles start, through EmitterMatrix, and not their size
    // or speed.
    if (settings.scaling == ParticleScaling::Shape) return 1;
    bool local = settings.scaling == ParticleScaling::Local;
    return std::abs(local ? GetTransform()->LocalScale().y : GetTransform()->LossyScale().y);
}

Matrix4 ParticleSystem::EmitterMatrix() const {
    Ref<Transform> transform = GetTransform();
    bool local = settings.scaling == ParticleScaling::Local;
    return Mat4::TRS(transform->Position(), EmitterRotation(),
                     local ? transform->LocalScale() : transform->LossyScale());
}

void ParticleSystem::Draw(const Camera& camera, OverlayList& list) {
    if (_particles.empty() || !camera.Sees(GetObject()->Layer())) return;

    Matrix4 toWorld = settings.attached ? EmitterMatrix() : Mat4::IDENTITY;
    // Flat particles lie in the emitter's level plane; the others face the camera.
    Quaternion facing = settings.flat ? EmitterRotation() * Quat::Euler(90, 0, 0) : camera.GetTransform()->Rotation();
    Vector3 right = facing * Vec3::RIGHT;
    Vector3 up = facing * Vec3::UP;
    Vector3 eye = camera.GetTransform()->Position();
    bool lifted = !settings.flat && !camera.orthographic;
    float scale = SizeScale();
    Rect uv = sprite ? sprite->UvRect() : ParticleAtlas::UvRect(settings.look);

    std::vector<OverlayVertex> corners;
    corners.reserve(_particles.size() * 4);
    for (const Particle& particle : _particles) {
        float life = Math::InverseLerp(0, particle.lifetime, particle.age);
        Vector2 half(particle.size * settings.sizeOverLife.Evaluate(life) * scale / 2);
        // Narrowing and mirroring the width looks like turning: with a flutter of 1 the quad is
        // edge-on at a quarter of its life and mirrored at half.
        half.x *= std::cos(life * settings.flutter * 2 * Math::PI);
        Vector2 heading(std::sin(particle.rotation * Math::DEG_TO_RAD), std::cos(particle.rotation * Math::DEG_TO_RAD));
        if (settings.stretch > 0) {
            Vector3 velocity = Mat4::MultiplyVector(toWorld, particle.velocity);
            Vector2 seen(Dot(velocity, right), Dot(velocity, up));
            // The velocity as seen replaces the rotation, and the picture's top trails behind.
            // Speed 4 and stretch 0.5 add 1 to the half length, so 2 in all.
            heading = -Normalized(seen);
            half.y += Magnitude(seen) * settings.stretch / 2;
        }

        Vector3 centre = Mat4::MultiplyPoint(toWorld, particle.position);
        // Lifted towards the eye, so that the ground does not cut it off.
        if (lifted) centre += Normalized(eye - centre) * half.y;
        Vector3 across = (right * heading.y - up * heading.x) * half.x;
        Vector3 along = (right * heading.x + up * heading.y) * half.y;
        Color32 color = particle.color * settings.tint * settings.colorOverLife.Evaluate(life);
        // Corners go round the quad from the picture's top left, the order that AddQuads expects.
        corners.insert(corners.end(), {{centre - across + along, {uv.x, uv.y}, color},
                                       {centre + across + along, {uv.XMax(), uv.y}, color},
                                       {centre + across - along, {uv.XMax(), uv.YMax()}, color},
                                       {centre - across - along, {uv.x, uv.YMax()}, color}});
    }
    // The emitter's distance sorts the system as a whole; within it, particles keep the order they
    // were emitted in.
    list.AddQuads({.texture = sprite ? sprite->texture.Get() : &ParticleAtlas::GetTexture(),
                   .depthTest = true,
                   .sortingOrder = settings.sortingOrder,
                   .distance = camera.SortingDistance(GetTransform()->Position()),
                   .additive = settings.additive,
                   .fogged = true},
                  corners);
}
