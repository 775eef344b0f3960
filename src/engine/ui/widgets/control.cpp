/*
 * Keeps the tint of the target graphic in step with the pressed and interactable flags. The
 * handlers change a flag and then call `ShowState`, which works the tint out afresh.
 */
#include "engine/ui/widgets/control.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields.Optional("targetGraphic", targetGraphic);
    fields("pressedTint", pressedTint);
    fields("disabledTint", disabledTint);
    fields.Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) ShowState();
}

bool Control::AcceptsInput() const {
    return interactable && ActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

Ref<Graphic> Control::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponentInChildren<Graphic>(true);
}

void Control::OnPointerDown(const PointerEvent& event) {
    // A press that the control does not accept leaves it looking unpressed.
    _pressed = AcceptsInput();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent& event) {
    _pressed = false;
    ShowState();
}

void Control::OnActivated() {
    ShowState();
}

void Control::OnDeactivated() {
    // Ends a press whose release may never arrive, so that the control does not come back pressed.
    _pressed = false;
    ShowState();
}

void Control::ShowState() {
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic) return;
    const Color usable = _pressed ? pressedTint : Color::WHITE;
    // The disabled tint wins over the pressed one. The groups above count for `AcceptsInput` but
    // not here.
    graphic->SetStateTint(interactable ? usable : disabledTint);
}
