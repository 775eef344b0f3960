#pragma once

#include "engine/scene/component.h"

using SceneEventCollider = SceneEvent<Ref<Collider>>;
using SceneEventCollision = SceneEvent<const Collision&>;

/// Base of the relays that let another object listen to this object's trigger.
class RedirectColliderEventBase : public Component {
public:
    SceneEventCollider& Event() { return redirectTarget; }
    void Describe(Fields& fields) override;

private:
    SceneEventCollider redirectTarget;
};

class RedirectOnTriggerEnter : public RedirectColliderEventBase {
    void OnTriggerEnter(Ref<Collider> other) override { Event().Raise(other); }
};

class RedirectOnTriggerStay : public RedirectColliderEventBase {
    void OnTriggerStay(Ref<Collider> other) override { Event().Raise(other); }
};

class RedirectOnTriggerExit : public RedirectColliderEventBase {
    void OnTriggerExit(Ref<Collider> other) override { Event().Raise(other); }
};

/// Base of the relays that let another object listen to this object's collisions.
class RedirectCollisionEventBase : public Component {
public:
    SceneEventCollision& Event() { return redirectTarget; }
    void Describe(Fields& fields) override;

private:
    SceneEventCollision redirectTarget;
};

class RedirectOnCollisionEnter : public RedirectCollisionEventBase {
    void OnCollisionEnter(const Collision& collision) override;
};

class RedirectOnCollisionStay : public RedirectCollisionEventBase {
    void OnCollisionStay(const Collision& collision) override;
};

class RedirectOnCollisionExit : public RedirectCollisionEventBase {
    void OnCollisionExit(const Collision& collision) override;
};

/// A trigger zone as its owner sees it: the relay to listen to, and the colliders to switch together.
struct InteractionDetector {
    void Describe(Fields& fields);

    Ref<RedirectOnTriggerEnter> redirector;
    std::vector<Ref<Collider>> colliders;
};
