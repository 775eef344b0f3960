#pragma once

#include "engine/ui/layout/size_fitter.h"

/// Fits its rectangle to its content, but only when asked to.
class CustomContentSizeFitter : public UiComponent {
public:
    /// On an inactive object this waits for its activation.
    void UpdateSize();
    void ForceUpdate() { UpdateSize(); }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    float FittedLength(FitMode mode, int axis) const;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool _updateQueued = false;
};
