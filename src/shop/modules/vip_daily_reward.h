#pragma once

#include "foundation/processes/process_handle.h"
#include "purchases/offers/vip_data.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;
class DailyResourceRewardsShopModuleItem;

namespace Shop::Modules {

/// The VIP gift: a fixed set of tickets, tokens and resources once per UTC day while VIP lasts.
class VipDailyRewardShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void OnUpdate() override;
    void TrySetBreadcrumbs() override;

    /// Once true it stays so until the claim.
    bool DailyVipBonusAvailable();
    void ClaimRewards();

    bool RewardAvailable() const { return _rewardAvailable; }
    /// While the gift waits: seconds until the next UTC midnight.
    std::int64_t SecondsPassed() const { return _secondsPassed; }
    const VipData& CurrentVipData() const { return _currentVipData; }

private:
    std::string _breadCrumbLeaf;
    VipData _currentVipData;
    std::int64_t _secondsPassed = 0;
    bool _rewardAvailable = false;
};

}  // namespace Shop::Modules

/// The shop's VIP gift (module `VipDailyReward`); hidden without VIP.
class VipDailyRewardShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;

    void GetReward();
    void OpenVipOffer();

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void SetupButtons();
    Routine TimeLeft();
    void ClaimResources();
    void GibsDrop();
    Shared<Shop::Modules::VipDailyRewardShopModuleController> Controller() const;

    std::vector<Ref<DailyResourceRewardsShopModuleItem>> rewards;
    Ref<SceneObject> claimButton, vipButton, notAvailableButton;
    Ref<Text> claimText, vipBuyText, notAvailableText, tokensRewardText, ticketsRewardText;
    Ref<BreadCrumbActivator> breadCrumbActivator;

    ProcessHandle _timerProcess{"VipDailyRewardShopModule/Timer"};
    std::string _noInternetString;
};
