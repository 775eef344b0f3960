#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "progression/quests/quest_generator.h"
#include "shell/config/resource_type.h"

class QuestSave;
namespace Data::Pawns {
class PawnData;
}
namespace Qivra::Data::Quests {
class GrandPrizeRewardCollection;
}

namespace Qivra::QuestSystem {

class GrandPrizeController;

/// The three rotating quests: drawn from the catalogue for the unlocked planets, counted from the game's events,
/// claimed for tokens and chest points, and drawn anew once a remote period has passed. All state is in `QuestSave`.
class QuestManager : public Component {
public:
    static inline Ref<QuestManager> I;

    /// Once per game scene, after the main saves are loaded.
    void Initialize();

    const Asset<Data::Quests::QuestCollection>& QuestCollection() const { return questCollection; }
    const Shared<QuestSystem::GrandPrizeController>& GrandPrizeController() const { return _grandPrizeController; }
    bool QuestsStarted() const { return _questsStarted; }
    bool AutoQuestsRerollAvailable() const { return _autoQuestsRerollAvailable; }
    std::int64_t SecondLeftTillReroll() const { return _secondLeftTillReroll; }

    bool QuestsUnlocked() const;
    std::int64_t SecondsTillReroll(std::int64_t epoch) const;
    bool QuestTimeEnded() const;
    void IsAutoRerollAvailable();
    /// No slot waits to be started or claimed.
    bool AllQuestsClaimed() const;
    void GenerateQuests(bool automatic);
    void TryAutoReroll();
    void ForceAutoReroll();
    void LoadQuests();
    void StartQuests();
    void TryProgressGatherQuest(ResourceType resourceType);
    void TryProgressHuntQuest(Asset<::Data::Pawns::PawnData> pawnData);
    /// 0 for a slot without a quest of the catalogue.
    int GetQuestRequirement(int index) const;
    int GetQuestReward(int index) const;
    /// A `Completed` slot that has a quest of the catalogue; anything else is left as it is.
    void ClaimQuest(int index);
    /// The tokens paid by the latest claim; the claim may already have redrawn its slot.
    int ClaimedReward() const { return _claimedReward; }
    bool RightQuestLocation(int index, const std::string& levelKey) const;
    bool QuestAvailableOnPlanet(int index, const std::string& levelKey) const {
        return RightQuestLocation(index, levelKey);
    }
    bool QuestShouldBeVisible(int index) const;
    /// The slot names a quest that the catalogue holds.
    bool HasQuest(int index) const;

    void ProgressQuest(int index, int amount);
    void CheckQuestCompletion(int index);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Teardown() override;

    QuestSave& Save() const;
    void ProgressDeliveries();

    Asset<Data::Quests::QuestCollection> questCollection;
    Asset<Data::Quests::GrandPrizeRewardCollection> rewardCollection;

    ActiveHuntQuests _activeHuntQuests;
    ActiveDeliveryQuests _activeDeliveryQuests;
    bool _questsStarted = false;
    bool _initialized = false;
    std::unique_ptr<QuestGenerator> _generator;
    Shared<QuestSystem::GrandPrizeController> _grandPrizeController;
    bool _autoQuestsRerollAvailable = false;
    std::int64_t _secondLeftTillReroll = 0;
    int _claimedReward = 0;
};

}  // namespace Qivra::QuestSystem
