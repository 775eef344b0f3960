#pragma once

#include "engine/core/enum.h"
#include "engine/ui/ui_component.h"

/// Beside a root screen canvas: decides how many pixels a unit is. Without one, the canvas holds the whole reference
/// resolution, turned as the screen is.
class CanvasScaler : public UiComponent {
public:
    NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

    static constexpr Vector2 PORTRAIT_REFERENCE{1242, 2688};

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    virtual float ScaleFactorFor(Vector2 screenSize) const;

    void Describe(Fields& fields) override;

private:
    void Refit();

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution = PORTRAIT_REFERENCE;
    float matchWidthOrHeight = 1;
};
