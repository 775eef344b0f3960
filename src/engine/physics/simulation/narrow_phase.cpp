/*
 * Sends a pair with a round shape to the other shape's own tests and a pair of meshes to one of
 * Bullet's collision algorithms. What Bullet needs for two meshes is built at their first test and
 * kept while both meshes and scales stay the same; only the poses are set anew for each test.
 * Keeping it lets Bullet carry contact points from one call to the next. Two meshes that are both
 * not convex get no contacts.
 */
#include "engine/physics/simulation/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/task.h"
#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/geometry/collision_mesh.h"

namespace {

btCollisionDispatcher& Dispatcher() {
    struct Machinery {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher{&configuration};

        // Clears Bullet's default flag, which would shrink the contact breaking threshold for
        // small shapes. Without it every manifold uses the global threshold.
        Machinery() { dispatcher.setDispatcherFlags(0); }
    };
    return ProcessWide<Machinery>().dispatcher;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const CollisionShape& shape) {
    const CollisionMesh& mesh = *shape.GetMesh();
    const btVector3 scale = ToBullet(shape.Scale());
    // This shape refers to the mesh's tree and does not copy it, so the mesh has to outlive it.
    if (!mesh.Convex()) return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh.Tree(), scale);
    // Bullet wants half extents, which must not be negative: a scale of (2, -4, 6) gives (1, 2,
    // 3). The cube is known by its address, so another mesh of the same form becomes a hull.
    if (&mesh == CollisionMesh::UnitCube().get()) return std::make_unique<btBoxShape>(scale.absolute() / 2);

    auto hull = std::make_unique<btConvexHullShape>();
    for (const auto& triangle : mesh.Triangles()) {
        // The scale goes into the points themselves. Passing false puts off the bounding box,
        // which is worked out once at the end, when the margin that it includes is set.
        for (const Vector3& corner : triangle) hull->addPoint(ToBullet(corner) * scale, false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(NarrowPhase::SKIN);
    hull->recalcLocalAabb();
    return hull;
}

/// One mesh as Bullet wants it.
struct BulletMesh {
    explicit BulletMesh(const CollisionShape& source)
        : mesh(source.GetMesh()), scale(source.Scale()), shape(MakeBulletShape(source)) {
        object.setCollisionShape(shape.get());
    }

    bool Fits(const CollisionShape& source) const { return mesh == source.GetMesh() && scale == source.Scale(); }

    // Members are destroyed from the last to the first, so the object goes before the shape it
    // points to, and the shape before the mesh whose tree it may use.
    std::shared_ptr<const CollisionMesh> mesh;
    Vector3 scale;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

}  // namespace

/// Bullet's algorithm for two meshes, with the contact points that it remembers.
class NarrowPhase::MeshPair {
public:
    // The pair stays behind a unique_ptr, so moving a NarrowPhase does not change the addresses of
    // the two objects, which Bullet's manifolds hold.
    MeshPair(const CollisionShape& first, const CollisionShape& second) : _first(first), _second(second) {}

    // The algorithm was constructed in the dispatcher's memory, so it is destroyed by hand and its
    // memory handed back. Both objects still exist while this body runs.
    ~MeshPair() {
        if (!_algorithm) return;
        _algorithm->~btCollisionAlgorithm();
        Dispatcher().freeCollisionAlgorithm(_algorithm);
    }

    bool Fits(const CollisionShape& first, const CollisionShape& second) const {
        return _first.Fits(first) && _second.Fits(second);
    }

    void FindContacts(const CollisionShape& first, const CollisionShape& second, std::vector<ContactPoint>& contacts) {
        _first.object.setWorldTransform(ToBullet(first.Position(), first.Rotation()));
        _second.object.setWorldTransform(ToBullet(second.Position(), second.Rotation()));
        const btCollisionObjectWrapper a(nullptr, _first.shape.get(), &_first.object, _first.object.getWorldTransform(),
                                         -1, -1);
        const btCollisionObjectWrapper b(nullptr, _second.shape.get(), &_second.object,
                                         _second.object.getWorldTransform(), -1, -1);
        // The choice depends on the kinds of the two shapes, which are fixed for the life of the
        // pair, so it is made once.
        if (!_algorithm) _algorithm = Dispatcher().findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&a, &b);
        _algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);

        btManifoldArray manifolds;
        _algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) AppendContacts(*manifolds[i], contacts);
    }

private:
    void AppendContacts(const btPersistentManifold& manifold, std::vector<ContactPoint>& contacts) const {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            const ContactPoint contact{FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB),
                                       point.getDistance()};
            // Bullet may keep the two bodies in swapped order. Comparing addresses shows which way
            // round they are, so that the contacts handed on are always those of the first on the
            // second.
            contacts.push_back(manifold.getBody0() == &_first.object ? contact : contact.Reversed());
        }
    }

    BulletMesh _first;
    BulletMesh _second;
    btCollisionAlgorithm* _algorithm = nullptr;  ///< From the dispatcher's pool.
};

void NarrowPhase::PrepareAhead() {
    // The machinery is the same whichever thread makes it, and it holds nothing that a pair's result depends on: its
    // pools only hand out memory. Made on the spot, it took about 3 ms of the first step with a test between meshes,
    // most of it the first touch of the pools' pages.
    static const bool asked = (Task::Run([](CancellationToken) { Dispatcher(); }), true);
    (void)asked;
}

// These are defaulted here because the header only declares MeshPair, and deleting one needs the
// whole type.
NarrowPhase::NarrowPhase() = default;
NarrowPhase::NarrowPhase(NarrowPhase&&) noexcept = default;
NarrowPhase& NarrowPhase::operator=(NarrowPhase&&) noexcept = default;
NarrowPhase::~NarrowPhase() = default;

bool NarrowPhase::Overlap(const CollisionShape& first, const CollisionShape& second) {
    if (first.IsRound()) return second.Overlaps(first.GetRound());
    if (second.IsRound()) return first.Overlaps(second.GetRound());
    std::vector<ContactPoint> contacts;
    FindContacts(first, second, contacts);
    // Points with a small gap may be among the contacts, so being listed is not enough: a
    // separation of 0.01 is a contact but no overlap.
    return std::ranges::any_of(contacts, [](const ContactPoint& contact) { return contact.separation <= 0; });
}

void NarrowPhase::FindContacts(const CollisionShape& first, const CollisionShape& second,
                               std::vector<ContactPoint>& contacts) {
    contacts.clear();
    if (first.IsRound()) {
        second.FindContacts(first.GetRound(), SKIN, contacts);
    } else if (second.IsRound()) {
        first.FindContacts(second.GetRound(), SKIN, contacts);
        // The mesh was asked about the round shape, which gives the contacts of the second on the
        // first. They are turned round to keep the promised direction.
        std::ranges::transform(contacts, contacts.begin(), &ContactPoint::Reversed);
    } else if (first.GetMesh()->Convex() || second.GetMesh()->Convex()) {
        // A new mesh or scale on either side starts a new pair and loses the remembered points.
        if (!_meshes || !_meshes->Fits(first, second)) _meshes = std::make_unique<MeshPair>(first, second);
        _meshes->FindContacts(first, second, contacts);
    }
}
