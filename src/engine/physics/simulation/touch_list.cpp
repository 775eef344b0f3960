/*
 * Keeps one entry for each pair of touching colliders and turns its beginning, lasting and end
 * into notices. In each step the tests confirm pairs, Conclude then sorts them into new, lasting
 * and ended ones, and Notify calls the hooks later. Notices carry their own references and
 * contacts, so they do not depend on the pair still being there. Each proxy's `touchCount` equals
 * the number of its pairs, which spares many searches of the map.
 */
#include "engine/physics/simulation/touch_list.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/scene/scene_object.h"

namespace {

using Hook = Component::Hook;

bool StillTouching(TouchingPair& pair) {
    // A trigger only needs a yes or no, so its contacts stay empty. Other pairs already count as
    // touching within the skin, before they overlap.
    if (pair.trigger) return pair.narrowPhase.Overlap(pair.first->shape, pair.second->shape);
    pair.narrowPhase.FindContacts(pair.first->shape, pair.second->shape, pair.contacts);
    return !pair.contacts.empty();
}

void Unlink(const TouchingPair& pair) {
    --pair.first->touchCount;
    --pair.second->touchCount;
}

bool Hears(const Component* member, Hook hook) {
    return member && std::ranges::any_of(member->GetObject()->Components(),
                                         [hook](const auto& component) { return component->Handles(hook); });
}

Vector3 VelocityOf(const ColliderProxy& proxy) {
    return proxy.body ? proxy.body->Velocity() : Vec3::ZERO;
}

void AddListeners(const SceneObject& object, Hook hook, std::vector<Ref<Component>>& listeners) {
    for (const auto& component : object.Components()) {
        if (component->Handles(hook)) listeners.emplace_back(component.get());
    }
}

/// Calls the hook on the objects of one collider and of its body.
void Tell(const Ref<Collider>& collider, const Ref<Rigidbody>& body, Hook hook, const Collision& collision) {
    const auto bothActive = [&] {
        return collider && collision.collider && collider->ActiveAndEnabled() && collision.collider->ActiveAndEnabled();
    };
    if (!bothActive()) return;

    std::vector<Ref<Component>> listeners;
    AddListeners(*collider->GetObject(), hook, listeners);
    // A body on the collider's own object is passed over, or its components would be called twice.
    if (body && body->GetObject() != collider->GetObject()) AddListeners(*body->GetObject(), hook, listeners);
    for (const Ref<Component>& listener : listeners) {
        // An earlier listener may have destroyed this one or the other collider.
        if (!listener || !collision.collider) continue;
        // Relies on the order of the Hook values, with those for collisions after those for
        // triggers.
        if (hook >= Hook::CollisionEnter) {
            listener->NotifyCollision(hook, collision);
        } else {
            listener->NotifyTrigger(hook, collision.collider);
        }
    }
}

}  // namespace

void TouchList::Test(ColliderProxy& one, ColliderProxy& other) {
    // Sorting by id gives a pair the same key and the same first collider whichever way round it
    // is tested.
    ColliderProxy& first = one.id < other.id ? one : other;
    ColliderProxy& second = one.id < other.id ? other : one;
    const Key key{first.id, second.id};
    // A known pair has raised both counts, so with counts of 0 and 3 the map need not be searched.
    if (first.touchCount > 0 && second.touchCount > 0) {
        if (const auto known = _pairs.find(key); known != _pairs.end()) {
            known->second.confirmed = StillTouching(known->second);
            return;
        }
    }
    TouchingPair pair{.first = &first, .second = &second, .trigger = first.trigger || second.trigger};
    pair.confirmed = StillTouching(pair);
    if (!pair.confirmed) return;
    ++first.touchCount;
    ++second.touchCount;
    // The narrow phase moves along with the pair, so contact points remembered from this first
    // test serve the next one.
    _pairs.emplace(key, std::move(pair));
}

void TouchList::Conclude() {
    for (auto entry = _pairs.begin(); entry != _pairs.end();) {
        TouchingPair& pair = entry->second;
        const bool confirmed = std::exchange(pair.confirmed, false);
        // A pair of which neither collider moved was not tested, so it lasts with its old
        // contacts. The confirmation is reset either way, ready for the next step.
        if (!confirmed && (pair.first->moved || pair.second->moved)) {
            // A pair that drifted too far apart to be tested still has its last contacts, which an
            // exit must not report.
            pair.contacts.clear();
            Queue(pair, Hook::TriggerExit, Hook::CollisionExit);
            Unlink(pair);
            entry = _pairs.erase(entry);
            continue;
        }
        if (!std::exchange(pair.entered, true)) {
            Queue(pair, Hook::TriggerEnter, Hook::CollisionEnter);
        } else if (pair.stayHeard) {
            QueueStay(pair);
        }
        ++entry;
    }
}

void TouchList::QueueStay(TouchingPair& pair) {
    const Hook hook = pair.trigger ? Hook::TriggerStay : Hook::CollisionStay;
    // Once nobody handles the hook, Conclude no longer calls this for the pair, which saves
    // looking through the components in later steps.
    pair.stayHeard = Hears(pair.first->collider, hook) || Hears(pair.second->collider, hook) ||
                     Hears(pair.first->body, hook) || Hears(pair.second->body, hook);
    if (pair.stayHeard) Queue(pair, Hook::TriggerStay, Hook::CollisionStay);
}

void TouchList::Queue(const TouchingPair& pair, Hook triggerHook, Hook collisionHook) {
    // In a step this runs before the dynamics, so the velocity is the one before the impact is
    // solved. A first body falling at (0, -5, 0) onto something without a body gives (0, 5, 0).
    _notices.push_back({pair.trigger ? triggerHook : collisionHook, pair.first->collider, pair.second->collider,
                        pair.first->body, pair.second->body, VelocityOf(*pair.second) - VelocityOf(*pair.first),
                        pair.contacts});
}

void TouchList::Notify() {
    // The queue is emptied before any hook runs, so the loop is not disturbed by notices added
    // meanwhile.
    for (Notice& notice : std::exchange(_notices, {})) {
        Collision seen{notice.second, notice.secondBody, notice.relativeVelocity, std::move(notice.contacts)};
        Tell(notice.first, notice.firstBody, notice.hook, seen);

        // The second collider gets the same touch seen from its side, with contacts and velocity
        // turned round.
        for (ContactPoint& contact : seen.contacts) contact = contact.Reversed();
        Tell(notice.second, notice.secondBody, notice.hook,
             {notice.first, notice.firstBody, -notice.relativeVelocity, std::move(seen.contacts)});
    }
}

// Notices already queued are left in place; only the pairs and their counts go.
void TouchList::Forget(ColliderProxy& proxy) {
    if (proxy.touchCount == 0) return;
    std::erase_if(_pairs, [&proxy](const auto& entry) {
        const bool involved = entry.second.first == &proxy || entry.second.second == &proxy;
        if (involved) Unlink(entry.second);
        return involved;
    });
}
