#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "shell/config/resource_type.h"

class LevelRecord;

namespace Objectives::RemoteObjectiveData {
struct ObjectiveImportData;
}

/// One objective of a planet's chain: what fulfils it, what it pays and which sites it opens.
struct ObjectiveData {
    NESTED_ENUM(RequirementType, Complete, CompleteStage, Reach, Kill, Pick, Gather, UpgradeTool, UpgradeArmor);
    NESTED_ENUM(RewardType, Resource, Prestige, Ticket);

    void Describe(Fields& fields);

    int objectiveIndex = 0;  ///< Keys all saved progress; unique within the planet.
    RequirementType requirementType = RequirementType::Complete;
    ResourceType requirementResourceType = ResourceType::None;
    int requirementIndex = 0;         ///< Element index of the site, reach trigger or pile.
    int requirementStageIndex = 0;    ///< The stage that a CompleteStage objective waits for.
    std::string requirementLevelKey;  ///< The level on which the requirement lies: the planet or one of its dungeons.
    std::string requirementAddress;   ///< The enemy kind, tool or armor piece.
    int requirementAmount = 0;        ///< What Kill and Gather count to.
    bool forceCamera = false;
    bool unlockConstruction = false;
    std::vector<int> unlockConstructionIndexes;
    bool completeConstruction = false;
    std::vector<int> completeConstructionIndexes;
    std::string customDescriptionKey;  ///< The title's text key; also the objective's name in analytics.
    std::string customSpriteAddress;
    RewardType rewardType = RewardType::Resource;
    ResourceType rewardResourceType = ResourceType::None;
    int rewardAmount = 0;
};

/// The objective chain of one planet, in order. A remote chain for the planet replaces it in memory at start-up.
class PlanetObjectiveData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    const std::string& LevelId() const;
    const std::vector<::ObjectiveData>& ObjectiveData() const { return objectiveData; }

    /// Takes the remote chain of this planet, when the objective manager holds one.
    void Initialize();
    /// An empty list keeps the authored chain; otherwise the chain becomes the entries with an index.
    void Import(const std::vector<Objectives::RemoteObjectiveData::ObjectiveImportData>& imported);
    bool ObjectiveDataIsEmpty() const { return objectiveData.empty(); }
    const ::ObjectiveData& GetLastObjective() const { return objectiveData.back(); }
    int GetLastObjectiveIndex() const { return objectiveData.empty() ? 0 : objectiveData.back().objectiveIndex; }

private:
    Asset<LevelRecord> levelRecord;
    std::vector<::ObjectiveData> objectiveData;
};
