#pragma once

#include "engine/math/color.h"
#include "ui/world/world_ui.h"

class Animator;
class InfoPopup;
class Text;
class Vehicle;

/// A boat's label: the button that sets sail, with the fare.
class VehicleUI : public WorldUI {
public:
    void InitializeFor(Ref<Level> level, Ref<Vehicle> vehicle);
    /// Checks the fare. The button goes by the last check.
    void UpdateProducts();
    void UpdateButtons();
    void ToggleButtons(bool enable, bool force = false);
    void EnableButtons(bool enable);
    void MoveButton();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    bool CanPay() const;
    void ShowFare();

    Ref<InfoPopup> infoPopup;
    Ref<SceneObject> travelButtonObject;
    Ref<Animator> travelButtonAnimator;
    Ref<Text> travelTitleText;
    Ref<Text> travelCostText;
    Color enoughResourcesColor{0, 1, 0, 1};
    Color notEnoughResourcesColor{1, 0, 0, 1};

    Ref<Vehicle> _vehicle;
    bool _buttonsEnabled = false;
    bool _resourcesAvailable = false;
    RoutineToken _delayedHide;
};
