/*
 * Passes the game's calls on to the publisher, advertisement, analytics and runtime services, and
 * keeps the state around them: the current configuration, the interstitial cool-down and the
 * advertisement events. Showing an advertisement raises a "called" event and hands the platform a
 * closing action that raises "closed" before it runs the caller's own. Level, stage and chunk
 * reports first pass Admit, which decides whether they are sent.
 */
#include "shell/publisher/remotes.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/scene/engine.h"
#include "platform/publisher/advertisements.h"
#include "platform/publisher/analytics.h"
#include "platform/publisher/publisher.h"
#include "platform/runtime/runtime_endpoint.h"

using Platform::RuntimeAuthorization;
using Platform::RuntimeResponse;

SceneEvent<> Remotes::OnRewardedCalled, Remotes::OnRewardedClosed;
SceneEvent<> Remotes::OnInterstitialCalled, Remotes::OnInterstitialClosed;

namespace {

// This state is static or process-wide and would otherwise carry over into the next run, listeners
// included. SendEvents and DEBUG_EVENTS are left as they are.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] {
    ProcessWide<TrelkitGameConfig>() = {};
    Remotes::InitializeEvents();
    Remotes::InterstitialAvailableTime = 0;
});

// The end itself no longer counts as cool-down, and the initial end time of 0 means that none is
// running.
bool InCooldown() {
    return Time::Unscaled() < Remotes::InterstitialAvailableTime;
}

/// Whether a report is to be sent; one that is gets its debug line.
template <class... Args>
bool Admit(std::string_view logText, const Args&... arguments) {
    // With SendEvents off nothing is logged either, whatever DEBUG_EVENTS says.
    if (Remotes::SendEvents && Remotes::DEBUG_EVENTS) Log::Info(logText, arguments...);
    return Remotes::SendEvents;
}

}  // namespace

void Remotes::RuntimeData::Describe(Fields& fields) {
    fields("timestamp", timestamp);
    fields("country", country);
}

// The reference stays valid across RefreshConfig, which assigns into the same record; whoever
// keeps it sees the new values.
const TrelkitGameConfig& Remotes::Config() {
    return ProcessWide<TrelkitGameConfig>();
}

void Remotes::RefreshConfig() {
    ProcessWide<TrelkitGameConfig>() = TrelkitGameConfig::Fetch();
}

bool Remotes::Initialized() {
    return Platform::Publisher().Initialized();
}

void Remotes::InitializeEvents() {
    // An event added to the class has to join this list, or its listeners will outlive the reset.
    for (SceneEvent<>* event : {&OnRewardedCalled, &OnRewardedClosed, &OnInterstitialCalled, &OnInterstitialClosed}) {
        event->RemoveAll();
    }
}

void Remotes::SetInterstitialCooldown(float seconds) {
    // Replaces the end time instead of adding to it: 30 seconds set at time 50 end at 80, and 10
    // more set at time 60 bring the end forward to 70.
    InterstitialAvailableTime = Time::Unscaled() + seconds;
}

bool Remotes::InterstitialAvailable(std::string_view placement) {
    return !InCooldown() && Platform::Advertisements().InterstitialAvailable(placement);
}

bool Remotes::ShowInterstitial(std::string_view placement, Action<> onClose) {
    OnInterstitialCalled.Raise();
    // Holds its own copy of onClose, since the advertisement may close long after this call has
    // returned.
    const auto close = Action<>::Unowned([onClose] {
        OnInterstitialClosed.Raise();
        onClose();
    });
    // In a cool-down the platform is not asked at all, so the closing action has to be run here to
    // pair the "called" event raised above.
    if (!InCooldown()) return Platform::Advertisements().ShowInterstitial(placement, close);
    close();
    return false;
}

bool Remotes::RewardedAvailable(std::string_view placement) {
    return Platform::Advertisements().RewardedAvailable(placement);
}

void Remotes::ShowRewarded(std::string_view placement, Action<> onSuccess, Action<> onFailed) {
    OnRewardedCalled.Raise();
    // Runs exactly one of the two actions, after the "closed" event: onSuccess when the reward was
    // earned, otherwise onFailed.
    const auto close = [onSuccess, onFailed](bool earned) {
        // A failing listener must not cost the player a reward.
        Guarded("OnRewardedClosed", [] { OnRewardedClosed.Raise(); });
        (earned ? onSuccess : onFailed)();
    };
    Platform::Advertisements().ShowRewarded(placement, Action<bool>::Unowned(close));
}

void Remotes::TrackRewardedOffer(std::string_view placement) {
    Platform::Analytics().TrackRewardedOffer(placement);
}

void Remotes::TrackRateUs() {
    // The prompt is gated like a report, so with SendEvents off the player sees no dialog.
    if (Admit("[Analytics] Rate Us shown")) Platform::Publisher().ShowRateDialog(0);
}

bool Remotes::RequireGDPR() {
    // No answer from the publisher counts as not required, so false can also mean that it is not
    // known yet.
    return Platform::Publisher().ConsentRequired().value_or(false);
}

void Remotes::WithdrawConsent() {
    Platform::Publisher().WithdrawConsent();
}

Routine Remotes::GetRuntimeData(Action<const std::string&> onSuccess, Action<> onFailed) {
    // Shared with the callback, because the routine may be stopped before the answer arrives; the
    // callback then still has a place to write to.
    const auto response = std::make_shared<std::optional<RuntimeResponse>>();
    const auto keep = [response](RuntimeResponse answer) { *response = std::move(answer); };
    Platform::Runtime().Request(RuntimeAuthorization::None, Action<RuntimeResponse>::Unowned(keep));
    while (!*response) co_yield Wait::NextFrame();

    // Only the response's own success is judged here; the body goes out unparsed, so the receiver
    // has to cope with one it can't read.
    if ((*response)->Succeeded()) {
        onSuccess((*response)->body);
    } else {
        onFailed();
    }
}

void Remotes::RequestRuntimeData(Action<RuntimeData> onSuccess, Action<> onFailed) {
    // A successful response whose body can't be parsed counts as a failure too, so onSuccess gets
    // only data that was read. No routine is involved, so the caller has nothing to stop, and the
    // actions must still be fit to run when the answer comes.
    const auto answer = [onSuccess, onFailed](const RuntimeResponse& response) {
        const Parsed<RuntimeData> data = Json::Read<RuntimeData>(response.body);
        if (response.Succeeded() && data) {
            onSuccess(*data);
        } else {
            onFailed();
        }
    };
    Platform::Runtime().Request(RuntimeAuthorization::None, Action<RuntimeResponse>::Unowned(answer));
}

void Remotes::TrackLevelStarted(int level) {
    if (Admit("[Analytics] Level Started ({0})", level)) Platform::Analytics().TrackLevelStarted(level);
}

void Remotes::TrackLevelFailed(int level, int score) {
    if (Admit("[Analytics] Level Failed ({0}, {1})", level, score))
        Platform::Analytics().TrackLevelFailed(level, score);
}

void Remotes::TrackLevelCompleted(int level, int score) {
    if (Admit("[Analytics] Level Completed ({0}, {1})", level, score))
        Platform::Analytics().TrackLevelCompleted(level, score);
}

void Remotes::TrackStageStarted(int stage) {
    if (Admit("[Analytics] Stage Started ({0})", stage)) Platform::Analytics().TrackStageStarted(stage);
}

void Remotes::TrackStageFailed(int stage, int score) {
    if (Admit("[Analytics] Stage Failed ({0}, {1})", stage, score))
        Platform::Analytics().TrackStageFailed(stage, score);
}

void Remotes::TrackStageCompleted(int stage, int score) {
    if (Admit("[Analytics] Stage Completed ({0}, {1})", stage, score))
        Platform::Analytics().TrackStageCompleted(stage, score);
}

void Remotes::TrackChunkStarted(std::string_view chunkName, int chunkIndex) {
    if (Admit("[Analytics] Chunk Started ({0}, {1})", chunkName, chunkIndex))
        Platform::Analytics().TrackChunkStarted(chunkName, chunkIndex);
}

void Remotes::TrackChunkFailed(std::string_view chunkName, int chunkIndex) {
    // The name and index reach only the debug line; unlike TrackChunkStarted, the analytics call
    // takes neither.
    if (Admit("[Analytics] Chunk Failed ({0}, {1})", chunkName, chunkIndex)) Platform::Analytics().TrackChunkFailed();
}

void Remotes::TrackChunkCompleted(std::string_view chunkName, int chunkIndex) {
    // As with a failed chunk, the analytics call itself carries no name or index.
    if (Admit("[Analytics] Chunk Completed ({0}, {1})", chunkName, chunkIndex))
        Platform::Analytics().TrackChunkCompleted();
}
