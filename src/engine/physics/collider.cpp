/*
 * Turns the settings of each collider component, together with its transform, into the
 * `CollisionShape` that physics works with. An active collider has a proxy that holds its shape;
 * setters and field changes call `Reshape`, which marks the proxy stale instead of rebuilding at
 * once. The queries get their shape through `CurrentShape`, from the proxy or, without one, built
 * on the spot by the subclass's `MakeShape`. Mesh colliders share their prepared geometry through
 * one cache for the process.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/geometry/collision_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

namespace {

/// Lets all colliders of one geometry share its prepared form while any of them lives, and keeps the forms prepared
/// last a while longer, so that a level entered again, whose colliders all went with it, prepares none.
class PreparedMeshes {
public:
    // Hull and shell of the same mesh are separate entries. A miss leaves an empty entry behind
    // for a moment, which the assignment below fills.
    std::shared_ptr<const CollisionMesh> Get(const Mesh& mesh, bool convex) {
        const std::pair key(mesh.Revision(), convex);
        if (auto prepared = _meshes[key].lock()) return prepared;

        auto prepared =
            convex ? CollisionMesh::Hull(mesh.Vertices()) : CollisionMesh::Shell(mesh.Vertices(), mesh.Triangles());
        _meshes[key] = prepared;
        // Expired entries are swept only when a new form brings the map to a multiple of 1024
        // entries. The new one survives, since `prepared` still holds it.
        if (_meshes.size() % SWEEP_INTERVAL == 0) std::erase_if(_meshes, [](auto& m) { return m.second.expired(); });
        Keep(prepared);
        return prepared;
    }

private:
    static constexpr std::size_t SWEEP_INTERVAL = 1024;
    /// The triangles of the forms kept beyond their colliders: `TestBench` and `Level1` together prepare some 21,000
    /// in 607 forms.
    static constexpr std::size_t KEPT_TRIANGLES = 100'000;

    // Drops the forms prepared earliest, whether or not they were fetched since. This releases
    // only the cache's hold: a form that a collider still owns lives on and can be found through
    // `_meshes`.
    void Keep(const std::shared_ptr<const CollisionMesh>& prepared) {
        _kept.push_back(prepared);
        _keptTriangles += prepared->Triangles().size();
        // The newest form stays even if it exceeds the limit alone. With 60,000 triangles kept and
        // 50,000 added, the older form goes and 50,000 remain.
        while (_keptTriangles > KEPT_TRIANGLES && _kept.size() > 1) {
            _keptTriangles -= _kept.front()->Triangles().size();
            _kept.pop_front();
        }
    }

    // Weak, so that an entry alone keeps no geometry alive.
    std::map<std::pair<int, bool>, std::weak_ptr<const CollisionMesh>> _meshes;
    std::deque<std::shared_ptr<const CollisionMesh>> _kept;  ///< The oldest first.
    // The sum over `_kept`; it must change with every push and pop.
    std::size_t _keptTriangles = 0;
};

}  // namespace

// Defined here because the header only declares `ColliderProxy`, and `_proxy` needs the complete
// type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isTrigger", isTrigger);
    fields("friction", friction);
    fields("bounciness", bounciness);
}

void Collider::OnActivated() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDeactivated() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::OnParentChanged() {
    // Under a new parent, the nearest `Rigidbody` may be another one.
    PhysicsWorld::Instance().MarkReattached(*this);
}

void Collider::Reshape() {
    // Without a proxy there is nothing to mark, as the next query builds the shape from the
    // current fields.
    if (_proxy) PhysicsWorld::Instance().MarkStale(*_proxy);
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger = trigger;
    // The flag can change the geometry too: a `MeshCollider` becomes a hull as a trigger.
    Reshape();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParents<Rigidbody>(true);
}

CollisionShape Collider::CurrentShape() const {
    if (_proxy) {
        // Called for its effect alone, and before the shape is read, so that pending changes are
        // in it.
        PhysicsWorld::Instance().SyncedTree();
        return _proxy->shape;
    }
    const Transform& transform = *GetTransform();
    return MakeShape(transform.Position(), transform.Rotation(), transform.LossyScale());
}

Bounds Collider::GetBounds() const {
    const CollisionShape shape = CurrentShape();
    // An empty shape, such as that of a mesh collider without a mesh, gives bounds of no size at
    // the object's position.
    return shape.Empty() ? Bounds(GetTransform()->Position(), Vec3::ZERO) : shape.WorldBounds();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const CollisionShape shape = CurrentShape();
    return shape.Empty() ? GetTransform()->Position() : shape.ClosestPoint(point);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const CollisionShape shape = CurrentShape();
    // Unlike the other queries, this one needs an active collider. A ray that starts inside finds
    // nothing.
    if (!_proxy || shape.Empty() || shape.Contains(ray.origin)) return std::nullopt;
    // The default distance is infinite, so it is cut to the longest sweep.
    const auto hit = shape.Cast({ray.origin, ray.direction, Math::Min(maxDistance, Sweep::LONGEST)});
    if (!hit) return std::nullopt;
    return RaycastHit{_proxy->collider, hit->point, hit->normal, hit->distance};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("size", size);
}

void BoxCollider::SetCenter(Vector3 value) {
    center = value;
    Reshape();
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Reshape();
}

CollisionShape BoxCollider::MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
    // The cube has edges of length 1, so `size * scale` is the full extent: size (2, 1, 1) at
    // scale 3 gives (6, 3, 3). The centre is scaled before it is rotated, as it is in local space.
    return {CollisionMesh::UnitCube(), position + rotation * (center * scale), rotation, size * scale};
}

void RoundCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("radius", radius);
}

void RoundCollider::SetCenter(Vector3 value) {
    center = value;
    Reshape();
}

void RoundCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

CollisionShape SphereCollider::MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
    // The largest axis decides, regardless of mirroring: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return CollisionShape(Round::Sphere(position + rotation * (center * scale), radius * largest));
}

void CapsuleCollider::Describe(Fields& fields) {
    RoundCollider::Describe(fields);
    fields("height", height);
    fields("direction", direction);
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
}

CollisionShape CapsuleCollider::MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
    // `direction` is a described field that may hold any integer, and it serves as an index below.
    const int along = Math::Clamp(direction, 0, 2);
    // The remainder picks the two axes across the capsule: for y they are z and x.
    const float girth = radius * Math::Max(std::abs(scale[(along + 1) % 3]), std::abs(scale[(along + 2) % 3]));
    Vector3 halfAxis;
    // The segment ends where the round caps begin. Height 2 and radius 0.5 give a half axis of
    // 0.5, with the tips at 1; a height below twice the girth leaves a sphere.
    halfAxis[along] = Math::Max(0, height * std::abs(scale[along]) / 2 - girth);
    halfAxis = rotation * halfAxis;
    const Vector3 middle = position + rotation * (center * scale);
    return CollisionShape({middle - halfAxis, middle + halfAxis, girth});
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("mesh", mesh);
    fields("convex", convex);
}

Asset<Mesh> MeshCollider::GetMesh() const {
    if (mesh) return mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

void MeshCollider::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    Reshape();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    Reshape();
}

CollisionShape MeshCollider::MakeShape(Vector3 position, Quaternion rotation, Vector3 scale) const {
    const Asset<Mesh> source = GetMesh();
    if (!source) return {};
    const Ref<Rigidbody> body = AttachedRigidbody();
    // Keeping the form in a member lets other colliders find it in the cache for as long as this
    // one holds it. A kinematic or absent body allows the shell.
    _prepared = ProcessWide<PreparedMeshes>().Get(*source, convex || isTrigger || (body && !body->IsKinematic()));
    return {_prepared, position, rotation, scale};
}
