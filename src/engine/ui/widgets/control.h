#pragma once

#include "engine/math/color.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"

class Graphic;

/// Base of the widgets that answer touches: it darkens a graphic while it is pressed or not interactable.
class Control : public UiComponent, public PressHandler {
public:
    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// With the groups above it.
    bool AcceptsInput() const;
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowState();

    bool interactable = true;
    Ref<Graphic> targetGraphic;  ///< By default the first at or below the node.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 1};

    bool _pressed = false;
};
