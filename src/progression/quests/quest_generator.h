#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"

namespace Qivra::Data::Quests {
class DeliveryQuestData;
class HuntQuestData;
class QuestCollection;
}  // namespace Qivra::Data::Quests

namespace Qivra::QuestSystem {

/// Slot indexes of the active quests of one type.
template <class Quest>
using ActiveQuests = std::vector<std::pair<Asset<Quest>, int>>;
using ActiveHuntQuests = ActiveQuests<Data::Quests::HuntQuestData>;
using ActiveDeliveryQuests = ActiveQuests<Data::Quests::DeliveryQuestData>;

/// Draws the three slots: a difficulty pool split over them, and a distinct key for each.
class QuestGenerator {
public:
    static constexpr int PoolMinDifficulty = 5;
    static constexpr int PoolMaxDifficulty = 15;
    static constexpr int QuestCount = 3;
    static constexpr int QuestMinDifficulty = 1;
    static constexpr int QuestMaxDifficulty = 5;

    explicit QuestGenerator(Asset<Data::Quests::QuestCollection> questCollection);

    /// False, leaving the saved slots as they were, when neither type has a quest left to draw.
    bool GenerateNewQuests(ActiveHuntQuests& huntQuests, ActiveDeliveryQuests& gatherQuests, bool automatic) const;
    /// False when a saved key is no longer in the catalogue.
    bool LoadExistingQuests(ActiveHuntQuests& huntQuests, ActiveDeliveryQuests& gatherQuests) const;
    static std::array<int, QuestCount> GetQuestDifficulties();
    static bool ImpossibleDifficultyGeneration(int difficultyPool);

private:
    Asset<Data::Quests::QuestCollection> _questCollection;
};

}  // namespace Qivra::QuestSystem
