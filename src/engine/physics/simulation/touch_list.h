#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/simulation/narrow_phase.h"
#include "engine/scene/component.h"

struct ColliderProxy;

/// Two colliders that overlap or collide.
struct TouchingPair {
    ColliderProxy* first = nullptr;
    ColliderProxy* second = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  ///< Of the first on the second.
    NarrowPhase narrowPhase;

    bool entered = false;
    bool confirmed = false;  ///< Found touching in the running step.
    bool stayHeard = true;   ///< Some component may want to hear that they still touch.
};

/// Remembers which colliders touch and tells their components when that begins, lasts and ends.
class TouchList {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    const std::map<Key, TouchingPair>& Pairs() const { return _pairs; }

    /// Tests two colliders of which at least one has moved.
    void Test(ColliderProxy& one, ColliderProxy& other);
    /// Ends the pairs of moved colliders that no test confirmed, and queues this step's notices.
    void Conclude();
    /// Calls the hooks, skipping colliders that an earlier hook has switched off.
    void Notify();
    /// Drops a collider's pairs without notice.
    void Forget(ColliderProxy& proxy);

private:
    struct Notice {
        Component::Hook hook;
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<Rigidbody> firstBody;
        Ref<Rigidbody> secondBody;
        Vector3 relativeVelocity;  ///< Of the second against the first.
        std::vector<ContactPoint> contacts;
    };

    void Queue(const TouchingPair& pair, Component::Hook triggerHook, Component::Hook collisionHook);
    void QueueStay(TouchingPair& pair);

    std::map<Key, TouchingPair> _pairs;
    std::vector<Notice> _notices;
};
