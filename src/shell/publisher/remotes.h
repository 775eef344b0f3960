#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "shell/publisher/remote_game_config.h"

class Fields;

/// The game's door to the publisher's services: remote configuration, advertisements, consent and runtime data.
class Remotes {
public:
    struct RuntimeData {
        void Describe(Fields& fields);

        int timestamp = 0;  ///< Unix seconds.
        std::string country;
    };

    /// Holds the built-in defaults until `RefreshConfig` takes the publisher's values, as each start-up does.
    static const TrelkitGameConfig& Config();
    static void RefreshConfig();
    static bool Initialized();

    /// Drops every listener of the four advertisement events.
    static void InitializeEvents();
    /// Holds interstitials back for this many unscaled seconds, in place of any earlier cool-down.
    static void SetInterstitialCooldown(float seconds);
    static bool InterstitialAvailable(std::string_view placement);
    /// The close action runs exactly once, at once when nothing is shown. Answers whether one is shown.
    static bool ShowInterstitial(std::string_view placement, Action<> onClose = {});
    static bool RewardedAvailable(std::string_view placement);
    static void ShowRewarded(std::string_view placement, Action<> onSuccess, Action<> onFailed = {});
    static void TrackRewardedOffer(std::string_view placement);

    static void TrackRateUs();
    static bool RequireGDPR();
    static void WithdrawConsent();

    /// Asks for the server time and hands over the raw answer. Stopping the routine abandons the request.
    static Routine GetRuntimeData(Action<const std::string&> onSuccess, Action<> onFailed = {});
    /// The same request, started at once and parsed.
    static void RequestRuntimeData(Action<RuntimeData> onSuccess, Action<> onFailed = {});

    static void TrackLevelStarted(int level);
    static void TrackLevelFailed(int level, int score);
    static void TrackLevelCompleted(int level, int score);
    static void TrackStageStarted(int stage);
    static void TrackStageFailed(int stage, int score);
    static void TrackStageCompleted(int stage, int score);
    static void TrackChunkStarted(std::string_view chunkName, int chunkIndex);
    static void TrackChunkFailed(std::string_view chunkName, int chunkIndex);
    static void TrackChunkCompleted(std::string_view chunkName, int chunkIndex);

    /// While false, the rate prompt and the progress reports are skipped.
    static inline bool SendEvents = true;
    /// Also writes those to the log.
    static inline bool DEBUG_EVENTS = false;
    /// The unscaled time at which the interstitial cool-down ends.
    static inline float InterstitialAvailableTime = 0;

    /// Each "called" is followed by exactly one "closed", whether or not anything was shown.
    static SceneEvent<> OnRewardedCalled, OnRewardedClosed, OnInterstitialCalled, OnInterstitialClosed;
};
