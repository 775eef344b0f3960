/*
 * Merges the opening and closing of rewarded and interstitial advertisements into one pair of
 * events, the second with the measured length.
 */
#include "foundation/clock/adjusters/ad_stop_watch.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "shell/publisher/remotes.h"

namespace TimerAdjuster {

void ADStopWatch::Initialize() {
    Remotes::OnRewardedCalled.Add(this, &ADStopWatch::HandleAdStart);
    Remotes::OnInterstitialCalled.Add(this, &ADStopWatch::HandleAdStart);
    Remotes::OnRewardedClosed.Add(this, &ADStopWatch::HandleAdEnd);
    Remotes::OnInterstitialClosed.Add(this, &ADStopWatch::HandleAdEnd);
}

void ADStopWatch::Teardown() {
    Remotes::OnRewardedCalled.RemoveOwner(this);
    Remotes::OnInterstitialCalled.RemoveOwner(this);
    Remotes::OnRewardedClosed.RemoveOwner(this);
    Remotes::OnInterstitialClosed.RemoveOwner(this);
}

void ADStopWatch::HandleAdStart() {
    // Real time is used because it keeps running while game time is paused or scaled.
    _time = Time::Real();
    OnAdStarted.Raise();
}

void ADStopWatch::HandleAdEnd() {
    // Rounds to the nearest second: 12.4 seconds are reported as 12, and 12.6 as 13.
    OnAdEnded.Raise(Math::RoundToInt(Time::Real() - _time));
}

}  // namespace TimerAdjuster
