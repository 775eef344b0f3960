#pragma once

#include <memory>
#include <optional>

#include "engine/core/shared.h"
#include "engine/math/geometry.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

class CollisionMesh;
class CollisionShape;
class Mesh;
struct ColliderProxy;

/// A solid or trigger volume on its object's layer. It belongs to the nearest `Rigidbody` at or above its object, and
/// is static without one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return friction; }
    float Bounciness() const { return bounciness; }

    Ref<Rigidbody> AttachedRigidbody() const;

    /// In world space, also while the collider is switched off.
    Bounds GetBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Against this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::INFINITE) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Reshape(); }

protected:
    /// Has the shape made anew before the next query or step.
    void Reshape();

    bool isTrigger = false;
    float friction = 0.6f;  ///< Of two colliders, the lower counts.
    float bounciness = 0;   ///< Of two colliders, the higher counts.

private:
    friend class PhysicsWorld;

    virtual CollisionShape MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const = 0;
    CollisionShape CurrentShape() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged() override;
    void OnLayerChanged() override { Reshape(); }

    std::unique_ptr<ColliderProxy> _proxy;  ///< While the collider is active.
    std::vector<Ref<Collider>> _ignored;
};

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

    void Describe(Fields& fields) override;

private:
    CollisionShape MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

    Vector3 center;
    Vector3 size = Vec3::ONE;
};

/// The base of spheres and capsules, which stay round under an uneven scale.
class RoundCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    void Describe(Fields& fields) override;

protected:
    Vector3 center;
    float radius = 0.5f;
};

class SphereCollider : public RoundCollider {
private:
    CollisionShape MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;
};

/// Without friction by default, so that characters glide along walls.
class CapsuleCollider : public RoundCollider {
public:
    CapsuleCollider() { friction = 0; }

    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value);

    void Describe(Fields& fields) override;

private:
    CollisionShape MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

    float height = 2;
    int direction = 1;  ///< The long axis: 0 is x, 1 is y, 2 is z.
};

/// The triangles of a mesh as a one-sided shell; their convex hull when `convex`, a trigger or on a dynamic body.
class MeshCollider : public Collider {
public:
    /// Without a mesh of its own, that of the object's renderer.
    Asset<Mesh> GetMesh() const;
    void SetMesh(Asset<Mesh> value);
    bool Convex() const { return convex; }
    void SetConvex(bool value);

    void Describe(Fields& fields) override;

private:
    CollisionShape MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const override;

    Asset<Mesh> mesh;
    bool convex = false;

    mutable std::shared_ptr<const CollisionMesh> _prepared;
};
