/*
 * Offers one wired event to creation, activation and outside callers. The two flags are
 * independent: with both set, creation and activation each raise it.
 */
#include "foundation/animation/simple_remote_event.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(SimpleRemoteEvent);

void SimpleRemoteEvent::Describe(Fields& fields) {
    fields("eventOnCreate", eventOnCreate);
    fields("eventOnActivate", eventOnActivate);
    fields("remoteEvent", remoteEvent);
    fields.Method("RemoteInvoke", &SimpleRemoteEvent::RemoteInvoke);
}

void SimpleRemoteEvent::OnCreated() {
    if (eventOnCreate) RemoteInvoke();
}

void SimpleRemoteEvent::OnActivated() {
    if (eventOnActivate) RemoteInvoke();
}
