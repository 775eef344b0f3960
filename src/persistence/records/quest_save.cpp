/*
 * Stores the rotating quests, their rerolls and the state of the grand prize, and keeps the quest
 * list at three slots or more. FillSlots runs on construction and again after loading, so users of
 * the list can rely on each slot holding an object, if only an unnamed one.
 */
#include "persistence/records/quest_save.h"

#include "engine/data/fields.h"
#include "persistence/stored_values.h"

void QuestSave::QuestProgress::Describe(Fields& fields) {
    fields("n", name);
    fields("q", questType);
    fields("s", status);
    fields("d", difficulty).AtLeast(0);
    fields("t", showProgressBar);
    fields("p", progress).AtLeast(0);
}

void QuestSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("e", _questsGeneratedEpochTime);
    fields("r", _usedRerollCount).AtLeast(0);
    fields("q", _currentQuests);
    fields("ge", _grandPrizeClaimedEpoch);
    fields("gp", _grandPrizePoints).AtLeast(0);
    // The floor is -1 rather than 0, since -1 selects the tutorial's reward pool.
    fields("i", _grandRewardIndex).AtLeast(-1);
    fields("hp", _unlockedHomePrizes.Stored());
}

QuestSave::QuestProgress::QuestProgress(std::string key, Qivra::Data::Quests::QuestType type, int questDifficulty)
    : name(std::move(key)),
      questType(type),
      status(QuestStatus::NotStarted),
      difficulty(questDifficulty),
      showProgressBar(true) {}

// Only the number moves; the status stays as it was, even when the quest's goal is reached.
void QuestSave::QuestProgress::AddProgress(int amount) {
    Increase(progress, amount);
}

QuestSave::QuestSave() : HomePrizeSave(FORMAT) {
    FillSlots();
}

void QuestSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    HomePrizeSave::Initialize(manager, fileInfo, data);
    // A loaded list may be short, and Migrate empties it, so the slots are filled after the base
    // class is done.
    FillSlots();
}

void QuestSave::Migrate(std::string_view) {
    // 5.0.0: the quests start afresh: none generated (-1), no rerolls, grand prize or home prizes.
    if (!SavedBefore("5.0.0")) return;
    _questsGeneratedEpochTime = -1;
    _usedRerollCount = _grandPrizeClaimedEpoch = _grandPrizePoints = _grandRewardIndex = 0;
    _currentQuests.clear();
    _unlockedHomePrizes.Clear();
}

// Missing slots are added at the end; existing quests keep their places, and surplus ones aren't
// cut.
void QuestSave::FillSlots() {
    while (_currentQuests.size() < SLOT_COUNT) _currentQuests.push_back(MakeShared<QuestProgress>());
}
