#pragma once

#include "shell/config/resource_info.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class BreadCrumbActivator;

namespace Shop::Modules {

/// The daily bonus of the offline-return feature, claimed here once per cool-down, plainly or doubled for a ticket or
/// an advertisement.
class DailyRewardShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;
    void OnUpdate() override;
    void TrySetBreadcrumbs() override;

    /// Whether a set exists, the game is online and the cool-down is over; offline it leaves the state as it was.
    bool DailyBonusAvailable();
    void GetReward(bool adWatched);

    int SecondsLeft() const { return _secondsLeft; }

private:
    std::string _breadCrumbLeaf;
    int _secondsPassed = 0;
    int _secondsLeft = 0;
    bool _rewardAvailable = false;
};

}  // namespace Shop::Modules

/// A card of one resource of a daily reward, flying its amount to the header counter when claimed.
class DailyResourceRewardsShopModuleItem : public Component {
public:
    void Setup(const ResourceInfo* resourceInfo);
    void EnableCard();
    void DisableCard();
    void ResourceFly(bool adWatched);

    bool IsActive() const { return _isActive; }
    ResourceType Type() const { return _type; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> resourceLabel;
    Ref<Image> resourceImage;
    Ref<SceneObject> activeCard;

    bool _adWatched = false;
    bool _isActive = false;
    ResourceType _type = ResourceType::None;
    int _amount = 0;
};

/// The shop's daily bonus (module `DailyBonus`).
class DailyRewardShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void OnUpdate() override;
    void Refresh() override { MarkEnabled(); }

    void GetReward();
    void GetAdReward();
    /// "1:02:05": hours without a leading zero.
    static std::string ConvertTime(int seconds);

    void Describe(Fields& fields) override;

private:
    void SetupButtons();
    void ClaimResources(bool adWatched);
    Shared<Shop::Modules::DailyRewardShopModuleController> Controller() const;

    std::vector<Ref<DailyResourceRewardsShopModuleItem>> rewards;
    Ref<Image> claimButton, adButton;
    Asset<Sprite> unavailableButtonImage, availableClaimButton, availableAdButton, availableTicketButton;
    Ref<Text> claimText, adText, resourceText, timerText;
    Ref<SceneObject> resourceBackground, timerHover;
    Ref<BreadCrumbActivator> breadCrumbActivator;

    bool _ticketsAvailable = false;
    bool _onCooldown = false;
};
