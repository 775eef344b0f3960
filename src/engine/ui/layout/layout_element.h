#pragma once

#include "engine/ui/layout/layout.h"

/// Overrides the room that its node asks for, or takes the node out of its parent's layout. -1 leaves a value unset.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(ignoreLayout, ignore); }
    float MinWidth() const { return minWidth; }
    void SetMinWidth(float value) { Change(minWidth, value); }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value) { Change(minHeight, value); }
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { Change(preferredWidth, value); }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { Change(preferredHeight, value); }
    void SetFlexibleWidth(float value) { Change(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Change(flexibleHeight, value); }
    /// Whether it hands the node's size on an axis to the parent's group.
    bool Decides(int axis) const;

    LayoutSizes MeasureLayout(int axis) const override;
    int LayoutPriority() const override { return 1; }
    void Describe(Fields& fields) override;

private:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};
