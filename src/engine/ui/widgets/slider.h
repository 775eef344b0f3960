#pragma once

#include "engine/ui/widgets/control.h"

/// A value between two limits, shown by a fill and a handle that each move within their parent.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamps and rounds; raises the event when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    /// Changing a limit clamps the value, with the event.
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    void SetWholeNumbers(bool whole);
    Ref<RectTransform> FillRect() const { return fill; }
    Ref<RectTransform> HandleRect() const { return handle; }
    SceneEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnActivated() override;

private:
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill;  ///< An image with a fill direction is filled; anything else is stretched.
    Ref<RectTransform> handle;
    SceneEvent<float> onValueChanged;
};
