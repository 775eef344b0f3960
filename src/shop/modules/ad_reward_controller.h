#pragma once

#include "shop/core/shop_module_controller.h"

class AdRewardData;

namespace Shop::Modules {

/// Three small rewards, one claimed at a time for an advertisement or a ticket with a delay between claims; every
/// fifth claim also pays the main prize, which is drawn again after a long period.
class AdRewardShopModuleController : public ShopModuleController {
public:
    static constexpr int RewardCountNeeded = 5;

    using ShopModuleController::ShopModuleController;

    void Start() override;
    bool AppearBreadCrumbNeeded() const override { return false; }
    void OnUpdate() override;

    /// One claim of a small offer: its reward, the count towards the main prize, the reshuffle and the delay.
    void ClaimReward(const AdRewardData& offer);
    void Refresh();
    bool AdClaimAvailable() const;
    bool ShouldGenerateMainReward() const;
    void GenerateMainReward();
    void GenerateSmallRewards();
    /// Pays the held main prize, if any, and restarts the count.
    void ReceiveMainReward();
    Asset<AdRewardData> GetMainOffer() const;

    /// The small offer that a saved id names among `AdRewardOffers`; none for an unknown id.
    Asset<AdRewardData> SmallOffer(int id) const;
    const std::vector<Asset<AdRewardData>>& AdRewardOffers() const { return _adRewardOffers; }
    const Asset<AdRewardData>& AdRewardMainOffer() const { return _adRewardMainOffer; }
    bool ClaimButtonAvailable() const { return _claimButtonAvailable; }
    /// Seconds to the next draw of the main prize.
    std::int64_t AdRewardSecondsLeft() const { return _adRewardSecondsLeft; }
    /// Seconds left of the claim delay; kept up to date only while no claim is available.
    std::int64_t AdSecondsLeft() const { return _adSecondsLeft; }

protected:
    Offers GetOffersByType() const override;

private:
    void RefreshTime();
    void RefreshAdDelayTimer();
    std::vector<Asset<AdRewardData>> MainOffers() const;
    Asset<AdRewardData> MainOfferById(int id) const;

    std::string _breadCrumbLeaf;
    std::vector<Asset<AdRewardData>> _adRewardOffers;
    Asset<AdRewardData> _adRewardMainOffer;
    bool _claimButtonAvailable = false;
    std::int64_t _adRewardSecondsLeft = 0;
    std::int64_t _adSecondsLeft = 0;
};

}  // namespace Shop::Modules
