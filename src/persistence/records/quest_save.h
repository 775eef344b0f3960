#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/records/home_prize_save.h"
#include "progression/quests/quest_type.h"

/// The three rotating quests and their grand-prize chest. Setters only store.
class QuestSave : public HomePrizeSave {
public:
    static constexpr SaveFormat FORMAT{"QuestSave", "", "QuestSaveData", "5.0.0"};
    static constexpr int SLOT_COUNT = 3;

    NESTED_ENUM(QuestStatus, NotStarted = -1, InProgress, Completed, Claimed);

    /// One quest slot; an empty one has no name. No operation marks the record.
    struct QuestProgress {
        std::string name;                            ///< "n"
        Qivra::Data::Quests::QuestType questType{};  ///< "q"
        QuestStatus status{};                        ///< "s"
        int difficulty = 0;                          ///< "d"
        bool showProgressBar = false;                ///< "t"
        int progress = 0;                            ///< "p"

        QuestProgress() = default;
        QuestProgress(std::string key, Qivra::Data::Quests::QuestType type, int questDifficulty);

        void AddProgress(int amount);
        void ToggleProgressBar() { showProgressBar = !showProgressBar; }
        void Describe(Fields& fields);
    };

    QuestSave();

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// "e"
    std::int64_t QuestsGeneratedEpochTime() const { return _questsGeneratedEpochTime; }
    void SetQuestsGeneratedEpochTime(std::int64_t value) { _questsGeneratedEpochTime = value; }
    /// "r"
    int UsedRerollCount() const { return _usedRerollCount; }
    void SetUsedRerollCount(int value) { _usedRerollCount = value; }
    /// "q": every slot is present
    std::vector<Shared<QuestProgress>>& CurrentQuests() { return _currentQuests; }
    /// "ge"
    std::int64_t GrandPrizeClaimedEpoch() const { return _grandPrizeClaimedEpoch; }
    void SetGrandPrizeClaimedEpoch(std::int64_t value) { _grandPrizeClaimedEpoch = value; }
    /// "gp"
    int GrandPrizePoints() const { return _grandPrizePoints; }
    void SetGrandPrizePoints(int value) { _grandPrizePoints = value; }
    /// "i"
    int GrandRewardIndex() const { return _grandRewardIndex; }
    void SetGrandRewardIndex(int value) { _grandRewardIndex = value; }

private:
    void Migrate(std::string_view data) override;
    void FillSlots();

    std::int64_t _questsGeneratedEpochTime = -1;  ///< Server epoch seconds; -1 for none yet.
    int _usedRerollCount = 0;
    std::vector<Shared<QuestProgress>> _currentQuests;
    std::int64_t _grandPrizeClaimedEpoch = 0;  ///< Server epoch seconds; 0 for none.
    int _grandPrizePoints = 0;
    int _grandRewardIndex = 0;  ///< Of the grand prize's reward pool; -1 for the tutorial's pool.
};
