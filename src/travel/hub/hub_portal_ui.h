#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "travel/hub/hub_portal_data.h"

class Canvas;
class HubPortal;
class HubPortalButton;

/// The ring of buttons around a hub portal.
class HubPortalUI : public Component {
public:
    /// From the ring's centre, in the units of its canvas.
    static Vector2 CalculateButtonPositions(int index, int buttonCount);

    void Initialize(Ref<HubPortal> hubPortal);
    void Setup();
    void ToggleButtons(bool enable, bool force = false);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override { _uiContentAnimationProcess.Kill(); }
    void SetupHubPortal();
    void SetupDynamicPortal();
    /// Places as many of the wanted buttons as there are slots, hides the other slots, and answers the count.
    int ArrangeButtons(int wanted);
    Routine PopButton(Ref<Transform> button, float delay);

    Ref<Canvas> canvas;
    std::vector<Ref<HubPortalButton>> hubPortalButtons;
    Ref<Transform> uiContentTransform;
    PortalButtonData backButtonData;
    Curve animationCurve;

    Ref<HubPortal> _hubPortal;
    bool _buttonsEnabled = false;
    ProcessHandle _uiContentAnimationProcess{"HubPortalUI/UI Content Animation"};
};
