/*
 * Starts a timed routine at start-up and again whenever an interstitial or rewarded advertisement
 * closes; InterstisialAvailable answers false while that routine runs, and Clear takes back both
 * subscriptions and kills the routine.
 */
#include "shell/publisher/resource_ad_manager.h"

#include "shell/publisher/remotes.h"

void ResourceAdManager::Initialize() {
    _interstisialDelay = static_cast<float>(Remotes::Config().resourceAdDelay);
    Remotes::OnInterstitialClosed.Add(this, &ResourceAdManager::ResetTimer);
    Remotes::OnRewardedClosed.Add(this, &ResourceAdManager::ResetTimer);
    ResetTimer();
}

void ResourceAdManager::ResetTimer() {
    _delayProcess.Run(Delay());
}

void ResourceAdManager::Clear() {
    Remotes::OnInterstitialClosed.RemoveOwner(this);
    Remotes::OnRewardedClosed.RemoveOwner(this);
    _delayProcess.Kill();
}

Routine ResourceAdManager::Delay() {
    co_yield Wait::UnscaledSeconds(_interstisialDelay);
}
