#pragma once

#include "engine/core/scene_event.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"

class MeshRenderer;

/// Sets or fades a float of one renderer's property block, when scene events call it.
class MaterialPropertyEditor : public Component {
public:
    void ChangeProperty();
    void ChangePropertyWithOverride(float target);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine Fade();

    Ref<MeshRenderer> targetRenderer;
    bool shouldLerp = false;
    std::string targetProperty;
    float startPropertyValue = -1;  ///< Where the first fade starts.
    float targetPropertyValue = 0;
    float lerpSpeed = 0;  ///< Of the fade's progress, per second.
    /// The target at which a finished fade tells `onTargetReached`; any target when it is off.
    Optional<float> eventFiringValue;
    SceneEvent<> onTargetReached;

    PropertyBlock propBlock;
    float currentValue = 0;
    RoutineToken lerpRoutine;
    bool firstTime = true;
};
