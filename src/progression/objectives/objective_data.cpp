/*
 * Describes a planet's objective chain as asset fields and lets a remote chain replace it in
 * memory. Initialize looks the planet up by LevelId among the manager's remote objectives and
 * hands a match to Import, so the manager must have gathered them before.
 */
#include "progression/objectives/objective_data.h"

#include "engine/data/fields.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/remote_objective_data.h"
#include "shell/levels/level_record.h"

REGISTER_ASSET(PlanetObjectiveData);

void ObjectiveData::Describe(Fields& fields) {
    fields("objectiveIndex", objectiveIndex);
    fields("requirementType", requirementType);
    fields("requirementResourceType", requirementResourceType);
    fields("requirementIndex", requirementIndex);
    fields("requirementStageIndex", requirementStageIndex);
    fields("requirementLevelKey", requirementLevelKey);
    fields("requirementAddress", requirementAddress);
    fields("requirementAmount", requirementAmount);
    fields("forceCamera", forceCamera);
    fields("unlockConstruction", unlockConstruction);
    fields("unlockConstructionIndexes", unlockConstructionIndexes);
    fields("completeConstruction", completeConstruction);
    fields("completeConstructionIndexes", completeConstructionIndexes);
    fields("customDescriptionKey", customDescriptionKey);
    fields("customSpriteAddress", customSpriteAddress);
    fields("rewardType", rewardType);
    fields("rewardResourceType", rewardResourceType);
    fields("rewardAmount", rewardAmount);
}

void PlanetObjectiveData::Describe(Fields& fields) {
    fields("levelRecord", levelRecord);
    fields("objectiveData", objectiveData);
}

const std::string& PlanetObjectiveData::LevelId() const {
    // Returned by reference, so the empty id must outlive the call; a chain without a level record
    // is looked up under the empty key.
    static const std::string none;
    return levelRecord ? levelRecord->id : none;
}

void PlanetObjectiveData::Initialize() {
    if (!ObjectiveManager::I) return;
    const auto& remotes = ObjectiveManager::I->RemoteObjectives();
    if (const auto found = remotes.find(LevelId()); found != remotes.end()) Import(found->second);
}

void PlanetObjectiveData::Import(const std::vector<Objectives::RemoteObjectiveData::ObjectiveImportData>& imported) {
    if (imported.empty()) return;
    objectiveData.clear();
    for (const auto& entry : imported) {
        // Index 0 marks an entry to leave out: indexes 0, 10 and 20 give a chain of 10 and 20. A
        // list of nothing but zeros empties the chain, and the objective manager then hides its
        // panel.
        if (entry.ObjectiveIndex() != 0) objectiveData.push_back(entry.ToObjectiveData());
    }
}
