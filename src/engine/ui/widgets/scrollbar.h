#pragma once

#include "engine/ui/widgets/control.h"

/// A handle that slides within its parent: the value is 0 at the left or bottom.
class Scrollbar : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Raises the event when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);
    SceneEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;

private:
    void ShowValue();

    float value = 0;
    float size = 0.2f;
    bool vertical = true;
    Ref<RectTransform> handle;
    SceneEvent<float> onValueChanged;

    float _grip = 0;  ///< From the handle's start to the finger, as a share of the track.
};
