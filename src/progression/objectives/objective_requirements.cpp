// How the objective chain tests a requirement: at once from the saves for any objective, and for the current one again
// on each game event that can fulfil it.

#include <optional>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/assets/assets.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"

using Requirement = ObjectiveData::RequirementType;

int ObjectiveManager::HeldAmount(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

// Answers for an objective that need not be the current one, so it looks up that objective's own
// level save instead of using _currentObjectiveLevelSave. The kinds read from the saves call back
// before this returns; the upgrade kinds call back from an asset load, which may come later, so a
// caller must be ready for both.
void ObjectiveManager::IsObjectiveRequirementComplete(const ObjectiveData& objective, Answer callback) {
    const auto objectives = SaveManager::I->Objectives();
    const Shared<LevelSave> levelSave = LevelSaveOf(objective.requirementLevelKey, false);
    switch (objective.requirementType) {
        case Requirement::Complete:
            return callback(levelSave && levelSave->ContainsConstruction(objective.requirementIndex) &&
                            levelSave->GetConstructionSaveData(objective.requirementIndex)->completed);
        case Requirement::CompleteStage:
            // Stages past the asked one count too: with requirementStageIndex 2, a saved stage of
            // 3 answers true and 1 answers false.
            return callback(levelSave && levelSave->ContainsConstruction(objective.requirementIndex) &&
                            levelSave->GetConstructionSaveData(objective.requirementIndex)->stage >=
                                objective.requirementStageIndex);
        case Requirement::Reach: return callback(objectives->GetTriggerReached(objective.requirementIndex));
        case Requirement::Pick:
            return callback(levelSave && levelSave->GetPickupSaveData(objective.requirementIndex)->completed);
        // Amounts are not compared here. CheckCurrentObjective and CheckGather do that for the
        // current objective, and this reads the completion that was saved for the given one.
        case Requirement::Kill:
        case Requirement::Gather: return callback(objectives->IsObjectiveCompleted(objective.objectiveIndex));
        case Requirement::UpgradeTool:
        case Requirement::UpgradeArmor: {
            // The index is copied because the callback may run after the referenced objective has
            // been replaced.
            const int index = objective.objectiveIndex;
            // Without the piece or an owned one of its kind, the saved completion answers.
            return LoadUpgradeLevels(
                objective, {this, [index, callback](std::optional<UpgradeLevels> levels) {
                                if (!levels) return callback(SaveManager::I->Objectives()->IsObjectiveCompleted(index));
                                callback(levels->Reached());
                            }});
        }
    }
}

// Tests the current objective and completes it when its requirement is met. Event listeners,
// EnemyKilled and ObjectiveReachTrigger::Activate all end up here, so it must bear a call at a
// moment when nothing can be completed: without an active objective, during a reward claim, or
// while the panel is missing or inactive.
void ObjectiveManager::CheckCurrentObjective() {
    if (!_hasActiveObjective || _rewardClaimAnimationActive || !_objectivePanel || !_objectivePanel->Active()) return;
    const ObjectiveData& objective = _currentObjectiveData;
    const auto objectives = SaveManager::I->Objectives();
    // Saved as completed but not yet claimed: the game ended during the claim. Its claim is offered again even when
    // the requirement no longer reads as met (resources spent or lost, a level save that lost the construction), or the
    // panel would show a full bar with nothing to tap.
    if (objectives->IsObjectiveCompleted(objective.objectiveIndex)) {
        // The pointer goes before the claim, as in the Complete case below, which this early
        // return skips.
        if (objective.requirementType == Requirement::Complete) HideObjectivePointer();
        return CompleteCurrentObjective();
    }
    switch (objective.requirementType) {
        case Requirement::Complete:
            if (_currentObjectiveLevelSave &&
                _currentObjectiveLevelSave->ContainsConstruction(objective.requirementIndex) &&
                _currentObjectiveLevelSave->GetConstructionSaveData(objective.requirementIndex)->completed) {
                HideObjectivePointer();
                CompleteCurrentObjective();
            }
            return;
        case Requirement::CompleteStage:
            if (OnCurrentLevel(objective) &&
                _currentObjectiveLevelSave->ContainsConstruction(objective.requirementIndex) &&
                _currentObjectiveLevelSave->GetConstructionSaveData(objective.requirementIndex)->stage >=
                    objective.requirementStageIndex) {
                CompleteCurrentObjective();
            }
            return;
        case Requirement::Reach:
            if (OnCurrentLevel(objective) && objectives->GetTriggerReached(objective.requirementIndex)) {
                CompleteCurrentObjective();
            }
            return;
        case Requirement::Kill:
            // EnemyKilled keeps this count in the save. With requirementAmount 5, the fourth kill
            // refreshes the progress text and the fifth completes the objective.
            if (objectives->GetObjectiveAmount(objective.objectiveIndex) >= objective.requirementAmount) {
                return CompleteCurrentObjective();
            }
            return _objectivePanel->UpdateProgressText(true);
        case Requirement::Pick:
            if (OnCurrentLevel(objective) &&
                _currentObjectiveLevelSave->GetPickupSaveData(objective.requirementIndex)->completed) {
                CompleteCurrentObjective();
            }
            return;
        case Requirement::Gather: return CheckGather();
        case Requirement::UpgradeTool:
        case Requirement::UpgradeArmor: return CompleteWhenUpgraded();
    }
}

// Keeps a saved count of gathered units that spending does not lower. The count rises to the held
// amount when it is behind it, else by what was gained since the last check. Example with 10 held
// at the last check and a count of 10: spending 4 leaves 6 held, the gain is -4 and the count
// stays 10; gathering 3 more makes 9 held, the gain is 3 and the count becomes 13.
void ObjectiveManager::CheckGather() {
    const ObjectiveData& objective = _currentObjectiveData;
    const auto objectives = SaveManager::I->Objectives();
    const int held = HeldAmount(objective.requirementResourceType);
    const int counted = objectives->GetObjectiveAmount(objective.objectiveIndex);
    // Stays empty when nothing was gained, and then neither the saved count nor the panel is
    // touched.
    std::optional<int> newAmount;
    if (counted < held) {
        newAmount = held;
    } else if (const int gained = held - _lastSavedResourceAmount; gained >= 1) {
        newAmount = counted + gained;
    }
    // Stored on each call, also after a loss, because the next gain is measured from here. Keeping
    // the old amount after spending would hide the next units gathered.
    _lastSavedResourceAmount = std::max(held, 0);
    if (!newAmount) return;
    objectives->SetObjectiveAmount(objective.objectiveIndex, *newAmount);
    if (*newAmount < objective.requirementAmount) return _objectivePanel->UpdateProgressText(true);
    CompleteCurrentObjective();
}

// Completes the objective once the best owned piece reaches the required level. The serial taken
// now is compared in the callback, because another objective may have become current during the
// load and must not be completed by this answer.
void ObjectiveManager::CompleteWhenUpgraded() {
    const int serial = _objectiveSerial;
    LoadUpgradeLevels(_currentObjectiveData, {this, [this, serial](std::optional<UpgradeLevels> levels) {
                                                  if (levels && levels->Reached() && StillCurrent(serial))
                                                      CompleteCurrentObjective();
                                              }});
}

// Finds two levels in two steps: it loads the required piece, then asks the item save for the
// highest owned piece of the same type. onLoaded gets nullopt when either is absent. Tools and
// armor take the same steps on different asset types.
void ObjectiveManager::LoadUpgradeLevels(const ObjectiveData& objective,
                                         Action<std::optional<UpgradeLevels>> onLoaded) {
    const auto answer = [onLoaded](int owned, int required) { onLoaded(UpgradeLevels{owned, required}); };
    if (objective.requirementType == Requirement::UpgradeTool) {
        return AssetManager::LoadAsset<ToolData>(objective.requirementAddress,
                                                 {this,
                                                  [this, onLoaded, answer](Asset<ToolData> required) {
                                                      if (!required) return onLoaded(std::nullopt);
                                                      // The required piece is captured along, since its
                                                      // level is read only after this second lookup has
                                                      // answered.
                                                      SaveManager::I->Items()->GetToolHighestLevel(
                                                          required->type,
                                                          {this, [required, onLoaded, answer](Asset<ToolData> highest) {
                                                               if (!highest) return onLoaded(std::nullopt);
                                                               answer(highest->level, required->level);
                                                           }});
                                                  }},
                                                 true);
    }
    AssetManager::LoadAsset<ArmorData>(objective.requirementAddress,
                                       {this,
                                        [this, onLoaded, answer](Asset<ArmorData> required) {
                                            if (!required) return onLoaded(std::nullopt);
                                            SaveManager::I->Items()->GetArmorHighestLevel(
                                                required->type,
                                                {this, [required, onLoaded, answer](Asset<ArmorData> highest) {
                                                     if (!highest) return onLoaded(std::nullopt);
                                                     answer(highest->level, required->level);
                                                 }});
                                        }},
                                       true);
}

// Adds the listener and notes the event, so that ClearEventListeners can find it later without
// knowing the objective's kind.
void ObjectiveManager::ListenTo(SceneEvent<>& event) {
    event.Add(this, &ObjectiveManager::CheckCurrentObjective);
    _usedEvents.insert(&event);
}

// Subscribes the chain to the events that can fulfil the current objective. Kinds that fall to the
// default get no listener here: kills arrive through EnemyKilled and reached places through
// ObjectiveReachTrigger::Activate, which both call CheckCurrentObjective themselves.
void ObjectiveManager::UpdateEventListeners() {
    auto& events = EventManager::Events;
    const int serial = _objectiveSerial;
    switch (_currentObjectiveData.requirementType) {
        case Requirement::Pick:
            events.OnPickUpExecuted.Add(this, [this](Ref<Pickup>) { CheckCurrentObjective(); });
            return;
        case Requirement::Gather:
            return ListenTo(events.RefreshResources[_currentObjectiveData.requirementResourceType]);
        case Requirement::UpgradeTool:
            return AssetManager::LoadAsset<ToolData>(_currentObjectiveData.requirementAddress,
                                                     {this,
                                                      [this, serial](Asset<ToolData> tool) {
                                                          // A load that answers after the objective has
                                                          // changed must not subscribe, or a listener for the
                                                          // old objective's tool would be added under the new
                                                          // one.
                                                          if (tool && StillCurrent(serial)) {
                                                              ListenTo(EventManager::Events.RefreshTools[tool->type]);
                                                          }
                                                      }},
                                                     true);
        case Requirement::UpgradeArmor:
            return AssetManager::LoadAsset<ArmorData>(
                _currentObjectiveData.requirementAddress,
                {this,
                 [this, serial](Asset<ArmorData> armor) {
                     if (armor && StillCurrent(serial)) {
                         ListenTo(EventManager::Events.RefreshArmors[armor->type]);
                     }
                 }},
                true);
        default: return;
    }
}

void ObjectiveManager::ClearEventListeners() {
    for (SceneEvent<>* event : _usedEvents) event->Remove(this, &ObjectiveManager::CheckCurrentObjective);
    _usedEvents.clear();
    // The pickup listener is a lambda on an event that carries an argument, so it is not in
    // _usedEvents and is removed by its owner instead.
    EventManager::Events.OnPickUpExecuted.RemoveOwner(this);
}

void ObjectiveManager::EnemyKilled(const std::string& npcDataName) {
    if (_rewardClaimAnimationActive || !_hasActiveObjective ||
        _currentObjectiveData.requirementType != Requirement::Kill)
        return;
    if (Assets::NameOf(_currentObjectiveData.requirementAddress) != npcDataName) return;
    // Added to the save first, because the check that follows reads the amount from there.
    SaveManager::I->Objectives()->AddObjectiveAmount(_currentObjectiveData.objectiveIndex, 1);
    CheckCurrentObjective();
}
