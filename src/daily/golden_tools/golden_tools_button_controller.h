#pragma once

#include "engine/scene/component.h"

class BreadCrumbActivator;
class CustomButton;
class InfoPopup;

namespace UI::Elements {

/// The HUD's golden-tools button: shown once golden tools are unlocked and none are running; it opens the golden-tool
/// popup and carries the dot of the claims that are due.
class GoldenToolsButtonController : public Component {
public:
    /// When the HUD's equipment panel is initialised.
    void Initialize();
    void OnShopManagerInitialized();
    void OnClick();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    void Toggle(bool show);
    void ShowButton() { Toggle(true); }
    void OnGoldenToolsActivated(bool active) { Toggle(!active); }
    void ShowNoInternet();
    void HideNoInternet();
    void StopListening();

    Ref<CustomButton> goldenToolsButton;
    Ref<InfoPopup> infoPopup;
    Ref<SceneObject> noInternet;
    Ref<BreadCrumbActivator> breadcrumbActivator;
};

}  // namespace UI::Elements
