/*
 * Writes a colour, a float or a texture straight into the target material. Only the colour can be
 * faded: ChangeColour then starts a routine that blends from the colour read at creation and
 * sleeps between its steps.
 */
#include "travel/rendering/runtime_shader_editor.h"

#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

REGISTER_COMPONENT(RuntimeShaderEditor);

void RuntimeShaderEditor::Describe(Fields& fields) {
    fields("targetMaterial", targetMaterial);
    fields("newColor", newColor);
    fields("shouldLerp", shouldLerp);
    fields("lerpDuration", lerpDuration);
    fields("smoothness", smoothness);
    fields.Optional("newTexture", newTexture);
    fields("floatValue", floatValue);
    fields.Optional("shaderProperty", shaderProperty);
    fields.Inspect("startColor", startColor);
    fields.Inspect("currentColor", currentColor);
    fields.Inspect("progress", progress);
    fields.Method("ChangeColour", &RuntimeShaderEditor::ChangeColour);
    fields.Method("ChangeFloatValue", &RuntimeShaderEditor::ChangeFloatValue);
    fields.Method("ChangeTexture", &RuntimeShaderEditor::ChangeTexture);
}

void RuntimeShaderEditor::OnCreated() {
    // Read once, so a second fade starts from this colour again and not from where the first one
    // left the material.
    startColor = targetMaterial->MainColor();
}

void RuntimeShaderEditor::ChangeColour() {
    if (!shouldLerp) return targetMaterial->SetMainColor(newColor);
    StartRoutine(FadeColour());
}

Routine RuntimeShaderEditor::FadeColour() {
    progress = 0;
    // The share of the fade that one step covers. With a `smoothness` of 0.5 and a `lerpDuration`
    // of 2 it is 0.25, which gives four steps of half a second each. The duration has to be above
    // zero.
    increment = smoothness / static_cast<float>(lerpDuration);
    while (progress < 1) {
        currentColor = Lerp(startColor, newColor, Math::Clamp01(progress));
        progress += increment;
        targetMaterial->SetMainColor(currentColor);
        co_yield Wait::Seconds(smoothness);
    }
}

void RuntimeShaderEditor::ChangeFloatValue() {
    // The name has to be that of a float property.
    targetMaterial->SetFloat(shaderProperty, floatValue);
}

void RuntimeShaderEditor::ChangeTexture() {
    targetMaterial->SetMainTexture(newTexture);
}
