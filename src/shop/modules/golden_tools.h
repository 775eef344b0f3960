#pragma once

#include "engine/math/color.h"
#include "foundation/animation/orientation.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"
#include "shop/modules/reward_claim_type_selector.h"

class BreadCrumbActivator;
class CountdownLabel;
class CustomButton;
class ParticleSystem;
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Shop::Modules {

/// Golden tools claimed in the shop; the claims themselves are the golden tools controller's.
class GoldenToolsShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    bool AppearBreadCrumbNeeded() const override { return false; }

protected:
    Offers GetOffersByType() const override { return {}; }
};

}  // namespace Shop::Modules

class GoldenToolsShopModule;

namespace UI::Screens::ShopScreen::Elements {

/// The free claim of golden tools: the daily one, or the VIP one while VIP lasts, or the countdown to it.
class GoldenToolsShopModuleFreeButton : public Component {
public:
    void Refresh();
    /// "1:02:05": hours without a leading zero.
    static std::string GetTime(int seconds);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Show(const Ref<CustomButton>& shown);

    Ref<CustomButton> dailyButton, vipButton, timerButton;
    Ref<Text> timerButtonText;
    Ref<CountdownLabel> timerCountdown;  ///< On `timerButtonText`.
};

/// The priced claim: for an advertisement, or for tickets where the remote configuration allows them.
class GoldenToolsShopModulePricedButton : public Component {
public:
    void Initialize();
    void Refresh();
    void OnRewardClaimTypeSet(RewardClaimType type) { Refresh(); }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void Show(const Ref<CustomButton>& shown);

    Ref<CustomButton> ticketButton, adButton, timerButton;
    Ref<Text> ticketButtonText, adButtonText, timerButtonText;
    Ref<CountdownLabel> timerCountdown;  ///< On `timerButtonText`.
    Ref<RewardClaimTypeSelector> rewardClaimTypeSelector;

    bool _listening = false;
};

}  // namespace UI::Screens::ShopScreen::Elements

/// The shop's golden tools (module `GoldenTools`): their state and time left beside a golden hero, with the free and
/// the priced claim and four dots that mirror which claims are open.
class GoldenToolsShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void OnUpdate() override { UpdateTimeLeftText(); }
    void Refresh() override;

    void DailyButton();
    void VIPButton();
    void AdButton();
    void TicketButton();

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void OnGoldenToolsActivated(bool) { Refresh(); }
    void RefreshActiveStateGraphics();
    void UpdateTimeLeftText();
    void Claimed();

    Ref<UI::Screens::ShopScreen::Elements::GoldenToolsShopModuleFreeButton> freeButton;
    Ref<UI::Screens::ShopScreen::Elements::GoldenToolsShopModulePricedButton> pricedButton;
    Color notActiveColor, activeColor;
    Ref<SceneObject> emptyToolsObject, goldenToolsGlow;
    Ref<Text> descriptionLabel, toolsCurrentTimeLabel, activeLabel;
    Ref<ParticleSystem> toolsActivatedParticle;
    AssetReference animatedCharacter;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    Orientation previewOrientation{{0, -2.75f, 0}, {0, 0, 0}, {0.01f, 0.01f, 0.01f}};
    Ref<BreadCrumbActivator> vipBreadCrumbActivator, freeBreadCrumbActivator, adButtonBreadCrumbActivator,
        claimTypeSelectorAdBreadCrumbActivator;

    std::string _descriptionNonActive, _descriptionActive;
};
