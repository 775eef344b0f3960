#pragma once

#include <vector>

#include "world/conditions/multiple_condition_event_object.h"
#include "world/level/level_element.h"

class GenericTrigger;

/// Fires when all of its triggers are entered at the same time.
class TriggerConnector : public LevelElement, public IMultipleConditionEventObject {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    bool Connected() const { return _connected; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void CheckConnection();

    std::vector<Ref<GenericTrigger>> triggers;
    SceneEvent<> onConnected;
    SceneEvent<> onDisconnected;  ///< At every change that leaves a trigger outside, connected before or not.
    bool connectOnlyOnce = false;

    bool _connected = false;
    bool _hadConnected = false;
};
