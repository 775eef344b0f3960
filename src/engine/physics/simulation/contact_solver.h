#pragma once

#include <memory>
#include <optional>

#include "engine/physics/geometry/collision_shape.h"

/// What the solver knows of a dynamic body.
struct BodyMotion {
    Vector3 center;  ///< Of mass, in the world.
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
    float mass = 1;
    Vector3 inertia;  ///< About its own axes; zero keeps it from turning.
};

/// A hinge between a body and the world. Both frames have the hinge's axis as their z.
struct HingeFrames {
    Vector3 bodyAnchor;  ///< From the centre of mass, along the body's axes.
    Quaternion bodyFrame;
    Vector3 worldAnchor;
    Quaternion worldFrame;
    std::optional<Vector2> limits;  ///< Least and greatest angle in degrees.
};

/// Corrects the velocities and overlaps of one step's bodies with Bullet's impulse solver.
class ContactSolver {
public:
    /// The body index of everything that does not give way.
    static constexpr int FIXED = -1;
    /// Overlaps up to this depth are left alone.
    static constexpr float SLOP = 0.01f;

    ContactSolver();
    ~ContactSolver();

    void Clear();
    int AddBody(const BodyMotion& motion);
    void AddContact(int body, int other, const ContactPoint& contact, float friction, float bounciness);
    void AddHinge(int body, const HingeFrames& frames);
    void Solve(float deltaTime);
    /// Writes the corrected pose and velocities.
    void ReadBody(int body, BodyMotion& motion) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
