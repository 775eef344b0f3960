/*
 * Turns the screen's size into a canvas scale, and has the canvas on its node fit itself again
 * after each setter.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas.h"

REGISTER_BASE_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
    fields("scaleMode", scaleMode);
    fields("referenceResolution", referenceResolution);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    scaleMode = mode;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight = match;
    Refit();
}

// Blends the two ratios by powers. With a reference of 1000 by 2000 and a screen of 500 by 2000,
// match 0 gives 0.5, match 1 gives 1 and match 0.5 about 0.71.
float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
    const Vector2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void CanvasScaler::Refit() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}
