/*
 * Draws a set of quest slots into the save and rebuilds the active lists from saved slots. The two
 * lists pair a quest asset with its slot index, which is how the quest manager finds the saved
 * progress again. A new draw is put together in local variables and replaces the saved slots only
 * once it is complete.
 */
#include "progression/quests/quest_generator.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_collection.h"
#include "shell/game/game_manager.h"

namespace Qivra::QuestSystem {

using Data::Quests::QuestType;

QuestGenerator::QuestGenerator(Asset<Data::Quests::QuestCollection> questCollection)
    : _questCollection(std::move(questCollection)) {}

// With three slots of 1 to 5, a pool from 3 to 15 can be split; 2 or 16 cannot.
bool QuestGenerator::ImpossibleDifficultyGeneration(int difficultyPool) {
    return difficultyPool < QuestCount * QuestMinDifficulty || difficultyPool > QuestCount * QuestMaxDifficulty;
}

std::array<int, QuestGenerator::QuestCount> QuestGenerator::GetQuestDifficulties() {
    // The upper bound of Range is exclusive, hence the + 1 here and in the loop below.
    const int pool = Random::Range(PoolMinDifficulty, PoolMaxDifficulty + 1);
    if (ImpossibleDifficultyGeneration(pool)) {
        Log::Warning("Not possible to fill quest difficulties with given set off numbers");
        return {1, 2, 3};
    }
    std::array<int, QuestCount> difficulties{};
    int sum = 0;
    for (int i = 0; i < QuestCount; ++i) {
        const int left = QuestCount - 1 - i;
        // The bounds keep the rest of the pool payable by the slots still to come. With pool 12,
        // the first slot may take 2 to 5; if it takes 2, the second must take 5, and 5 is left for
        // the third. In the last round both bounds meet, so the sum equals the pool.
        const int low = std::max(QuestMinDifficulty, pool - sum - QuestMaxDifficulty * left);
        const int high = std::min(QuestMaxDifficulty, pool - sum - QuestMinDifficulty * left);
        difficulties[i] = Random::Range(low, high + 1);
        sum += difficulties[i];
    }
    return difficulties;
}

bool QuestGenerator::GenerateNewQuests(ActiveHuntQuests& huntQuests, ActiveDeliveryQuests& gatherQuests,
                                       bool automatic) const {
    const std::array<int, QuestCount> difficulties = GetQuestDifficulties();
    std::vector<Shared<QuestSave::QuestProgress>> slots;
    // One set serves both types, so a key drawn for a delivery is also barred for a hunt.
    std::set<std::string> drawn;
    for (int i = 0; i < QuestCount; ++i) {
        QuestType type = Random::Range(0, 2) == 0 ? QuestType::Delivery : QuestType::Hunt;
        std::string key = _questCollection->GetRandomQuestKeyByType(type, drawn);
        if (key.empty()) {
            // The content should offer enough of each type; a type that has run out gives way to the other.
            type = type == QuestType::Delivery ? QuestType::Hunt : QuestType::Delivery;
            key = _questCollection->GetRandomQuestKeyByType(type, drawn);
        }
        if (key.empty()) {
            Log::Warning("No quest left to draw for slot {}; the quests stay as they were", i);
            return false;
        }
        drawn.insert(key);
        // The slots are still local here, so a return on a later slot leaves the save and the
        // active lists untouched.
        slots.push_back(MakeShared<QuestSave::QuestProgress>(key, type, difficulties[i]));
    }

    QuestSave& save = *SaveManager::I->Quests();
    huntQuests.clear();
    gatherQuests.clear();
    save.CurrentQuests() = std::move(slots);
    for (int i = 0; i < QuestCount; ++i) {
        // The slots were moved into the save, so they have to be read from there and no longer
        // from the local vector.
        const QuestSave::QuestProgress& slot = *save.CurrentQuests()[i];
        if (slot.questType == QuestType::Hunt) {
            huntQuests.emplace_back(_questCollection->GetHuntQuestByKey(slot.name), i);
        } else {
            gatherQuests.emplace_back(_questCollection->GetDeliveryQuestByKey(slot.name), i);
        }
    }
    // An automatic draw restarts the wait and gives the rerolls back; a manual one leaves the time
    // alone and counts one more reroll. Without a game manager the time is stored as 0, which
    // QuestManager::LoadQuests treats as a case of its own.
    if (automatic) {
        save.SetQuestsGeneratedEpochTime(GameManager::I ? GameManager::I->ServerEpochTime() : 0);
        save.SetUsedRerollCount(0);
    } else {
        save.SetUsedRerollCount(save.UsedRerollCount() + 1);
    }
    save.Save(true);
    return true;
}

// After a false result the lists hold just the slots ahead of the one that failed.
// QuestManager::LoadQuests answers with a new draw, which clears them before filling them.
bool QuestGenerator::LoadExistingQuests(ActiveHuntQuests& huntQuests, ActiveDeliveryQuests& gatherQuests) const {
    huntQuests.clear();
    gatherQuests.clear();
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    for (int i = 0; i < std::ssize(slots); ++i) {
        const QuestSave::QuestProgress& slot = *slots[i];
        if (slot.questType == QuestType::Hunt) {
            const auto quest = _questCollection->GetHuntQuestByKey(slot.name);
            if (!quest) return false;
            huntQuests.emplace_back(quest, i);
        } else if (slot.questType == QuestType::Delivery) {
            const auto quest = _questCollection->GetDeliveryQuestByKey(slot.name);
            if (!quest) return false;
            gatherQuests.emplace_back(quest, i);
        }
    }
    return true;
}

}  // namespace Qivra::QuestSystem
