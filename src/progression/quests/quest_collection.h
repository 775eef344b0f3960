#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"
#include "progression/quests/quest_type.h"
#include "shell/config/resource_type.h"

class LevelRecord;
namespace Data::Pawns {
class PawnData;
}

namespace Qivra::Data::Quests {

/// Own an amount of one resource, handed in at the claim.
class DeliveryQuestData : public AssetObject {
public:
    const std::string& PlanetStartId() const;
    Qivra::Data::Quests::QuestType QuestType() const { return QuestType::Delivery; }
    ::ResourceType ResourceType() const { return resourceType; }

    void Describe(Fields& fields) override;

private:
    ::ResourceType resourceType = ::ResourceType::None;
    Asset<LevelRecord> levelRecord;  ///< The planet on which the quest becomes available.
};

/// Kill a number of one creature kind.
class HuntQuestData : public AssetObject {
public:
    const std::string& PlanetStartId() const;
    Qivra::Data::Quests::QuestType QuestType() const { return QuestType::Hunt; }
    const Asset<::Data::Pawns::PawnData>& PawnData() const { return pawnData; }
    Orientation PreviewOrientationBig() const;
    Orientation PreviewOrientationSmall() const;

    void Describe(Fields& fields) override;

private:
    Asset<::Data::Pawns::PawnData> pawnData;
    Asset<LevelRecord> levelRecord;
};

/// What a creature kind counts for in hunt requirements, as a planet's RPM value does for a resource.
struct EPMValue {
    Asset<::Data::Pawns::PawnData> pawnData;
    int value = 0;

    void Describe(Fields& fields);
};

class EPMData : public AssetObject {
public:
    std::vector<EPMValue> epmValues;

    void Describe(Fields& fields) override;
};

/// The quest catalogue, narrowed at start to the keys that the remote configuration allows.
class QuestCollection : public AssetObject {
public:
    void Initialize();

    /// Nothing, after a log line, for an unknown key.
    Asset<DeliveryQuestData> GetDeliveryQuestByKey(const std::string& key) const;
    Asset<HuntQuestData> GetHuntQuestByKey(const std::string& key) const;
    /// A quest of that type on an unlocked planet and not yet drawn; empty when there is none.
    std::string GetRandomQuestKeyByType(QuestType questType, const std::set<std::string>& addedQuests) const;
    /// Computed on every call, so that it follows the planets the player unlocks.
    int GetQuestRequirementAmount(QuestType questType, const std::string& questName, int difficulty) const;
    int GetQuestRewardAmount(int difficulty) const;

    const std::map<std::string, Asset<DeliveryQuestData>>& DeliveryQuests() const { return _deliveryQuests; }
    const std::map<std::string, Asset<HuntQuestData>>& HuntQuests() const { return _huntQuests; }

    void Describe(Fields& fields) override;

private:
    int DeliveryBase(::ResourceType resourceType) const;

    std::vector<int> tokenRewards{1, 2, 3, 5, 10};
    std::vector<float> requirementDifficultyModifier{0.5f, 1.0f, 1.5f, 2.5f, 4.0f};
    Asset<EPMData> epm;
    std::vector<Asset<DeliveryQuestData>> deliveryQuests;
    std::vector<Asset<HuntQuestData>> huntQuests;

    std::map<std::string, Asset<DeliveryQuestData>> _deliveryQuests;
    std::map<std::string, Asset<HuntQuestData>> _huntQuests;
    std::map<std::string, int> _epmValues;
};

}  // namespace Qivra::Data::Quests
