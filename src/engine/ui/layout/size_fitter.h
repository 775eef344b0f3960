#pragma once

#include "engine/core/enum.h"
#include "engine/ui/layout/layout.h"

ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its node to what the node's text or layout group asks for.
class SizeFitter : public LayoutComponent, public LayoutController {
public:
    FitMode Fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
    void SetHorizontalFit(FitMode mode) { Change(horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { Change(verticalFit, mode); }
    /// The length that it gives the node on an axis.
    float FittedLength(int axis) const;

    void ArrangeLayout(int axis) override;
    bool ArrangesChildren() const override { return false; }
    void Describe(Fields& fields) override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    Vector2 maxSize;  ///< 0 for no limit on an axis.
};

/// Scales its node down until the first child fits into it, as a tall popup must on a screen held sideways.
class ScaleToFit : public UiComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Vector2 clearance;  ///< Kept free around the child, in all.
};
