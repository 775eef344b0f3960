/*
 * Hands one step's bodies, contacts and hinges to Bullet's impulse solver and gives back the
 * solved motion. A step runs `Clear`, then adds bodies before the contacts and hinges that name
 * them by index, then solves and reads back. Bodies and manifolds are pooled and overwritten on
 * reuse, while hinges are built anew.
 */
#include "engine/physics/simulation/contact_solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/physics/geometry/bullet_math.h"

namespace {

btContactSolverInfo Settings(float deltaTime) {
    btContactSolverInfo settings;
    settings.m_timeStep = deltaTime;
    settings.m_numIterations = 8;
    settings.m_linearSlop = ContactSolver::SLOP;
    settings.m_erp = 0.5f;
    settings.m_erp2 = 0.5f;
    // Every overlap is undone by moving the body, never by giving it speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // Impacts slower than this do not bounce, so a bouncy body comes to rest.
    settings.m_restitutionVelocityThreshold = 2;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return settings;
}

}  // namespace

/// The pools keep their elements from step to step; the lists name those in use.
struct ContactSolver::State {
    btRigidBody& Body(int index) { return index == FIXED ? fixed : bodyPool[index]; }

    // Contacts of one pair that arrive in a row share a manifold. A full one is followed by
    // another for the same pair, because adding to it would replace one of its points.
    btPersistentManifold& ManifoldWithRoom(const btRigidBody& body, const btRigidBody& other) {
        if (!manifolds.empty()) {
            btPersistentManifold& last = *manifolds.back();
            const bool samePair = last.getBody0() == &body && last.getBody1() == &other;
            if (samePair && last.getNumContacts() < MANIFOLD_CACHE_SIZE) return last;
        }
        if (manifoldPool.size() == manifolds.size()) {
            manifoldPool.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        }
        // The size is read before the list grows, so it is the index of the first unused manifold
        // in the pool.
        btPersistentManifold& manifold = *manifolds.emplace_back(&manifoldPool[manifolds.size()]);
        // A reused manifold still has the points of its last use.
        manifold.setNumContacts(0);
        manifold.setBodies(&body, &other);
        return manifold;
    }

    btSequentialImpulseConstraintSolver solver;
    // A mass of zero makes it immovable; it stands for whatever has the index `FIXED`.
    btRigidBody fixed{0, nullptr, nullptr};
    // Deques, because growth at the end leaves the elements in place, and the lists, manifolds and
    // hinges hold their addresses.
    std::deque<btRigidBody> bodyPool;
    std::deque<btPersistentManifold> manifoldPool;
    std::deque<btHingeConstraint> hingePool;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> hinges;
};

ContactSolver::ContactSolver() : _state(std::make_unique<State>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::Clear() {
    _state->bodies.clear();
    _state->manifolds.clear();
    _state->hinges.clear();
    _state->hingePool.clear();
}

int ContactSolver::AddBody(const BodyMotion& motion) {
    const int index = static_cast<int>(_state->bodies.size());
    // The pool grows only when all its bodies are in use. Clearing the flags turns off the
    // gyroscopic forces that Bullet applies by default.
    if (std::ssize(_state->bodyPool) == index) _state->bodyPool.emplace_back(1, nullptr, nullptr).setFlags(0);
    btRigidBody& body = _state->Body(index);
    body.setMassProps(motion.mass, ToBullet(motion.inertia));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.angularVelocity));
    // Has to follow the mass, as Bullet works out the inertia in world axes here from the values
    // set before.
    body.setCenterOfMassTransform(ToBullet(motion.center, motion.rotation));
    _state->bodies.push_back(&body);
    return index;
}

void ContactSolver::AddContact(int body, int other, const ContactPoint& contact, float friction, float bounciness) {
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(contact.normal), contact.separation);
    // The normal points from `other` to the body. With a separation of -0.01 and the normal up,
    // the body's point lies 0.01 below the other's surface.
    point.m_positionWorldOnA = ToBullet(contact.point + contact.normal * contact.separation);
    point.m_positionWorldOnB = ToBullet(contact.point);
    point.m_combinedFriction = friction;
    point.m_combinedRestitution = bounciness;
    _state->ManifoldWithRoom(_state->Body(body), _state->Body(other)).addManifoldPoint(point);
}

void ContactSolver::AddHinge(int body, const HingeFrames& frames) {
    // The world side hangs on the fixed body, so the solver moves only the hinged one.
    btHingeConstraint& hinge =
        _state->hingePool.emplace_back(_state->Body(body), _state->fixed, ToBullet(frames.bodyAnchor, frames.bodyFrame),
                                       ToBullet(frames.worldAnchor, frames.worldFrame));
    if (frames.limits) hinge.setLimit(frames.limits->x * Math::DEG_TO_RAD, frames.limits->y * Math::DEG_TO_RAD);
    _state->hinges.push_back(&hinge);
}

void ContactSolver::Solve(float deltaTime) {
    State& state = *_state;
    if (state.bodies.empty()) return;
    state.solver.solveGroup(state.bodies.data(), static_cast<int>(state.bodies.size()), state.manifolds.data(),
                            static_cast<int>(state.manifolds.size()), state.hinges.data(),
                            static_cast<int>(state.hinges.size()), Settings(deltaTime), nullptr, nullptr);
}

void ContactSolver::ReadBody(int body, BodyMotion& motion) const {
    const btRigidBody& solved = _state->Body(body);
    motion.center = FromBullet(solved.getCenterOfMassPosition());
    // A body that cannot turn keeps its rotation untouched. Rounding on the way through Bullet
    // could otherwise look like a turn to `MoveTo` and make its colliders stale.
    if (motion.inertia != Vec3::ZERO) motion.rotation = FromBullet(solved.getOrientation());
    motion.velocity = FromBullet(solved.getLinearVelocity());
    motion.angularVelocity = FromBullet(solved.getAngularVelocity());
}
