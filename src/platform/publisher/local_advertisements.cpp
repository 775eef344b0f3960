/*
 * Plays out advertisements locally: by card, by an unseen ending, or not at all, as the chosen
 * AdEnding says. Interstitials and rewarded ones both pass through Show, which allows one at a
 * time and records when it closed; that time also holds back the next interstitial. The premium
 * state lives in the preferences and is read anew on each request.
 */
#include "platform/publisher/local_advertisements.h"

#include "engine/assets/assets.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "platform/device/preferences.h"
#include "platform/publisher/publisher_preferences.h"
#include "platform/publisher/service_card.h"
#include "platform/runtime/runtime_endpoint.h"

namespace Platform {

namespace {

bool IsPremium() {
    return Preferences().HasKey(PublisherPreferences::PREMIUM);
}

}  // namespace

void LocalAdvertisements::ShowBanner() {
    if (IsPremium()) return;
    _bannerVisible = true;
    // The banner counts as visible from here on, even when no object is made for it. Asking again
    // while one exists does not create a second.
    if (_banner || _ending != AdEnding::Card) return;
    _banner = Instantiate(Assets::GetTemplate("platform/banner"));
    _banner->KeepAcrossScenes();
}

void LocalAdvertisements::HideBanner() {
    _bannerVisible = false;
    Destroy(std::exchange(_banner, nullptr));
}

bool LocalAdvertisements::InterstitialAvailable(std::string_view placement) const {
    // With an interval of 30 and the last advertisement, rewarded ones included, closed at 100,
    // interstitials are available again from 130 on. The placement plays no part.
    return CanShow() && !IsPremium() && Time::Real() >= _lastClosedAt + _interstitialInterval;
}

bool LocalAdvertisements::ShowInterstitial(std::string_view placement, Action<> onClosed) {
    if (!InterstitialAvailable(placement)) {
        // Here the action has already run when the call returns false; after a true it is still to
        // come.
        onClosed();
        return false;
    }
    // An interstitial's close action takes no argument, so whether it was finished is dropped.
    Show(placement, "platform/interstitial_card", Action<bool>::Unowned([onClosed] { onClosed(); }));
    return true;
}

bool LocalAdvertisements::RewardedAvailable(std::string_view placement) const {
    return CanShow();
}

void LocalAdvertisements::ShowRewarded(std::string_view placement, Action<bool> onClosed) {
    if (RewardedAvailable(placement)) {
        Show(placement, "platform/rewarded_card", std::move(onClosed));
    } else {
        onClosed(false);
    }
}

void LocalAdvertisements::EnablePremium() {
    Preferences().SetInt(PublisherPreferences::PREMIUM, 1);
    HideBanner();
}

void LocalAdvertisements::DisablePremium() {
    // The banner does not come back by itself; ShowBanner must be called again.
    Preferences().DeleteKey(PublisherPreferences::PREMIUM);
}

bool LocalAdvertisements::CanShow() const {
    return _ending != AdEnding::None && !_showing && Runtime().Reachable();
}

void LocalAdvertisements::Show(std::string_view placement, std::string_view card, Action<bool> onClosed) {
    // The state is brought up to date before the caller's action runs, so that action can already
    // ask for another advertisement.
    const Action<bool> close{this, [this, onClosed](bool finished) {
                                 _showing = false;
                                 _lastClosedAt = Time::Real();
                                 onClosed(finished);
                             }};
    _showing = true;
    _shown.emplace_back(placement);
    if (_ending == AdEnding::Card) {
        ServiceCard::Show(card, close);
    } else {
        // Posted instead of called, so the close action does not run inside the caller's own call.
        // The ending is read now, so a later SetEnding leaves this advertisement unchanged.
        MainThread::Post({this, [close, finished = _ending == AdEnding::Finish] { close(finished); }});
    }
}

}  // namespace Platform
