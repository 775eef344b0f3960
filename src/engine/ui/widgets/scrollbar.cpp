/*
 * Turns a finger's place on the track into a value from 0 to 1 and shows that value by anchoring
 * the handle, whose start has the remaining 1 - size of the track to move over.
 */
#include "engine/ui/widgets/scrollbar.h"

#include "engine/data/fields.h"
#include "engine/ui/widgets/track.h"

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value);
    fields("size", size);
    fields("vertical", vertical);
    fields("handle", handle);
    fields("onValueChanged", onValueChanged);
}

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = Math::Clamp01(newValue);
    ShowValue();
}

void Scrollbar::SetSize(float share) {
    size = Math::Clamp01(share);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // With value 0.5 and size 0.2 the handle spans 0.4 to 0.6, so a press at 0.45 grips it at
    // 0.05.
    _grip = FractionOfTrack(*handle, vertical, event).value_or(0) - value * (1 - size);
    if (_grip >= 0 && _grip <= size) return;
    // Beside the handle: its middle comes to the finger.
    _grip = size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle as long as the track has no room to move, and the division below would be by zero.
    if (size >= 1 || !AcceptsInput()) return;
    if (const auto fraction = FractionOfTrack(*handle, vertical, event)) SetValue((*fraction - _grip) / (1 - size));
}

void Scrollbar::OnActivated() {
    Control::OnActivated();
    ShowValue();
}

void Scrollbar::ShowValue() {
    const float start = value * (1 - size);
    SpanTrack(*handle, vertical, start, start + size);
}
