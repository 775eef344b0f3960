#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"

/// One condition: the object that registered it, and whether it has reported.
struct ConditionExecutedCheck {
    Ref<Component> referenceObject;
    bool executed = false;
};

/// Fires once every object that is wired to it has reported: `onEnter: ["lock.EventExecuted(self)"]`.
class MultipleConditionEvent : public Component {
public:
    /// The condition events among the wired listeners of these events, one entry for each listener.
    static std::vector<Ref<MultipleConditionEvent>> WiredTo(std::initializer_list<const WiredEvent*> events);
    /// Makes an object a condition of each of these.
    static void Register(Ref<Component> object, const std::vector<Ref<MultipleConditionEvent>>& events);

    void AddTrackedEvent(ConditionExecutedCheck check) { _trackedEvents.push_back(check); }
    /// The reporter is named by its scene object or by any component on it.
    void EventExecuted(Ref<SceneEntity> reporter);
    void UnExecuteEvent(Ref<SceneEntity> reporter);
    void ResetEvents();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void CheckAllEventsExecuted();
    Routine DelayedExecuteSequence(float delay);

    int connectedEventCount = 0;  ///< It fires only while exactly this many conditions are registered.
    SceneEvent<> allConditionsExecutedEvent;
    Optional<float> executionDelay{0.5f, false};
    SceneEvent<> allConditionsExecutedEventDelayed;

    bool _executed = false;
    std::vector<ConditionExecutedCheck> _trackedEvents;
};
