// The objective panel's row of the resources still needed: what a site asks for, what is left to gather, or what the
// closest refinery that makes an upgrade's piece takes for its level.

#include <algorithm>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/objective_resource_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

using Requirement = ObjectiveData::RequirementType;

// Lava is the only kind of this game that a site can ask for without the player carrying it there.
const std::vector<ResourceType> ObjectivePanel::ExceptionResources{ResourceType::Lava};

namespace {

bool Excepted(ResourceType type) {
    return std::ranges::find(ObjectivePanel::ExceptionResources, type) != ObjectivePanel::ExceptionResources.end();
}

}  // namespace

std::vector<ObjectiveResourceRecord> ObjectivePanel::ConstructionRecords(const Construction& construction) const {
    std::vector<ObjectiveResourceRecord> records;
    for (const auto& [type, required] : construction.CurrentResources()) {
        if (Excepted(type)) continue;
        // What is in the air has left the bag and counts as sent, so the row neither jumps while it flies nor waits
        // for it to land.
        records.push_back(
            {_currentObjectiveData.requirementType, type, static_cast<double>(required.RemainingAmountCurrent())});
    }
    return records;
}

void ObjectivePanel::SetConstructionRequirements() {
    if (!_currentObjectiveData.customSpriteAddress.empty()) {
        LoadRequirementSprite(AssetReference(_currentObjectiveData.customSpriteAddress));
    }
    ResourcePanelSetVisible(false);
    const auto level = LevelManager::CurrentLevel;
    const auto construction = level ? level->GetConstruction(_currentObjectiveData.requirementIndex) : nullptr;
    if (!construction || ConstructionRecords(*construction).empty()) return;
    if (construction->Unlocked()) return ResourcePanelSetVisible(true);
    ShowConstructionResourcesWhenUnlocked(construction->ElementIndex());
}

void ObjectivePanel::ShowConstructionResourcesWhenUnlocked(int elementIndex) {
    const int serial = _objectiveSerial;
    Construction::OnConstructionUnlocked.Add(this, [this, serial, elementIndex](int unlocked) {
        if (serial != _objectiveSerial) return Construction::OnConstructionUnlocked.RemoveOwner(this);
        if (unlocked != elementIndex) return;
        const auto construction = LevelManager::CurrentLevel->GetConstruction(elementIndex);
        if (!construction || !construction->Unlocked() || ConstructionRecords(*construction).empty()) return;
        Construction::OnConstructionUnlocked.RemoveOwner(this);
        UpdateResourcePanel(_prevObjectiveAmount);
        ResourcePanelSetVisible(true);
    });
}

void ObjectivePanel::ResourcePanelSetVisible(bool value) {
    const bool gather = _currentObjectiveData.requirementType == Requirement::Gather;
    objectiveResourcePanel->SetActive(gather || OnObjectiveLevel() ? value : false);
}

void ObjectivePanel::UpdateResourcePanel(int objectiveAmount) {
    const ObjectiveData& objective = _currentObjectiveData;
    switch (objective.requirementType) {
        case Requirement::Complete:
        case Requirement::CompleteStage: {
            if (!OnObjectiveLevel() || !LevelManager::CurrentLevel) return;
            const auto construction = LevelManager::CurrentLevel->GetConstruction(objective.requirementIndex);
            if (construction) objectiveResourcePanel->SetResourcesNeeded(ConstructionRecords(*construction), nullptr);
            return;
        }
        case Requirement::Gather:
            return objectiveResourcePanel->SetResourcesNeeded(
                {{objective.requirementType, objective.requirementResourceType,
                  static_cast<double>(objective.requirementAmount - objectiveAmount)}},
                nullptr);
        case Requirement::UpgradeTool: return ShowRefineryRequirements<ToolData>(objective.requirementAddress);
        case Requirement::UpgradeArmor: return ShowRefineryRequirements<ArmorData>(objective.requirementAddress);
        default: return;
    }
}

/// What the closest refinery that makes the piece takes for the piece's level, on the objective's level.
template <class PieceData>
void ObjectivePanel::ShowRefineryRequirements(const std::string& pieceAddress) {
    ResourcePanelSetVisible(false);
    if (!OnObjectiveLevel() || !LevelManager::CurrentLevel) return;
    const int serial = _objectiveSerial;
    const auto show = [this, serial](Asset<PieceData> piece) {
        const Ref<Level> level = LevelManager::CurrentLevel;
        if (!piece || serial != _objectiveSerial || !level) return;
        const Ref<Refinery> refinery = level->GetClosestRefinery(level->PlayerPosition(), piece->refineryType);
        if (!refinery || !refinery->Initialized()) return;
        std::vector<ObjectiveResourceRecord> records;
        for (const ResourceInfo& resource : refinery->Data()->Cost(piece->level)) {
            if (Excepted(resource.resourceType)) continue;
            records.push_back(
                {_currentObjectiveData.requirementType, resource.resourceType, static_cast<double>(resource.amount)});
        }
        if (records.empty()) return;
        objectiveResourcePanel->SetResourcesNeeded(records, refinery->Core());
        ResourcePanelSetVisible(true);
    };
    AssetManager::LoadAsset<PieceData>(pieceAddress, {this, show}, true);
}

void ObjectivePanel::UpdateResourcePanelForConstruction(Ref<Construction> construction) {
    if (!construction || !OnObjectiveLevel()) return;
    const auto records = ConstructionRecords(*construction);
    objectiveResourcePanel->SetResourcesNeeded(records, nullptr);
    // A site paid in full asks for nothing more while it goes up; the list would stand there as an empty box.
    if (records.empty()) ResourcePanelSetVisible(false);
}
