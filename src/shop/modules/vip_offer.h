#pragma once

#include "foundation/animation/orientation.h"
#include "purchases/offers/vip_data.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Shop::Modules {

/// The VIP subscription advertised in the shop.
class VIPOfferShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void Purchased() { _noAdsPurchased = true; }
    /// Whole days until the subscription ends, by the server time at connection; 1 on its last day, 0 without VIP.
    int GetDaysLeft() const;

    bool NoAdsPurchased() const { return _noAdsPurchased; }
    const std::vector<VipData>& GetVipData() const { return _vipData; }

private:
    bool _noAdsPurchased = false;
    std::vector<VipData> _vipData;
};

}  // namespace Shop::Modules

/// The shop's VIP offer (module `VIP`): the benefits, a model, and the buy or extend content by the VIP state. After
/// a purchase made in the shop it shows the no-ads and VIP-outfit rewards once each.
class VIPOfferShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override {}
    void Close() override;

    void BuyButton();
    /// The VIP offer popup at once over the shop, which holds back the popups that wait in the queue.
    static void OpenPopUp();
    /// After a purchase through the VIP offer popup while the shop is open.
    void RunRewardSequence();

    void Describe(Fields& fields) override;

private:
    void SetLabels();
    void SetupPreview();
    void EnableDiscountObjects();
    bool DiscountByTypeEnabled(const VipData& vipData) const;
    void RefreshDaysLeftLabel();
    void ShowContentByState();
    /// Goes on after the shop closes, on the interface's routines.
    static Routine RewardSequence(Shared<Shop::Modules::VIPOfferShopModuleController> controller, Asset<ShopData> shop,
                                  bool showSkin);
    Shared<Shop::Modules::VIPOfferShopModuleController> Controller() const;

    std::vector<Ref<SceneObject>> buyLimitedDiscountObjects, extendLimitedDiscountObjects;
    Ref<SceneObject> buyContent, extendContent;
    AssetReference animatedCharacter;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview, templatePreviewExtends;
    Orientation previewOrientation{{0, -2.75f, 0}, {0, 0, 0}, {0.01f, 0.01f, 0.01f}};
    Ref<Text> refineriesDescription, goldenToolsDescription, refineriesExtendDescription, daysLeftLabel;
    Ref<Text> ticketLabel, puffinTreeLabel, gradientCrystalLabel, firefliesLabel, plankLabel, steelLabel, tokenLabel;

    bool _skinActivated = false;
    bool _viewInitialized = false;
};
