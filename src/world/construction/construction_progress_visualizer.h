#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class Construction;

namespace World {

/// One look of a site that grows as it is paid.
class ConstructionProgressVisualStage {
public:
    void Enable();
    void Disable();
    bool Active() const { return _active; }
    float Percentage() const { return percentage; }

    void Describe(Fields& fields);

private:
    void Toggle(bool active);

    float percentage = 0;  ///< From which it shows, 0 to 100.
    std::vector<Ref<SceneObject>> stageObjects;
    SceneEvent<> onEnable;
    SceneEvent<> onDisable;

    bool _active = false;
};

/// Switches the looks of a one-stage site as the delivered share passes their thresholds.
class ConstructionProgressVisualizer : public Component {
public:
    void DisableAll();
    void Refresh();
    /// Null when there is none.
    ConstructionProgressVisualStage* GetCurrentStage() { return StageAt(GetCurrentStageIndex()); }
    ConstructionProgressVisualStage* GetPreviousStage() { return StageAt(GetCurrentStageIndex() - 1); }
    /// -1 below the lowest threshold.
    int GetCurrentStageIndex() const;
    /// Items in the air count.
    float GetConstructionProgressPercentage() const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    ConstructionProgressVisualStage* StageAt(int index);

    Ref<Construction> construction;
    std::vector<ConstructionProgressVisualStage> stages;
};

}  // namespace World
