/*
 * Carries the dynamic bodies through one step: those with motion, pushes or a hinge are enlisted,
 * contacts draw in the bodies they touch, the solver settles the velocities, and each body then
 * travels by the result. An enlisted body has an entry in `_moving`, and its `_stepIndex` is the
 * place of that entry until the step ends. Bodies enter the solver only when a contact or a hinge
 * first asks for their index, so a body in free flight bypasses it.
 */
#include "engine/physics/simulation/body_dynamics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/collision_mesh.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace {

constexpr float REST_SPEED = 0.02f;  ///< Below it, in units or radians per second, a supported body stops.
constexpr float FREE_REST_SPEED = 1e-4f;
// Radians per second. It caps the spin before the contacts are solved, so a contact can still
// raise it.
constexpr float MAX_SPIN = 20;
// How far above the plane of a deeper contact a point still counts as level with it.
constexpr float SEAM_HEIGHT = 0.02f;

// The solver tolerates overlaps up to `SLOP`, so resting bodies may stay that deep. The extra half
// keeps such a pair from being taken up again in every step.
bool Overlapping(const ContactPoint& contact) {
    return contact.separation < -1.5f * ContactSolver::SLOP;
}

/// The shape's box along the axes of a body.
Bounds BoundsInBody(const CollisionShape& shape, Vector3 bodyPosition, Quaternion bodyRotation) {
    // The shape is made anew in the body's frame. Boxing it in the world and turning that box
    // would make the size, and with it the inertia, depend on how the body happens to lie.
    const Quaternion toBody = Quat::Inverse(bodyRotation);
    if (shape.IsRound()) {
        const auto& [a, b, radius] = shape.GetRound();
        return CollisionShape({toBody * (a - bodyPosition), toBody * (b - bodyPosition), radius}).WorldBounds();
    }
    const Vector3 position = toBody * (shape.Position() - bodyPosition);
    return CollisionShape(shape.GetMesh(), position, toBody * shape.Rotation(), shape.Scale()).WorldBounds();
}

Vector3 BoxInertia(Vector3 size, float mass) {
    // No side counts as shorter than 0.1, so the inertia of a flat or thin body stays above zero
    // about each axis. A size of (1, 2, 0) with mass 12 gives squares of 1, 4 and 0.01 and an
    // inertia of (4.01, 1.01, 5).
    const Vector3 square = ComponentMax(size * size, Vector3(0.01f));
    return Vector3(square.y + square.z, square.x + square.z, square.x + square.y) * (mass / 12);
}

}  // namespace

void BodyDynamics::Step(std::span<Rigidbody* const> bodies, const TouchList& touches, float deltaTime) {
    _moving.clear();
    for (Rigidbody* body : bodies) {
        if (!body->isKinematic && Restless(*body)) Enlist(*body, deltaTime);
    }
    // Comes after all restless bodies are enlisted, because a pair without overlap counts only if
    // one side is already in the step.
    GatherContacts(touches, deltaTime);
    DropHiddenContacts();
    Solve(deltaTime);
    for (MovingBody& moving : _moving) Integrate(moving, deltaTime);
    // Only now, so that every body's way is measured against the same world.
    for (const MovingBody& moving : _moving) {
        moving.body->_stepIndex = -1;
        // Turns the centre of mass back into the body's origin. With a local centre of (0, 1, 0)
        // and the centre at height 5, an upright body has its origin at 4, and one turned upside
        // down at 6.
        moving.body->MoveTo(moving.motion.center - moving.motion.rotation * moving.localCenter, moving.motion.rotation);
    }
}

// Exact comparisons suffice, since `Integrate` sets the velocities of a body at rest to exactly
// zero. A hinge keeps its body in every step, as its spring can turn a body that has no velocity.
bool BodyDynamics::Restless(const Rigidbody& body) {
    const auto& [velocity, spin, angularImpulse] = body._pushes;
    return body._velocity != Vec3::ZERO || body._angularVelocity != Vec3::ZERO || velocity != Vec3::ZERO ||
           spin != Vec3::ZERO || angularImpulse != Vec3::ZERO || body._hinge;
}

void BodyDynamics::Enlist(Rigidbody& body, float deltaTime) {
    if (body._stepIndex >= 0) return;
    // An index outlasts the growth of `_moving`, which may move the entries while contacts enlist
    // more bodies.
    body._stepIndex = static_cast<int>(_moving.size());
    MovingBody& moving = _moving.emplace_back(
        MovingBody{&body, {body.Position(), body.Rotation(), body._velocity, body._angularVelocity, body.mass, {}}});
    // A body with frozen rotation keeps an inertia of zero, which the solver takes as one that
    // cannot turn, and its centre stays at its origin.
    if (!body.freezeRotation) MeasureMass(moving);
    ApplyPushes(moving, deltaTime);
}

/// The mass fills the box around the solid colliders evenly.
void BodyDynamics::MeasureMass(MovingBody& moving) {
    BodyMotion& motion = moving.motion;
    std::optional<Bounds> solid;
    for (const ColliderProxy* proxy : moving.body->_colliders) {
        if (proxy->trigger || proxy->shape.Empty()) continue;
        const Bounds bounds = BoundsInBody(proxy->shape, motion.center, motion.rotation);
        if (!solid) solid = bounds;
        solid->Encapsulate(bounds);
    }
    const Bounds box = solid.value_or(Bounds(Vec3::ZERO, Vec3::ONE));
    moving.localCenter = box.center;
    // Only after the loop, which needs the centre to be still the body's origin.
    motion.center += motion.rotation * box.center;
    motion.inertia = BoxInertia(box.Size(), motion.mass);
}

void BodyDynamics::ApplyPushes(MovingBody& moving, float deltaTime) {
    Rigidbody& body = *moving.body;
    BodyMotion& motion = moving.motion;
    const Rigidbody::Pushes pushes = std::exchange(body._pushes, {});
    // With a drag of 2 and a step of 0.02, 0.96 of the velocity remains. The clamp lets a huge
    // drag stop the body but not throw it back.
    motion.velocity = (motion.velocity + pushes.velocity) * Math::Clamp01(1 - body.drag * deltaTime);
    if (body.freezeRotation) {
        motion.angularVelocity = Vec3::ZERO;
        return;
    }
    Vector3 spin = motion.angularVelocity + pushes.spin;
    // The inertia holds only along the body's own axes, so the impulse is turned into its frame,
    // divided axis by axis and turned back.
    spin += motion.rotation * (Quat::Inverse(motion.rotation) * pushes.angularImpulse / motion.inertia);
    if (body._hinge) spin += body._hinge->SpringSpin(deltaTime);
    motion.angularVelocity = ClampMagnitude(spin * Math::Clamp01(1 - body.angularDrag * deltaTime), MAX_SPIN);
}

void BodyDynamics::GatherContacts(const TouchList& touches, float deltaTime) {
    const auto moves = [](const ColliderProxy* proxy) { return proxy->dynamic && proxy->body->_stepIndex >= 0; };
    _contacts.clear();
    for (const auto& [key, pair] : touches.Pairs()) {
        if (pair.trigger) continue;
        // Leaves resting pairs alone. A pair at rest is taken up only when it overlaps, for
        // instance after a body was placed inside another.
        if (!moves(pair.first) && !moves(pair.second) && std::ranges::none_of(pair.contacts, Overlapping)) continue;
        // Both dynamic sides join, so a resting body can be pushed by the one that hits it, and
        // `SolverIndex` finds an entry for each.
        if (pair.first->dynamic) Enlist(*pair.first->body, deltaTime);
        if (pair.second->dynamic) Enlist(*pair.second->body, deltaTime);
        for (const ContactPoint& place : pair.contacts) {
            // The first side becomes `own` if it is dynamic. Otherwise the sides swap, and the
            // place is reversed to match.
            _contacts.push_back(pair.first->dynamic ? Contact{place, pair.first, pair.second}
                                                    : Contact{place.Reversed(), pair.second, pair.first});
        }
    }
}

/// A ball or an upright capsule that is clear of a surface is clear of everything level with it. The edges of the
/// neighbouring triangles and tiles are such things, and their slanted normals would trip it.
void BodyDynamics::DropHiddenContacts() {
    // Brings the contacts of one collider together, deepest first, so that each is compared only
    // with those at least as deep.
    std::ranges::sort(_contacts, {}, [](const Contact& c) { return std::pair(c.own->id, c.place.separation); });
    const auto hidden = [](const Contact& contact, const Contact& deeper) {
        const CollisionShape& shape = contact.own->shape;
        const bool glides =
            shape.IsRound() && (contact.own->body->freezeRotation || shape.GetRound().a == shape.GetRound().b);
        // Measures how high the point lies above the deeper contact's plane. On a floor at height
        // 0, an edge touched at 0.01 is dropped, while a ledge touched at 0.3 stays.
        return glides && !deeper.other->dynamic && !contact.other->dynamic &&
               Dot(contact.place.point - deeper.place.point, deeper.place.normal) < SEAM_HEIGHT;
    };
    // The contacts kept for the current collider lie between `ownFirst` and `keptEnd`. The range
    // is empty when a new collider begins, so its deepest contact is always kept. Writing in place
    // works because `keptEnd` never passes the contact being read.
    auto ownFirst = _contacts.begin();
    auto keptEnd = _contacts.begin();
    for (const Contact& contact : _contacts) {
        if (ownFirst->own != contact.own) ownFirst = keptEnd;
        if (std::none_of(ownFirst, keptEnd, [&](const Contact& deeper) { return hidden(contact, deeper); })) {
            *keptEnd++ = contact;
        }
    }
    _contacts.erase(keptEnd, _contacts.end());
}

int BodyDynamics::SolverIndex(const ColliderProxy& proxy) {
    return proxy.dynamic ? SolverIndex(_moving[proxy.body->_stepIndex]) : ContactSolver::FIXED;
}

int BodyDynamics::SolverIndex(MovingBody& moving) {
    if (!std::exchange(moving.touching, true)) moving.solverIndex = _solver.AddBody(moving.motion);
    return moving.solverIndex;
}

void BodyDynamics::Solve(float deltaTime) {
    _solver.Clear();
    for (const auto& [place, own, other] : _contacts) {
        const int ownIndex = SolverIndex(*own);
        // The slipperier side decides the friction and the bouncier one the rebound: frictions of
        // 0.1 and 0.8 give 0.1.
        _solver.AddContact(ownIndex, SolverIndex(*other), place,
                           Math::Min(own->collider->Friction(), other->collider->Friction()),
                           Math::Max(own->collider->Bounciness(), other->collider->Bounciness()));
    }
    for (MovingBody& moving : _moving) {
        // This also sets `touching` for a hinged body that has no contact, which is why
        // `Integrate` asks about the hinge separately.
        if (moving.body->_hinge) _solver.AddHinge(SolverIndex(moving), moving.body->_hinge->Frames(moving.motion));
    }
    _solver.Solve(deltaTime);
}

void BodyDynamics::Integrate(MovingBody& moving, float deltaTime) {
    Rigidbody& body = *moving.body;
    BodyMotion& motion = moving.motion;
    if (moving.touching) _solver.ReadBody(moving.solverIndex, motion);

    // A free body may only just be gathering speed. If a push adds 0.01 per step, the limit of
    // 0.02 would wipe it out each time and the body would never start.
    const float restSpeed = moving.touching && !body._hinge ? REST_SPEED : FREE_REST_SPEED;
    // Both speeds count together: 0.015 of each gives 0.00045, which is above 0.0004, so a
    // touching body goes on.
    if (SqrMagnitude(motion.velocity) + SqrMagnitude(motion.angularVelocity) < restSpeed * restSpeed) {
        motion.velocity = motion.angularVelocity = Vec3::ZERO;
    }
    body._velocity = motion.velocity;
    body._angularVelocity = motion.angularVelocity;

    // The solver's correction of overlaps is already in the centre; this adds the way that the
    // velocity makes.
    motion.center += body.continuous ? FreeTravel(body, motion.velocity * deltaTime) : motion.velocity * deltaTime;
    if (const float spin = Magnitude(motion.angularVelocity); spin > 0) {
        // The turn goes on the left because the angular velocity is about world axes.
        const Quaternion turn = Quat::AngleAxis(spin * deltaTime * Math::RAD_TO_DEG, motion.angularVelocity);
        motion.rotation = Quat::Normalized(turn * motion.rotation);
    }
}

/// Shortens a travel so that the core of each collider stays out of what does not give way.
Vector3 BodyDynamics::FreeTravel(const Rigidbody& body, Vector3 travel) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const Vector3 direction = Normalized(travel);
    float length = Magnitude(travel);
    for (const ColliderProxy* own : body._colliders) {
        const float core = own->shape.InnerRadius() * 0.75f;
        // A short travel cannot carry the core past a surface unnoticed. An inner radius of 0.5
        // gives a core of 0.375, so up to 0.1875 per step goes unchecked. `length` may already
        // have been cut by an earlier collider.
        if (own->trigger || own->shape.Empty() || length <= core / 2) continue;
        const Sweep sweep{(own->min + own->max) * 0.5f, direction, length, core};
        for (const ColliderProxy* other : world.SyncedTree().FindAlong(sweep, LayerMask::All())) {
            // Dynamic bodies give way, so meeting them is left to the contacts.
            if (other->trigger || other->dynamic || !world.Interact(*own, *other)) continue;
            const auto hit = other->shape.Cast(sweep);
            // A hit at the very start is ignored, or a body already against a surface could not
            // move away from it.
            if (hit && hit->distance > NarrowPhase::SKIN / 2) length = Math::Min(length, hit->distance);
        }
    }
    return direction * length;
}
