#pragma once

#include <cstdint>
#include <string>

#include "persistence/keyed_list.h"
#include "persistence/save_base.h"

/// The challenge levels and the skips that regrow. "Online" here is the device's own word on its network.
class ChallengeSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"ChallengeSave", "", "ChallengeSaveData", "1.0.0"};
    static constexpr int MAX_SKIPS_AVAILABLE = 2;

    /// One challenge. No operation marks the record.
    struct ChallengeSaveData {
        static constexpr int MAX_PROGRESS = 3;
        static constexpr int MAX_BOOST = 3;
        static constexpr int NOT_DUE = -1;

        std::string key;                      ///< "k"
        int progress = 0;                     ///< "p": runs won or skipped
        int confirmedProgress = 0;            ///< "c": those that the reward screen has shown
        std::int64_t startAvailableTime = 0;  ///< "b": an epoch; 0 for now; negative for a length stored offline
        int rewardBoost = 0;                  ///< "r"
        /// "u": the reward boost of a run won or skipped whose rewards are not paid yet; NOT_DUE for none.
        int dueRewardBoost = NOT_DUE;

        bool Confirmed() const { return progress == confirmedProgress; }
        bool Unlocked() const { return confirmedProgress >= MAX_PROGRESS; }
        bool MaxBoostReached() const { return rewardBoost >= MAX_BOOST; }
        bool RewardsDue() const { return dueRewardBoost != NOT_DUE; }

        void AddProgress();
        /// Whether there was anything to confirm.
        bool ConfirmProgress();
        void SetStartCooldown(int seconds);
        /// Whether the cooldown changed.
        bool CheckStartCooldown();
        /// These two work only where the debug panel is enabled.
        void ResetTimer();
        void Unlock();

        void Describe(Fields& fields);
    };

    ChallengeSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// The challenge being played; it outlives the scene and is not stored.
    static const std::string& CurrentChallengeId() { return _currentChallengeId; }
    static void SetCurrentChallengeData(std::string challengeId) { _currentChallengeId = std::move(challengeId); }

    /// Creates a missing entry without marking. Absent for an empty key.
    Shared<ChallengeSaveData> GetChallenge(const std::string& key);
    void SetCurrentChallenge(int index);
    void Skip();
    /// Gives back the skips whose time has come.
    void CheckSkip();

    /// "i"
    int CurrentChallengeIndex() const { return _currentChallengeIndex; }
    /// "c"
    const auto& Challenges() const { return _challenges; }
    /// "s"
    int SkipsAvailable() const { return _skipsAvailable; }
    /// "t": an epoch; 0 when none regrows; -1 after a skip spent offline
    std::int64_t NextSkipAvailableTime() const { return _nextSkipAvailableTime; }

private:
    void Migrate(std::string_view data) override;

    static inline std::string _currentChallengeId;

    int _currentChallengeIndex = 0;
    KeyedList<ChallengeSaveData, &ChallengeSaveData::key> _challenges;
    int _skipsAvailable = MAX_SKIPS_AVAILABLE;
    std::int64_t _nextSkipAvailableTime = 0;  ///< Server epoch seconds; -1 for a skip spent offline.
};
