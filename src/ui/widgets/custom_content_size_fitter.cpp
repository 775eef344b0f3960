/*
 * Sizes its rectangle to the layout's minimum or preferred size on request, and holds a request
 * made while inactive until `OnActivated`.
 */
#include "ui/widgets/custom_content_size_fitter.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(CustomContentSizeFitter);

void CustomContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
    fields.Method("UpdateSize", &CustomContentSizeFitter::UpdateSize);
}

void CustomContentSizeFitter::OnActivated() {
    if (_updateQueued) UpdateSize();
}

void CustomContentSizeFitter::UpdateSize() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Several requests on an inactive object merge into this one flag, which the next update while
    // active clears.
    _updateQueued = !ActiveInHierarchy();
    if (!_updateQueued) GetRectTransform()->SetSize({FittedLength(horizontalFit, 0), FittedLength(verticalFit, 1)});
}

float CustomContentSizeFitter::FittedLength(FitMode mode, int axis) const {
    const Ref<RectTransform> rect = GetRectTransform();
    // Returning the present length lets `SetSize` leave this axis as it is.
    if (mode == FitMode::Unconstrained) return rect->Size()[axis];
    return mode == FitMode::MinSize ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis);
}
