#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class Resource;

/// A step on the way to a `ResourcesGatheredEvent`.
struct GatherEvent {
    void Describe(Fields& fields);

    float gatherPercent = 1;  ///< The share, from 0 to 1, at which it fires.
    SceneEvent<> onGatherChanged;
    bool executed = false;
};

/// Fires once, when a share of some resource nodes is used up. The nodes' `onGathered` calls `CheckAllGathered`.
class ResourcesGatheredEvent : public Component {
public:
    void CheckAllGathered();

    void Describe(Fields& fields) override;

private:
    float GatheredShare() const;
    void ExecuteEvents();
    Routine DelayedExecuteSequence();

    float gatherAmount = 1;
    SceneEvent<> resourcesGatheredEvent;
    bool delayedEvent = false;
    float executionDelay = 0.5f;  ///< Seconds of game time.
    SceneEvent<> resourcesGatheredEventDelayed;
    std::vector<GatherEvent> gatherEvents;
    std::vector<Ref<Resource>> resources;

    bool _executed = false;
};
