/*
 * Keeps a proxy for each active collider in line with the scene and runs the physics step. A
 * change only puts the proxy on the stale list; the next use of the tree refreshes it, and a proxy
 * whose shape, layer, body or trigger state changed goes on to the moved list. The step tests just
 * the moved ones against the tree, lets the dynamics work on the touches found, writes the
 * transforms and calls the hooks last. The flags `stale` and `moved` mirror the two lists, so a
 * proxy is in each at most once.
 */
#include "engine/physics/simulation/physics_world.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/narrow_phase.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

const FrameHook STEP(FramePhase::Physics, [] { PhysicsWorld::Instance().Step(Time::FixedDelta()); });
// The next call that needs the layer matrix reads the settings again, which also undoes what
// IgnoreLayers changed.
const FrameHook SHUTDOWN(FramePhase::Shutdown, [] { PhysicsWorld::Instance().ForgetSettings(); });

}  // namespace

void ColliderProxy::OnTransformChanged() {
    PhysicsWorld::Instance().MarkStale(*this);
}

PhysicsWorld& PhysicsWorld::Instance() {
    return ProcessWide<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    NarrowPhase::PrepareAhead();
    collider._proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *collider._proxy;
    proxy.collider = &collider;
    proxy.transform = collider.GetTransform().Get();
    // Ids only grow, so a collider that is switched off and on again counts as the newer one. They
    // order the touching pairs and settle which of two moved colliders runs the test.
    proxy.id = ++_activations;
    proxy.transform->AddObserver(&proxy);
    MarkStale(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy& proxy = *collider._proxy;
    proxy.transform->RemoveObserver(&proxy);
    Attach(proxy, nullptr);
    _tree.Remove(proxy);
    // Recount reads the proxy's leaf, so it comes after the tree has let go of it. By the last
    // line no list, body or touch may still point to the proxy, since that line destroys it.
    Recount(proxy);
    _touches.Forget(proxy);
    if (proxy.stale) std::erase(_stale, &proxy);
    if (proxy.moved) std::erase(_moved, &proxy);
    collider._proxy.reset();
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    // The pointers to the body are cleared at once, because it may be gone before the next refresh
    // looks for another body.
    for (ColliderProxy* proxy : std::exchange(body._colliders, {})) {
        proxy->body = nullptr;
        MarkReattached(*proxy->collider);
    }
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (!std::exchange(proxy.stale, true)) _stale.push_back(&proxy);
}

void PhysicsWorld::MarkReattached(Collider& collider) {
    if (!collider._proxy) return;
    collider._proxy->bodyStale = true;
    MarkStale(*collider._proxy);
}

// Takes back the old count before adding the new one, so calling it again changes nothing. The
// layer counted on is remembered: a dynamic leaf that goes from layer 3 to layer 5 lowers the
// count of 3 and raises that of 5.
void PhysicsWorld::Recount(ColliderProxy& proxy) {
    if (proxy.interactiveOn >= 0) --_interactiveLeaves[proxy.interactiveOn];
    proxy.interactiveOn = proxy.leaf && (proxy.dynamic || proxy.trigger) ? proxy.leafLayer : -1;
    if (proxy.interactiveOn >= 0) ++_interactiveLeaves[proxy.interactiveOn];
}

LayerMask PhysicsWorld::InteractiveLayers() const {
    LayerMask layers;
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (_interactiveLeaves[layer] > 0) layers = layers | LayerMask::Only(layer);
    }
    return layers;
}

void PhysicsWorld::MarkMoved(ColliderProxy& proxy) {
    if (!std::exchange(proxy.moved, true)) _moved.push_back(&proxy);
}

void PhysicsWorld::Ignore(Collider& first, Collider& second, bool ignore) {
    for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        // Erasing first keeps a repeated call from adding a second entry, and clears out colliders
        // that no longer exist.
        std::erase_if(one->_ignored, [other](const Ref<Collider>& known) { return !known || known == other; });
        if (ignore) one->_ignored.emplace_back(other);
    }
    // One moved side is enough to have the pair judged again. If they touch and are now ignored,
    // the missing confirmation ends the touch in the next step.
    if (first._proxy) MarkMoved(*first._proxy);
}

void PhysicsWorld::IgnoreLayers(int first, int second, bool ignore) {
    Matrix().Ignore(first, second, ignore);
    const Vector3 far(Math::FLOAT_MAX);
    for (ColliderProxy* proxy : SyncedTree().FindInBox(-far, far, LayerMask::Only(first))) MarkMoved(*proxy);
}

LayerMatrix& PhysicsWorld::Matrix() {
    if (!_layers) _layers = LayerMatrix::Authored();
    return *_layers;
}

bool PhysicsWorld::Interact(const ColliderProxy& first, const ColliderProxy& second) {
    // This also holds when neither has a body, so two colliders without bodies never interact,
    // even if one is a trigger. It turns down a proxy paired with itself as well.
    if (first.body == second.body) return false;
    if (!first.trigger && !second.trigger && !first.dynamic && !second.dynamic) return false;
    // Asking one side is enough, as both the matrix and the ignore lists are kept the same from
    // either side.
    return Matrix().PartnersOf(first.layer).Contains(second.layer) &&
           std::ranges::none_of(first.collider->_ignored, [&](const auto& other) { return other == second.collider; });
}

ColliderTree& PhysicsWorld::SyncedTree() {
    for (ColliderProxy* proxy : _stale) Refresh(*proxy);
    _stale.clear();
    return _tree;
}

void PhysicsWorld::Attach(ColliderProxy& proxy, Rigidbody* body) {
    if (proxy.body) std::erase(proxy.body->_colliders, &proxy);
    proxy.body = body;
    if (body) body->_colliders.push_back(&proxy);
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.stale = false;
    // The body is settled first, because the placing of the shape and the recount below depend on
    // it. One that is not simulated counts as none.
    if (std::exchange(proxy.bodyStale, false)) {
        Rigidbody* body = collider.AttachedRigidbody().Get();
        Attach(proxy, body && body->_simulated ? body : nullptr);
        proxy.dynamic = proxy.body && !proxy.body->IsKinematic();
        MarkMoved(proxy);
    }
    if (std::exchange(proxy.trigger, collider.IsTrigger()) != collider.IsTrigger()) {
        // A touching pair fixes at its start whether it is a trigger pair, so the old pairs are
        // dropped and found anew.
        _touches.Forget(proxy);
        MarkMoved(proxy);
        if (proxy.leaf) _tree.MarkChanged(proxy.leafLayer);
    }
    const int layer = collider.GetObject()->Layer();
    const bool relayered = std::exchange(proxy.layer, layer) != layer;
    if (relayered) MarkMoved(proxy);

    CollisionShape shape = PlacedShape(proxy);
    if (shape.Matches(proxy.shape)) {
        if (relayered) _tree.Place(proxy);
        // The recount is needed even for an unmoved shape, since the body or the trigger state may
        // have changed.
        return Recount(proxy);
    }
    proxy.shape = std::move(shape);
    _tree.Place(proxy);
    MarkMoved(proxy);
    Recount(proxy);
}

CollisionShape PhysicsWorld::PlacedShape(const ColliderProxy& proxy) const {
    Vector3 position = proxy.transform->Position();
    Quaternion rotation = proxy.transform->Rotation();
    if (const Rigidbody* body = proxy.body) {
        body->ReadTransform();
        if (body->_transformBehind) {
            // The body is ahead of its transform, so the collider is carried along by the
            // difference. With a body last seen at (0, 0, 0), now at (0, 1, 0) and not turned, a
            // collider at (2, 0, 0) is placed at (2, 1, 0).
            const Quaternion turn = body->_rotation * Quat::Inverse(body->_seenRotation);
            position = body->_position + turn * (position - body->_seenPosition);
            rotation = turn * rotation;
        }
    }
    return proxy.collider->MakeShape(position, rotation, proxy.transform->LossyScale());
}

void PhysicsWorld::TestMovedColliders() {
    const LayerMask interactive = InteractiveLayers();
    for (ColliderProxy* proxy : _moved) {
        if (!proxy->leaf) continue;
        // One that neither moves nor sets anything off meets only what does: the layers where nothing does are
        // passed by, as a level's trees and rocks come on together, and balanced as the search would have.
        const LayerMask partners = Matrix().PartnersOf(proxy->layer);
        const LayerMask searched = proxy->dynamic || proxy->trigger ? partners : partners & interactive;
        if (searched != partners) _tree.BalanceAsSearched(partners & ~searched);
        for (ColliderProxy* other : _tree.FindInBox(proxy->min, proxy->max, searched)) {
            // Two moved colliders can find each other, so the lower id tests: of 4 and 9, the
            // search from 4 runs the test and the one from 9 skips it.
            const bool testedFromOtherSide = other->moved && other->id < proxy->id;
            if (!testedFromOtherSide && Interact(*proxy, *other)) _touches.Test(*proxy, *other);
        }
    }
    // Has to come before the flags are cleared, because it ends only pairs with a moved collider.
    _touches.Conclude();
    for (ColliderProxy* proxy : _moved) proxy->moved = false;
    _moved.clear();
}

void PhysicsWorld::Step(float deltaTime) {
    SyncedTree();
    TestMovedColliders();
    _dynamics.Step(_bodies, _touches, deltaTime);
    for (Rigidbody* body : _bodies) {
        if (body->_transformBehind) body->WriteTransform();
    }
    // Hooks run after the loop over the bodies, so one that adds or removes a body does not
    // disturb it, and they find the transforms written.
    _touches.Notify();
}
