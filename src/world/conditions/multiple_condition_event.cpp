/*
 * Waits until a set number of registered conditions have all reported, then raises one event at
 * once and, if enabled, another after a delay. World objects find the conditions wired to their
 * events with WiredTo and enter themselves with Register; those events later call EventExecuted
 * with the reporter. Registration must come before the report, since a report without a matching
 * entry is dropped.
 */
#include "world/conditions/multiple_condition_event.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "world/conditions/multiple_condition_event_object.h"

REGISTER_COMPONENT(MultipleConditionEvent);

namespace {

bool StandsFor(const ConditionExecutedCheck& check, Ref<SceneEntity> reporter) {
    // Compares scene objects rather than components, so a report may name another component of the
    // object that registered. A missing side never matches.
    return check.referenceObject && reporter && check.referenceObject->GetObject() == reporter->GetObject();
}

}  // namespace

void MultipleConditionEvent::Describe(Fields& fields) {
    fields("connectedEventCount", connectedEventCount);
    fields("allConditionsExecutedEvent", allConditionsExecutedEvent);
    fields("executionDelay", executionDelay);
    fields("allConditionsExecutedEventDelayed", allConditionsExecutedEventDelayed);
    fields.Inspect("executed", _executed);
    fields.Method("EventExecuted", &MultipleConditionEvent::EventExecuted);
    fields.Method("UnExecuteEvent", &MultipleConditionEvent::UnExecuteEvent);
    fields.Method("ResetEvents", &MultipleConditionEvent::ResetEvents);
}

void MultipleConditionEvent::Validate(std::vector<std::string>& problems) {
    // Alone it is a piece for planets to use, and is checked where they wire it.
    if (!GetTransform()->Parent()) return;

    std::ptrdiff_t wired = 0;
    for (const auto& object : GetTransform()->Root()->GetComponentsInChildren<IMultipleConditionEventObject>(true)) {
        // Two listeners on one object count twice here, just as Register adds two entries for
        // them.
        wired += std::ranges::count(object->GetMultipleConditionEvents(), Ref(this));
    }
    if (wired != connectedEventCount) {
        problems.push_back(
            fmt::format("it waits for {} conditions, but {} are wired to it", connectedEventCount, wired));
    }
}

std::vector<Ref<MultipleConditionEvent>> MultipleConditionEvent::WiredTo(
    std::initializer_list<const WiredEvent*> events) {
    std::vector<Ref<MultipleConditionEvent>> found;
    for (const WiredEvent* event : events) {
        for (const auto& [object, method] : event->WiredTargets()) {
            // These names must match the methods given in Describe; a wiring to any other method
            // makes no condition.
            const bool reports = method == "EventExecuted" || method == "UnExecuteEvent" || method == "ResetEvents";
            if (!object || !reports) continue;
            if (const auto condition = object->GetComponent<MultipleConditionEvent>()) found.push_back(condition);
        }
    }
    return found;
}

void MultipleConditionEvent::Register(Ref<Component> object, const std::vector<Ref<MultipleConditionEvent>>& events) {
    for (const auto& event : events) event->AddTrackedEvent({object, false});
}

void MultipleConditionEvent::EventExecuted(Ref<SceneEntity> reporter) {
    // Takes the reporter's first entry that is still open, so an object registered twice has to
    // report twice: entries A, A, B need two reports from A and one from B.
    const auto open = std::ranges::find_if(
        _trackedEvents, [&](const auto& check) { return !check.executed && StandsFor(check, reporter); });
    if (open == _trackedEvents.end()) return;
    open->executed = true;
    CheckAllEventsExecuted();
}

void MultipleConditionEvent::UnExecuteEvent(Ref<SceneEntity> reporter) {
    const auto first =
        std::ranges::find_if(_trackedEvents, [&](const auto& check) { return StandsFor(check, reporter); });
    // The _executed flag stays as it is, so taking a report back after firing does not arm the
    // event again; ResetEvents does.
    if (first != _trackedEvents.end()) first->executed = false;
}

void MultipleConditionEvent::ResetEvents() {
    for (ConditionExecutedCheck& check : _trackedEvents) check.executed = false;
    _executed = false;
}

void MultipleConditionEvent::CheckAllEventsExecuted() {
    if (!ActiveInHierarchy() || !Enabled() || _executed) return;
    // Until the number is exact, even a full set of reports does not fire: 2 of 2 entries done
    // with 3 expected is not enough.
    if (std::ssize(_trackedEvents) != connectedEventCount) return;
    if (!std::ranges::all_of(_trackedEvents, &ConditionExecutedCheck::executed)) return;

    // Set before raising, so a listener that reports back cannot fire it twice.
    _executed = true;
    if (executionDelay.Enabled()) StartRoutine(DelayedExecuteSequence(executionDelay.Value()));
    allConditionsExecutedEvent.Raise();
}

Routine MultipleConditionEvent::DelayedExecuteSequence(float delay) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    allConditionsExecutedEventDelayed.Raise();
}
