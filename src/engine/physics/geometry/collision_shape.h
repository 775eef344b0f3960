#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/geometry/contact_point.h"
#include "engine/physics/geometry/primitives.h"

class CollisionMesh;

/// Where a sweep first touches a shape.
struct SweepHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A collider's figure in world space: a round one or a placed mesh. Boxes are scaled cubes.
///
/// Whatever involves a sphere, a capsule or a ray is solved in closed form: every character asks such questions in
/// every step, and iterating on each ground triangle costs ten times as much and blurs the normals at seams.
class CollisionShape {
public:
    /// A shape without extent, which takes no part in physics.
    CollisionShape() = default;
    explicit CollisionShape(const Round& round) : _round(round) {}
    CollisionShape(std::shared_ptr<const CollisionMesh> mesh, Vector3 position, Quaternion rotation, Vector3 scale);

    bool Empty() const { return !_mesh && _round.radius <= 0; }
    bool IsRound() const { return !_mesh; }
    const Round& GetRound() const { return _round; }
    const std::shared_ptr<const CollisionMesh>& GetMesh() const { return _mesh; }
    Vector3 Position() const { return _position; }
    Quaternion Rotation() const { return _rotation; }
    Vector3 Scale() const { return _scale; }

    Bounds WorldBounds() const;
    /// The radius of a ball that roughly fits inside.
    float InnerRadius() const;
    /// Whether no point of the two differs by more than rounding noise.
    bool Matches(const CollisionShape& other) const;

    bool Contains(Vector3 point) const;
    bool Overlaps(const Round& round) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// For a sweep that starts clear of the shape.
    std::optional<SweepHit> Cast(const Sweep& sweep) const;
    /// Appends the places where the round figure comes within `margin` of this shape.
    void FindContacts(const Round& round, float margin, std::vector<ContactPoint>& contacts) const;

private:
    Vector3 ToLocal(Vector3 point) const;
    Facet WorldFacet(int index) const;
    /// These lists hold until the next call on any shape.
    const std::vector<Facet>& FacetsNear(const Round& volume) const;
    const std::vector<Facet>& AllFacets() const;
    void FindSolidContact(const Round& round, float margin, std::vector<ContactPoint>& contacts) const;
    void FindShellContacts(const Round& round, float margin, std::vector<ContactPoint>& contacts) const;

    Round _round;
    std::shared_ptr<const CollisionMesh> _mesh;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale = Vec3::ONE;
    std::array<Vector3, 3> _axes;  ///< The mesh's axes in the world, with their scale.
};
