/*
 * Keeps a number within two limits and shows it as a fraction of the way between them. A press or
 * drag becomes a fraction of the track, then a value through SetNormalizedValue and SetValue,
 * which stores and redraws before it raises the event, so listeners meet the new state. Changes of
 * the limits or of rounding take the same path.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/track.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("vertical", vertical);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields("onValueChanged", onValueChanged);
    fields.Method("SetValue", &Slider::SetValue);
}

void Slider::OnFieldsChanged() {
    if (ActiveAndEnabled()) ShowValue();
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Comparisons with NaN are false, so a clamp could let it through; it becomes the minimum
    // instead.
    value = std::isnan(newValue) ? minValue : Math::Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) value = Math::Round(value);
    ShowValue();
}

float Slider::NormalizedValue() const {
    return Math::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::Lerp(minValue, maxValue, fraction));
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    // Redraws even if the value stays, as its fraction depends on the limits: 6 lies at 0.6
    // between 0 and 10, but at 0.5 between 2 and 10.
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> part = handle ? handle : fill;
    if (!part || !AcceptsInput()) return;
    if (const auto fraction = FractionOfTrack(*part, vertical, event)) SetNormalizedValue(*fraction);
}

void Slider::OnActivated() {
    Control::OnActivated();
    ShowValue();
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    // Both anchors meet at one point, so the handle marks a place and does not stretch along the
    // track.
    if (handle) SpanTrack(*handle, vertical, fraction, fraction);
    if (!fill) return;
    const Ref<Image> image = fill->GetComponent<Image>();
    if (image && image->GetFill() != Image::Fill::None) {
        image->SetFillAmount(fraction);
    } else {
        SpanTrack(*fill, vertical, 0, fraction);
    }
}
