#pragma once

#include <string>
#include <vector>

#include "platform/publisher/advertisements.h"

class SceneObject;

namespace Platform {

/// How the local advertisements end.
enum class AdEnding {
    Finish,  ///< Unseen, with the next frame, as if watched to the end.
    Close,   ///< Unseen, with the next frame, as if closed early.
    None,    ///< There are none to show.
    Card,    ///< A card is shown, and the player decides.
};

/// Advertisements without a network behind them. Like real ones they need a connection and come one at a time.
class LocalAdvertisements final : public AdvertisementService, public Tracked {
public:
    void SetEnding(AdEnding ending) { _ending = ending; }
    /// The unscaled time that must pass, after the start and after any advertisement, before an interstitial.
    void SetInterstitialInterval(double seconds) { _interstitialInterval = seconds; }
    /// The placements of the interstitials and rewarded advertisements shown in this run.
    const std::vector<std::string>& Shown() const { return _shown; }
    bool BannerVisible() const { return _bannerVisible; }

    void ShowBanner() override;
    void HideBanner() override;
    bool InterstitialAvailable(std::string_view placement) const override;
    bool ShowInterstitial(std::string_view placement, Action<> onClosed) override;
    bool RewardedAvailable(std::string_view placement) const override;
    void ShowRewarded(std::string_view placement, Action<bool> onClosed) override;
    void EnablePremium() override;
    void DisablePremium() override;

private:
    bool CanShow() const;
    void Show(std::string_view placement, std::string_view card, Action<bool> onClosed);

    AdEnding _ending = AdEnding::Finish;
    double _interstitialInterval = 0;  ///< Seconds of unscaled time.
    double _lastClosedAt = 0;
    bool _showing = false;
    bool _bannerVisible = false;
    Ref<SceneObject> _banner;
    std::vector<std::string> _shown;
};

}  // namespace Platform
