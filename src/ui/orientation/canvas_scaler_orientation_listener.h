#pragma once

#include "engine/ui/canvas_scaler.h"
#include "ui/orientation/screen_extension.h"

namespace UI::OrientationSwitch {

/// The scaler of the root, of a screen or of a popup. It passes the orientation on to the listeners below it.
class CanvasScalerOrientationListener : public CanvasScaler, public IOrientationListener {
public:
    /// Binds the canvas of an object to the interface camera, and gives it an initialised scaler.
    static Ref<CanvasScalerOrientationListener> SetUpCanvasScaler(const Component& owner);

    /// Collects the listeners that exist now, and from then on follows the orientation.
    void Initialize();
    void CheckOrientation() { OnOrientationChanged(ScreenExtension::Orientation()); }
    /// For a listener that is made later.
    void AddOrientationSensitivesChild(Ref<IOrientationListener> listener);
    void OnOrientationChanged(Screen::Orientation orientation) override;

private:
    void Teardown() override;

    std::vector<Ref<IOrientationListener>> _cachedOrientationSensitives;
};

}  // namespace UI::OrientationSwitch
