/*
 * Flips a stored flag on a click and shows the node that matches it, raising the event after the
 * nodes have changed and just for a real change.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
    fields("onValueChanged", onValueChanged);
    fields.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput()) SetIsOn(!isOn);
}

void Toggle::OnActivated() {
    Control::OnActivated();
    // Goes round SetIsOn, which would return early on an equal value and leave the nodes unmatched
    // to the stored flag.
    SetIsOnWithoutNotify(isOn);
}
