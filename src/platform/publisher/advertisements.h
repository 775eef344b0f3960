#pragma once

#include <string_view>

#include "engine/core/action.h"

namespace Platform {

/// Banner, interstitial and rewarded advertisements, asked for by placement name.
///
/// Every close action runs exactly once: after the advertisement has closed, or at once when none could be shown.
class AdvertisementService {
public:
    virtual ~AdvertisementService() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool InterstitialAvailable(std::string_view placement) const = 0;
    /// Answers whether one is shown.
    virtual bool ShowInterstitial(std::string_view placement, Action<> onClosed) = 0;

    virtual bool RewardedAvailable(std::string_view placement) const = 0;
    /// The close action learns whether the reward was earned.
    virtual void ShowRewarded(std::string_view placement, Action<bool> onClosed) = 0;

    /// Switches banners and interstitials off for a paying player, also in later runs. Rewarded ones stay.
    virtual void EnablePremium() = 0;
    /// Ends the premium state, for the developer's tools.
    virtual void DisablePremium() = 0;
};

AdvertisementService& Advertisements();

}  // namespace Platform
