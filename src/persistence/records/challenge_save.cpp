/*
 * Keeps the progress and cooldowns of challenges and regrows spent skips, all measured in server
 * time. Since that time is used only while online, a wait begun offline is stored as a negative
 * value and turned into an epoch by a later online check. Initialize runs both checks after
 * loading, once the key cache has been rebuilt. Methods of a single challenge leave saving to
 * their caller, while those of the skips and the index save themselves.
 */
#include "persistence/records/challenge_save.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "persistence/save_version.h"
#include "persistence/stored_values.h"
#include "platform/runtime/runtime_endpoint.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace {

constexpr int SPENT_OFFLINE = -1;

bool Online() {
    return Platform::Runtime().Reachable();
}
std::int64_t Now() {
    return GameManager::I->ServerEpochTime();
}
bool DebugPanelEnabled() {
    return Remotes::Config().debugPanelEnabled == 1;
}

}  // namespace

void ChallengeSave::ChallengeSaveData::Describe(Fields& fields) {
    fields("k", key);
    fields("p", progress).AtLeast(0);
    fields("c", confirmedProgress).AtLeast(0);
    fields("b", startAvailableTime);
    fields("r", rewardBoost).AtLeast(0);
    fields("u", dueRewardBoost).Within(NOT_DUE, MAX_BOOST);
}

void ChallengeSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("i", _currentChallengeIndex).AtLeast(0);
    fields("c", _challenges.Stored());
    fields("s", _skipsAvailable).Within(0, MAX_SKIPS_AVAILABLE);
    fields("t", _nextSkipAvailableTime);
}

void ChallengeSave::ChallengeSaveData::AddProgress() {
    Increase(progress);
}

bool ChallengeSave::ChallengeSaveData::ConfirmProgress() {
    return std::exchange(confirmedProgress, progress) != progress;
}

// Online, 60 seconds at time 1000 is stored as 1060; offline it is stored as -60, which
// CheckStartCooldown resolves later.
void ChallengeSave::ChallengeSaveData::SetStartCooldown(int seconds) {
    startAvailableTime = Online() ? Now() + seconds : -std::int64_t{seconds};
}

bool ChallengeSave::ChallengeSaveData::CheckStartCooldown() {
    if (startAvailableTime == 0 || !Online() || startAvailableTime > Now()) return false;
    // Subtracting a negative length adds it: -60 at time 1000 becomes 1060, so the wait starts
    // now. A positive epoch that gets this far has passed and becomes 0.
    startAvailableTime = startAvailableTime < 0 ? Now() - startAvailableTime : 0;
    return true;
}

void ChallengeSave::ChallengeSaveData::ResetTimer() {
    if (DebugPanelEnabled()) startAvailableTime = 0;
}

void ChallengeSave::ChallengeSaveData::Unlock() {
    if (DebugPanelEnabled()) progress = confirmedProgress = MAX_PROGRESS;
}

void ChallengeSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    _challenges.RebuildCache();
    for (const auto& challenge : _challenges) challenge->CheckStartCooldown();
    CheckSkip();
}

// There are no steps, but a malformed version still makes the file unreadable.
void ChallengeSave::Migrate(std::string_view) {
    if (!SavedVersion().value_or("").empty()) GetVersionNumbers(*SavedVersion());
}

// An unknown key gets a new entry, so asking for a challenge can grow the stored list.
Shared<ChallengeSave::ChallengeSaveData> ChallengeSave::GetChallenge(const std::string& key) {
    if (!key.empty()) return _challenges.FindOrAdd(key);
    Log::Error("Invalid challenge key: " + key);
    return {};
}

void ChallengeSave::SetCurrentChallenge(int index) {
    _currentChallengeIndex = index;
    Save(true);
}

void ChallengeSave::Skip() {
    if (_skipsAvailable < 1) return;
    --_skipsAvailable;
    // A timer that is already running is left alone, so a second skip does not push back the
    // return of the first.
    if (_nextSkipAvailableTime == 0)
        _nextSkipAvailableTime = Online() ? Now() + Remotes::Config().challengeSkipCooldown : SPENT_OFFLINE;
    Save(true);
}

void ChallengeSave::CheckSkip() {
    if (_nextSkipAvailableTime == 0 || _skipsAvailable >= MAX_SKIPS_AVAILABLE || !Online()) return;
    const int cooldown = Remotes::Config().challengeSkipCooldown;
    // The offline marker is negative and would pass the test below as long expired, so it must
    // become a full cooldown first.
    if (_nextSkipAvailableTime == SPENT_OFFLINE) {
        _nextSkipAvailableTime = Now() + cooldown;
        return;
    }
    if (_nextSkipAvailableTime > Now()) return;

    // Counts every cooldown that has passed, plus the one that ended at the stored time. With a
    // cooldown of 100, a stored time of 1000 and no skips left, time 1050 gives 0 + 1 = 1 skip and
    // a next time of 1100; time 1100 gives 2, which fills the stock and stops the timer. A
    // cooldown of 0 or less avoids the division and fills it at once.
    const std::int64_t regrown = cooldown > 0 ? (Now() - _nextSkipAvailableTime) / cooldown + 1 : 0;
    if (cooldown <= 0 || _skipsAvailable + regrown >= MAX_SKIPS_AVAILABLE) {
        _skipsAvailable = MAX_SKIPS_AVAILABLE;
        _nextSkipAvailableTime = 0;
    } else {
        Increase(_skipsAvailable, regrown);
        _nextSkipAvailableTime += regrown * cooldown;
    }
    Save(true);
}
