/*
 * Writes one float into a renderer's property block, either at once or by a fade that advances
 * once a frame. The component keeps its own block from creation on and hands it to the renderer
 * after each write. ChangeProperty is the single entry to both ways, and a new fade replaces the
 * one that is running.
 */
#include "travel/rendering/material_property_editor.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(MaterialPropertyEditor);

void MaterialPropertyEditor::Describe(Fields& fields) {
    fields("targetRenderer", targetRenderer);
    fields("shouldLerp", shouldLerp);
    fields("targetProperty", targetProperty);
    fields("startPropertyValue", startPropertyValue);
    fields("targetPropertyValue", targetPropertyValue);
    fields("lerpSpeed", lerpSpeed);
    fields("eventFiringValue", eventFiringValue);
    fields("onTargetReached", onTargetReached);
    fields.Inspect("currentValue", currentValue);
    fields.Method("ChangeProperty", &MaterialPropertyEditor::ChangeProperty);
    fields.Method("ChangePropertyWithOverride", &MaterialPropertyEditor::ChangePropertyWithOverride);
}

void MaterialPropertyEditor::OnCreated() {
    // Starting from the renderer's present block keeps its other values when the block is set
    // again.
    propBlock = targetRenderer->GetPropertyBlock();
}

void MaterialPropertyEditor::ChangeProperty() {
    if (!shouldLerp) {
        propBlock.SetFloat(targetProperty, targetPropertyValue);
        targetRenderer->SetPropertyBlock(propBlock);
        return;
    }
    // The block holds what the last fade wrote, so a fade that is cut short is continued from
    // there.
    currentValue = propBlock.GetFloat(targetProperty);
    lerpRoutine.Stop();
    lerpRoutine = StartRoutine(Fade());
}

void MaterialPropertyEditor::ChangePropertyWithOverride(float target) {
    // The new target stays, so later plain calls of ChangeProperty use it too.
    targetPropertyValue = target;
    ChangeProperty();
}

Routine MaterialPropertyEditor::Fade() {
    // The first fade drops the value just read from the block and begins at the configured start.
    if (std::exchange(firstTime, false)) currentValue = startPropertyValue;
    for (float progress = 0; progress < 1;) {
        propBlock.SetFloat(targetProperty,
                           currentValue + Math::Clamp01(progress) * (targetPropertyValue - currentValue));
        progress += lerpSpeed * Time::Delta();
        targetRenderer->SetPropertyBlock(propBlock);
        co_yield Wait::NextFrame();
    }
    // The configured target is compared, not the faded value, so exact equality can hold.
    if (!eventFiringValue.Enabled() || targetPropertyValue == eventFiringValue.Value()) onTargetReached.Raise();
    lerpRoutine = {};
}
