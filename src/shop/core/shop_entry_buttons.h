#pragma once

#include "engine/core/enum.h"
#include "ui/widgets/interactive_button.h"

class Image;
class InfoPopup;
class Sprite;

namespace UI::Elements {

ENUM(ShopInteractiveVariationType, None, NoInternet, VipResources, GoldenTools, DailyResources, DefaultChest);

/// One look of the HUD shop button.
class ShopInteractiveButtonVariation : public InteractiveButtonVariation {
public:
    ShopInteractiveVariationType Type() const { return type; }
    void Describe(Fields& fields) override;

private:
    ShopInteractiveVariationType type = ShopInteractiveVariationType::None;
};

/// The HUD's shop button. It shows the first look, in the order of `variations`, whose reason holds.
class ShopInteractiveButton : public InteractiveButton {
public:
    void Initialize() override;
    void OpenShop();
    void ActivateVariationByPriority();
    static bool VariationTypeAvailable(ShopInteractiveVariationType type);
    void EnableSpecialDiscountObjects();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    Ref<InfoPopup> noInternetPopup;
    std::vector<Ref<SceneObject>> specialDiscountObjects;
};

}  // namespace UI::Elements

/// A plain shop button; offline it explains itself.
class ShopButtonClick : public Component {
public:
    void OnClicked();
    void Describe(Fields& fields) override;

private:
    Ref<InfoPopup> infoPopup;
};

/// Greys a shop button out while offline.
class ShopButtonDisabler : public Component {
public:
    void SetStatus();
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void Teardown() override;

    Ref<SceneObject> noConnectionIcon;
    Ref<Image> backgroundImage, chestImage;
    Asset<Sprite> enabledBG, disabledBG, enabledIcon, disabledIcon;
};

/// Unlocks the HUD shop button, once in the life of a save.
class CanShowShopTrigger : public Component {
public:
    void CanShowShop();
    void Describe(Fields& fields) override;
};

/// Opens the shop screen at once.
class ShopCaller : public Component {
public:
    void OpenShopScreen();
    void Describe(Fields& fields) override;
};

/// Whether a golden-tools claim (daily or VIP) waits while the daily bonus has its resource.
bool DailyGoldenToolsAvailable();
/// Whether the combined daily bonus is due while it has its resource.
bool DailyResourcesAvailable();
/// Whether the VIP gift of the UTC day is due: online, the server time known, VIP active and not claimed today.
bool DailyVipResourcesAvailable();
