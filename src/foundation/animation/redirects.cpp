/*
 * Passes the physics callbacks of one object on to listeners elsewhere. Each relay component
 * handles one kind of callback and raises the event that its base class holds.
 */
#include "foundation/animation/redirects.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

REGISTER_COMPONENT(RedirectOnTriggerEnter);
REGISTER_COMPONENT(RedirectOnTriggerStay);
REGISTER_COMPONENT(RedirectOnTriggerExit);
REGISTER_COMPONENT(RedirectOnCollisionEnter);
REGISTER_COMPONENT(RedirectOnCollisionStay);
REGISTER_COMPONENT(RedirectOnCollisionExit);

// The trigger relays add no fields of their own, so this describes them all.
void RedirectColliderEventBase::Describe(Fields& fields) {
    fields("redirectTarget", redirectTarget);
}
void RedirectCollisionEventBase::Describe(Fields& fields) {
    fields("redirectTarget", redirectTarget);
}

// The event carries a reference, not a copy, so a listener that needs the collision's data later
// has to copy it.
void RedirectOnCollisionEnter::OnCollisionEnter(const Collision& collision) {
    Event().Raise(collision);
}
void RedirectOnCollisionStay::OnCollisionStay(const Collision& collision) {
    Event().Raise(collision);
}
void RedirectOnCollisionExit::OnCollisionExit(const Collision& collision) {
    Event().Raise(collision);
}

void InteractionDetector::Describe(Fields& fields) {
    fields("redirector", redirector);
    fields("colliders", colliders);
}
