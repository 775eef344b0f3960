/*
 * Joins several triggers into one condition. Initialize subscribes CheckConnection to the enter
 * and exit events of every trigger; each such event makes it read the latches afresh and raise
 * onConnected or onDisconnected. Teardown takes the subscriptions back.
 */
#include "world/triggers/trigger_connector.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/triggers/generic_trigger.h"

REGISTER_COMPONENT(TriggerConnector);

void TriggerConnector::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("triggers", triggers);
    fields("onConnected", onConnected);
    fields("onDisconnected", onDisconnected);
    fields("connectOnlyOnce", connectOnlyOnce);
    fields.Inspect("connected", _connected);
}

void TriggerConnector::Initialize(Ref<Level> level, Action<> onInitialized) {
    RegisterMultipleConditionEventObject();
    for (const Ref<GenericTrigger>& trigger : triggers) {
        trigger->OnEnterEvent().Add(this, &TriggerConnector::CheckConnection);
        trigger->OnExitEvent().Add(this, &TriggerConnector::CheckConnection);
    }
    LevelElement::Initialize(level, onInitialized);
}

void TriggerConnector::Teardown() {
    for (const Ref<GenericTrigger>& trigger : triggers) {
        // An entry may be empty by now, whereas Initialize needs every one to be set.
        if (!trigger) continue;
        trigger->OnEnterEvent().RemoveOwner(this);
        trigger->OnExitEvent().RemoveOwner(this);
    }
    LevelElement::Teardown();
}

void TriggerConnector::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> TriggerConnector::GetMultipleConditionEvents() const {
    return MultipleConditionEvent::WiredTo({&onConnected, &onDisconnected});
}

void TriggerConnector::CheckConnection() {
    // An empty list would count as connected, but then there is no trigger whose event could lead
    // here.
    _connected = std::ranges::all_of(triggers, [](const auto& trigger) { return trigger->Entered(); });
    if (!_connected) {
        RaiseGuarded(onDisconnected, "TriggerConnector's OnDisconnected");
    } else if (!(std::exchange(_hadConnected, true) && connectOnlyOnce)) {
        // With connectOnlyOnce the first connection raises this and later ones just update
        // _connected. _hadConnected is set either way, because the exchange comes first in the
        // condition.
        RaiseGuarded(onConnected, "TriggerConnector's OnConnected");
    }
}
