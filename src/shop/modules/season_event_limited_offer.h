#pragma once

#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

namespace Shop::Modules {

/// The shop's slot for the season event's limited pass offer, which the event sells through its own popup.
class SeasonEventLimitedOfferModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    bool AppearBreadCrumbNeeded() const override { return false; }
};

}  // namespace Shop::Modules

namespace UI::Screens::ShopScreen::Modules {

/// The season event's limited pass offer (module `SeasonEventLimitedOffer`). The shop never shows it: the event's
/// popup and HUD button sell the pass.
class SeasonEventLimitedOfferModule : public ShopModule {
public:
    void Initialize() override;
    void Refresh() override { DisableModule(); }
    void OpenButton();

    void Describe(Fields& fields) override;
};

}  // namespace UI::Screens::ShopScreen::Modules
