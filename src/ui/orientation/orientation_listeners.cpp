/*
 * Components that change one thing about an object when the orientation changes: its activity,
 * animator controller, placement or sibling position. The shared base reduces the orientation to
 * portrait or landscape and calls SetPortrait or SetLandscape, where each subclass applies the
 * values that Describe binds.
 */
#include "ui/orientation/orientation_listeners.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace UI::OrientationSwitch {

REGISTER_COMPONENT(ActivityOrientationListener);
REGISTER_COMPONENT(AnimatorOrientationListener);
REGISTER_COMPONENT(RectTransformOrientationListener);
REGISTER_COMPONENT(SiblingIndexOrientationListener);

void OrientationListener::OnOrientationChanged(Screen::Orientation orientation) {
    // Without a simplified value neither comparison holds, and the object stays as it is.
    const auto simplified = ScreenExtension::Simplify(orientation);
    if (simplified == SimplifiedOrientation::Portrait) SetPortrait();
    if (simplified == SimplifiedOrientation::Landscape) SetLandscape();
}

void ActivityOrientationListener::Describe(Fields& fields) {
    fields("activeAt", activeAt);
}

void ActivityOrientationListener::SetShown(bool shown) {
    _shown = shown;
    // Runs the normal handler at once instead of waiting for a turn. Showing an object meant for
    // portrait while the screen is in landscape therefore leaves it inactive.
    OnOrientationChanged(ScreenExtension::OrientationSimplified());
}

void AnimatorOrientationListener::Describe(Fields& fields) {
    fields("animator", animator);
    fields("portraitController", portraitController);
    fields("landscapeController", landscapeController);
}

void AnimatorOrientationListener::Use(const Asset<AnimatorController>& controller) {
    // The same orientation can be sent repeatedly, so a controller already in use is not assigned
    // again.
    if (animator->Controller() != controller) animator->SetController(controller);
}

void RectTransformOrientationListener::Describe(Fields& fields) {
    fields("portraitData", portraitData);
    fields("landscapeData", landscapeData);
    // May be absent: DrivenRect then looks up the object's own rectangle on first use and keeps
    // it.
    fields.Optional("_rectTransform", _rectTransform);
}

Ref<RectTransform> RectTransformOrientationListener::DrivenRect() {
    if (!_rectTransform) SetRectTransform();
    return _rectTransform;
}

// A placement passed in from outside lasts only until the next orientation notice, which applies
// portraitData or landscapeData over it.
void RectTransformOrientationListener::SetData(const RectTransformData& data) {
    const Ref<RectTransform> rect = DrivenRect();
    data.ApplyTo(*rect);
    Layout::MarkDirty(rect);
}

void SiblingIndexOrientationListener::Describe(Fields& fields) {
    fields("portraitSiblingIndex", portraitSiblingIndex);
    fields("landscapeSiblingIndex", landscapeSiblingIndex);
}

void SiblingIndexOrientationListener::SetPortrait() {
    GetTransform()->SetSiblingIndex(portraitSiblingIndex);
}

void SiblingIndexOrientationListener::SetLandscape() {
    GetTransform()->SetSiblingIndex(landscapeSiblingIndex);
}

}  // namespace UI::OrientationSwitch
