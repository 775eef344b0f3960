/*
 * Holds the bodies and contacts of the running step; both lists are refilled by each `Step` and
 * keep their memory in between.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/contact_solver.h"

class Rigidbody;
class TouchList;
struct ColliderProxy;

/// Moves the dynamic bodies through one step. A body that is at rest and overlaps nothing is passed over.
class BodyDynamics {
public:
    void Step(std::span<Rigidbody* const> bodies, const TouchList& touches, float deltaTime);

private:
    struct Contact {
        ContactPoint place;
        // The dynamic side, whose shape decides in `DropHiddenContacts` which contacts are hidden.
        const ColliderProxy* own = nullptr;
        const ColliderProxy* other = nullptr;
    };

    struct MovingBody {
        Rigidbody* body = nullptr;
        BodyMotion motion;
        // From the body's origin to its centre of mass, in the body's frame; needed to get the
        // origin back after the turn.
        Vector3 localCenter;
        int solverIndex = ContactSolver::FIXED;
        // Set once the solver holds the body, through a contact or a hinge; until then
        // `solverIndex` means nothing.
        bool touching = false;
    };

    static bool Restless(const Rigidbody& body);
    static void MeasureMass(MovingBody& moving);
    static void ApplyPushes(MovingBody& moving, float deltaTime);
    static Vector3 FreeTravel(const Rigidbody& body, Vector3 travel);

    void Enlist(Rigidbody& body, float deltaTime);
    void GatherContacts(const TouchList& touches, float deltaTime);
    void DropHiddenContacts();
    int SolverIndex(const ColliderProxy& proxy);
    int SolverIndex(MovingBody& moving);
    void Solve(float deltaTime);
    void Integrate(MovingBody& moving, float deltaTime);

    ContactSolver _solver;
    std::vector<MovingBody> _moving;
    std::vector<Contact> _contacts;
};
