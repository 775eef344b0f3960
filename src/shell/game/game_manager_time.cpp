/*
 * Keeps the server time by asking for runtime data about once a second and reading the time stamp
 * in the answer. The first stamp of a connection is paired with the unscaled seconds of that
 * moment, and CurrentServerTime runs on from this pair. A failure while the network is unreachable
 * keeps the last running time and clears the stamps, which the functions below read as offline.
 */
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "foundation/clock/satellite.h"
#include "foundation/utilities/developer_hook.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/runtime/runtime_endpoint.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/publisher/remotes.h"

namespace {

/// The answer begins `{"timestamp":` and goes on with ten digits.
std::optional<std::int64_t> ParseTimeStamp(std::string_view answer) {
    constexpr std::size_t START = 13;
    constexpr std::size_t DIGITS = 10;
    // The prefix is 13 characters long, so anything under 23 cannot hold a whole stamp and is
    // refused before it is cut.
    return answer.size() < START + DIGITS ? std::nullopt : ParseLong(answer.substr(START, DIGITS));
}

int WholeUnscaledSeconds() {
    return static_cast<int>(Time::Unscaled());
}

double Hours(std::int64_t epoch) {
    return TimeSpan::FromSeconds(static_cast<double>(epoch)).TotalHours();
}

}  // namespace

void GameManager::UpdateConnection() {
    // Unscaled time keeps the checks going whatever the time scale; the interval counts from the
    // request, not from its answer.
    if (Time::Unscaled() < _connectionCheckTime) return;
    _connectionCheckTime = Time::Unscaled() + CONNECTION_CHECK_INTERVAL;
    _runtimeDataLoadProcess.Run(
        Remotes::GetRuntimeData({this, &GameManager::OnRuntimeAnswer}, {this, &GameManager::OnRuntimeFailure}));
}

bool GameManager::LoadRuntimeData(const std::string& runtimeDataRaw) {
    if (runtimeDataRaw.empty()) return false;
    const std::optional<std::int64_t> stamp = ParseTimeStamp(runtimeDataRaw);
    if (!stamp) {
        Log::Error("Can't parse runtime data time stamp");
        return false;
    }

    // The local clock replaces the stamp only after an answer has been parsed, so it too needs a
    // connection.
    _serverEpochTime = DeveloperHook::Tools().ShouldUseLocalTime() ? DateTime::UtcNow().ToUnixSeconds() : *stamp;
    if (_serverEpochTimeOnLoad == 0) {
        // These two mean something only as a pair.
        _serverEpochTimeOnLoad = _serverEpochTime;
        _secondsOnEpochLoad = WholeUnscaledSeconds();
    }
    EventManager::Events.OnConnectionUpdated.Raise();
    return true;
}

void GameManager::OnRuntimeAnswer(const std::string& runtimeDataRaw) {
    // Parsing comes first in the condition, so the stamp is refreshed by each good answer, also
    // when already online.
    if (!LoadRuntimeData(runtimeDataRaw) || _internetIsOn || !Platform::Runtime().Reachable()) return;
    _internetIsOn = true;
    EventManager::Events.OnInternetAvailable.Raise();
    OnConnectivityChanged.Raise();
}

void GameManager::OnRuntimeFailure() {
    // A failed request alone is no drop while the platform still reports the network reachable.
    if (!_internetIsOn || Platform::Runtime().Reachable()) return;
    _internetIsOn = false;
    // Must precede the clearing below, or the time would be counted from 0.
    _serverTimeAtDrop = CurrentServerTime();
    _serverEpochTime = 0;
    _serverEpochTimeOnLoad = 0;
    EventManager::Events.OnInternetUnavailable.Raise();
    OnConnectivityChanged.Raise();
}

std::int64_t GameManager::CurrentServerTime() const {
    // With a first stamp of 1700000000 taken at second 12, second 72 gives 1700000060.
    return _serverEpochTimeOnLoad + (WholeUnscaledSeconds() - _secondsOnEpochLoad);
}

std::int64_t GameManager::TicksTillMidnightFromEpoch(std::int64_t epoch) const {
    // An epoch of 1700000000 falls at 22:13:20 UTC, so its midnight is 6400 seconds later.
    const DateTime midnight = DateTime::FromUnixSeconds(epoch).Date().AddDays(1);
    return (midnight - DateTime::FromUnixSeconds(_serverEpochTime)).Ticks();
}

int GameManager::GetDailyRewards() const {
    if (_serverEpochTime <= 0) return 0;
    const GameSave& game = *SaveManager::I->Game();
    if (!game.DailyRewardActivated()) return 1;
    // The hours of an epoch are too large for single precision, which would round a day due a minute or two early.
    const auto hours = static_cast<float>(Hours(_serverEpochTime) - Hours(game.DailyRewardEpochTime()));
    // Drops the part day: 47 hours give 1, 48 give 2.
    return static_cast<int>(hours / 24);
}

bool ServerTimeKnown() {
    return GameManager::I && GameManager::I->ServerEpochTime() > 0;
}

std::int64_t LastKnownServerTime() {
    if (!GameManager::I) return 0;
    if (ServerTimeKnown()) return GameManager::I->CurrentServerTime();
    if (const std::int64_t atDrop = GameManager::I->ServerTimeAtDrop(); atDrop > 0) return atDrop;
    const std::int64_t lastSync = GameManager::I->satellite ? GameManager::I->satellite->Time().ToUnixSeconds() : 0;
    return lastSync > 0 ? lastSync : 0;
}
