#pragma once

#include "engine/ui/widgets/control.h"

/// An on-off switch that shows one of two nodes.
class Toggle : public Control, public ClickHandler {
public:
    bool IsOn() const { return isOn; }
    /// Raises the event when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    SceneEvent<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;

private:
    bool isOn = false;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    SceneEvent<bool> onValueChanged;
};
