/*
 * Moves the player along one planet's objective chain and keeps the place in the objectives save.
 * Initialize picks the chain and, unless it is finished, SetCurrentObjective turns the saved index
 * into a position for BecomeCurrent, which sets up the level save, pointer, panel and listeners.
 * CompleteCurrentObjective records the completion and starts the panel's animation;
 * OnFlyAnimationCompleted then pays and moves on. _hasActiveObjective and
 * _rewardClaimAnimationActive decide which of these steps may run, and _objectiveSerial tells late
 * answers for one objective from those for the next.
 */
#include "progression/objectives/objective_manager.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/remote_objective_data.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ObjectiveManager);

using Requirement = ObjectiveData::RequirementType;

namespace {

std::string ChainName(const Asset<PlanetObjectiveData>& chain) {
    return chain ? chain->LevelId() : std::string();
}

}  // namespace

void ObjectiveManager::Describe(Fields& fields) {
    fields("objectivePointer", objectivePointer);
    fields.Method("CompleteCurrentObjective", &ObjectiveManager::CompleteCurrentObjective);
    fields.Method("ToggleTracking", &ObjectiveManager::ToggleTracking);
    fields.Inspect("currentObjectiveIndex", _currentObjectiveData.objectiveIndex);
    fields.Inspect("objectiveIndexInArray", _objectiveIndexInArray);
    fields.Inspect("hasActiveObjective", _hasActiveObjective);
    fields.Inspect("rewardClaimAnimationActive", _rewardClaimAnimationActive);
    fields.Inspect("trackingActive", _trackingActive);
}

void ObjectiveManager::OnCreated() {
    ClaimInstance(I);
}

void ObjectiveManager::Teardown() {
    // Another manager may have become the instance by now, and this teardown must not clear it.
    if (I == this) I = nullptr;
    _moveCameraProcess.Kill();
    ClearEventListeners();
}

void ObjectiveManager::Initialize(Ref<Level> level) {
    // The panel stays null without a gameplay screen, so the methods below test it before use.
    if (const auto screen = GameUI::I->GetGameplayScreen<GameplayScreen>())
        _objectivePanel = screen->GetObjectivePanel();
    const auto hidePanel = [this] {
        if (_objectivePanel) _objectivePanel->Hide();
    };
    const LevelType levelType = level->GetData()->Type();
    if (levelType == LevelType::Home || levelType == LevelType::Challenge || Remotes::Config().objectivesEnabled == 0) {
        return hidePanel();
    }
    // Must come before the chain's own Initialize below, which reads the remote chains from this
    // manager.
    GatherRemoteOverrides();

    // A dungeon continues the chain of its parent level, so the key is swapped before the lookup.
    std::string levelKey = level->Id();
    if (level->GetLevelPlanetData()->type == PlanetType::Dungeon)
        levelKey = AssetManager::Assets().GetParentLevelId(levelKey);
    _planetObjectiveData = AssetManager::Assets().GetCurrentPlanetObjectiveData(levelKey);
    if (!_planetObjectiveData) return hidePanel();

    // Set before the chain is started, since LevelSaveOf reads _level; the returns above leave
    // these members untouched.
    _level = level;
    _player = level->GetPlayer();
    _saveManager = SaveManager::I;
    _planetObjectiveData->Initialize();
    if (_planetObjectiveData->ObjectiveDataIsEmpty() || IsLastObjectiveSaveCompleted()) return hidePanel();

    // The last objective stands for the whole chain: when its requirement is already met, even
    // without a saved completion, nothing is started. GetLastObjective needs a chain that is not
    // empty, which the test above ensures.
    IsObjectiveRequirementComplete(_planetObjectiveData->GetLastObjective(), {this, [this](bool fulfilled) {
                                                                                  if (!fulfilled)
                                                                                      return SetCurrentObjective();
                                                                                  if (_objectivePanel)
                                                                                      _objectivePanel->Hide();
                                                                              }});
}

void ObjectiveManager::GatherRemoteOverrides() {
    _remoteObjectives.clear();
    for (auto& planet : Objectives::RemoteObjectiveData::Read(Remotes::Config().objectiveProgression).d) {
        // Of two overrides with the same lk the first one stays; the later one is logged and
        // dropped.
        if (_remoteObjectives.contains(planet.lk)) {
            Log::Error("Objective overrides for level {0} already added", planet.lk);
            continue;
        }
        _remoteObjectives.emplace(planet.lk, std::move(planet.X));
    }
}

bool ObjectiveManager::IsLastObjectiveSaveCompleted() const {
    return SaveManager::I->Objectives()->IsObjectiveCompleted(_planetObjectiveData->GetLastObjectiveIndex());
}

// An empty key means the level being played. Another level's save is loaded by the entity's
// saveId, and a key that the repository does not know gives null, so callers must expect none.
Shared<LevelSave> ObjectiveManager::LevelSaveOf(const std::string& levelKey, bool instantiate) const {
    if (levelKey.empty() || levelKey == _level->Id()) return SaveManager::I->CurrentLevel();
    const auto entity = AssetManager::Repositories().levelRepository->Get(levelKey);
    if (!entity) return nullptr;
    return SaveManager::I->LoadLevelSave(entity->saveId, instantiate);
}

bool ObjectiveManager::OnCurrentLevel(const ObjectiveData& objective) const {
    return _level && objective.requirementLevelKey == _level->Id();
}

void ObjectiveManager::SetCurrentObjective() {
    const auto objectives = SaveManager::I->Objectives();
    const auto& chain = _planetObjectiveData->ObjectiveData();
    const int savedIndex = objectives->GetCurrentObjectiveIndex();
    // 0 stands for nothing stored yet. Starting at the first objective stores nothing either; the
    // index is first written when the chain moves on to the second.
    if (savedIndex == 0) return SetFirstObjectiveAsCurrent();

    // Completed objectives passed on the way raise their construction events again, at start-up
    // and at each advance. With indexes 10, 20 and 30, the first two completed and 30 saved, those
    // of 10 and 20 are raised before 30 becomes current. Listeners must therefore cope with the
    // same site index more than once.
    for (int position = 0; position < static_cast<int>(chain.size()); ++position) {
        const ObjectiveData& objective = chain[position];
        if (objective.objectiveIndex == savedIndex) return BecomeCurrent(position);
        if (objectives->IsObjectiveCompleted(objective.objectiveIndex)) {
            TryUnlockConstruction(objective);
            TryCompleteConstruction(objective);
        }
    }
    // The saved objective is no longer in the chain: go on after the furthest completed one.
    for (int position = static_cast<int>(chain.size()) - 2; position >= 0; --position) {
        // With 1, 2, 4 and 5 in the chain, 3 saved and 1 and 2 completed, position 1 is the hit
        // and 4 is stored. The scan starts one before the end so that position + 1 exists; a chain
        // of one entry skips it.
        if (!objectives->IsObjectiveCompleted(chain[position].objectiveIndex)) continue;
        objectives->SetCurrentObjective(chain[position + 1].objectiveIndex);
        return BecomeCurrent(position + 1);
    }
    SetFirstObjectiveAsCurrent();
}

void ObjectiveManager::SetFirstObjectiveAsCurrent() {
    BecomeCurrent(0);
}

void ObjectiveManager::BecomeCurrent(int positionInChain) {
    _objectiveIndexInArray = positionInChain;
    // A copy, so it does not depend on the chain's storage; at() throws for a position outside the
    // chain, so the chain must not be empty.
    _currentObjectiveData = _planetObjectiveData->ObjectiveData().at(positionInChain);
    // Raised before the check below, so that StillCurrent rejects answers begun for the previous
    // objective.
    ++_objectiveSerial;
    _hasActiveObjective = true;
    // A camera move may still run from the previous objective; otherwise the tracking state starts clear.
    if (!_moveCameraProcess.Running()) _trackingActive = false;
    _currentObjectiveLevelSave = LevelSaveOf(_currentObjectiveData.requirementLevelKey, true);
    Analytics::AnalyticsObjectives::TrackObectiveStartTime(_currentObjectiveData.objectiveIndex,
                                                           _currentObjectiveData.customDescriptionKey,
                                                           ChainName(_planetObjectiveData));

    if (_currentObjectiveData.requirementType == Requirement::Gather) {
        _lastSavedResourceAmount = HeldAmount(_currentObjectiveData.requirementResourceType);
    }
    PlacePointer();

    if (_objectivePanel) {
        _objectivePanel->SetObjective(_currentObjectiveData);
        _objectivePanel->Show();
        _objectivePanel->SetVisible(ObjectivePanel::DisplayObjectives(), 0, true);
        const auto& chain = _planetObjectiveData->ObjectiveData();
        if (positionInChain + 1 < static_cast<int>(chain.size()))
            _objectivePanel->PreloadReward(chain[positionInChain + 1]);
    }
    // Finds a requirement that was met before the objective became current, without waiting for an
    // event.
    CheckCurrentObjective();
    UpdateEventListeners();
    TryForceCamera();
    OnObjectiveSet.Raise(_currentObjectiveData.customDescriptionKey);
}

void ObjectiveManager::CompleteCurrentObjective() {
    // A claim runs until its animation ends, and a second fulfilment in that time must not
    // complete the objective twice.
    if (_rewardClaimAnimationActive || !_hasActiveObjective) return;
    _rewardClaimAnimationActive = true;
    const auto objectives = SaveManager::I->Objectives();
    objectives->SetObjectiveCompleted(_currentObjectiveData.objectiveIndex);
    // The amount is set to the full requirement, whatever was counted: a Kill objective of 10 is
    // stored as 10.
    objectives->SetObjectiveAmount(_currentObjectiveData.objectiveIndex, _currentObjectiveData.requirementAmount);
    Analytics::AnalyticsObjectives::TrackObjectiveEndTime(_currentObjectiveData.objectiveIndex,
                                                          _currentObjectiveData.customDescriptionKey,
                                                          ChainName(_planetObjectiveData));
    ClearEventListeners();
    if (_objectivePanel) _objectivePanel->ClaimRewardAnimation();
}

void ObjectiveManager::OnFlyAnimationCompleted() {
    // An animation end without a running claim pays nothing, so a repeated call does not pay
    // twice.
    if (!_rewardClaimAnimationActive) return;
    // Paid while _currentObjectiveData is still the completed objective; the advance below
    // overwrites it.
    ClaimReward();
    TryUnlockConstruction(_currentObjectiveData);
    TryCompleteConstruction(_currentObjectiveData);
    // Must be cleared before the advance: BecomeCurrent checks the next objective at once, and
    // CompleteCurrentObjective would refuse one that is already fulfilled.
    _rewardClaimAnimationActive = false;

    const auto& chain = _planetObjectiveData->ObjectiveData();
    const int next = _objectiveIndexInArray + 1;
    if (next < static_cast<int>(chain.size())) {
        SaveManager::I->Objectives()->SetCurrentObjective(chain[next].objectiveIndex);
        return SetCurrentObjective();
    }
    // The data of the last objective stays in place, so this flag is what makes the queries below
    // answer false.
    _hasActiveObjective = false;
    HideObjectivePointer();
    if (_objectivePanel) _objectivePanel->Hide();
}

void ObjectiveManager::ClaimReward() {
    const ObjectiveData& objective = _currentObjectiveData;
    constexpr char PLACE[] = "Objective reward";
    switch (objective.rewardType) {
        case ObjectiveData::RewardType::Ticket: {
            Analytics::AnalyticsTracker::TrackHardIncome(objective.rewardAmount, PLACE);
            const auto game = SaveManager::I->Game();
            game->AddTickets(objective.rewardAmount, false);
            // Read after the addition, so the panel shows the new total.
            GameUI::I->ticketPanel->SetAmount(game->RewardTickets());
            return;
        }
        case ObjectiveData::RewardType::Prestige:
            return SaveManager::I->Prestige()->AddPrestige(objective.rewardAmount, true);
        case ObjectiveData::RewardType::Resource: {
            const ResourceType type = objective.rewardResourceType;
            Analytics::AnalyticsTracker::TrackSoftIncome(type, objective.rewardAmount, PLACE);
            Analytics::AnalyticsTracker::TrackResourceMovement(type, objective.rewardAmount, "ObjectiveReward");
            const auto resources = SaveManager::I->Resources();
            resources->AddResource(type, objective.rewardAmount, {.save = true});
            GameUI::I->resourcePanel->SetResource(type, resources->GetResourceAmount(type));
            return;
        }
    }
}

void ObjectiveManager::TryUnlockConstruction(const ObjectiveData& objective) {
    if (!objective.unlockConstruction) return;
    for (const int index : objective.unlockConstructionIndexes)
        EventManager::Events.OnObjectiveUnlockConstruction.Raise(index);
}

void ObjectiveManager::TryCompleteConstruction(const ObjectiveData& objective) {
    if (!objective.completeConstruction) return;
    for (const int index : objective.completeConstructionIndexes) {
        EventManager::Events.OnObjectiveCompleteConstruction.Raise(index);
    }
}

bool ObjectiveManager::IsReachTriggerActive(int reachTriggerIndex) const {
    return _hasActiveObjective && _currentObjectiveData.requirementType == Requirement::Reach &&
           _currentObjectiveData.requirementIndex == reachTriggerIndex;
}

bool ObjectiveManager::IsConstructionObjective(const Construction& construction) const {
    const Requirement type = _currentObjectiveData.requirementType;
    // The flag is needed because default objective data has type Complete and index 0, which would
    // match the site with element index 0 before a chain starts.
    return _hasActiveObjective && (type == Requirement::Complete || type == Requirement::CompleteStage) &&
           _currentObjectiveData.requirementIndex == construction.ElementIndex();
}

void ObjectiveManager::UpdateResourcePanelOnConstructionInteraction(Ref<Construction> construction) {
    if (_objectivePanel) _objectivePanel->UpdateResourcePanelForConstruction(construction);
}

bool ObjectiveManager::NeedToShowTutorial() const {
    if (Remotes::Config().objectivesAutoClaim == 1) return false;
    // Positions count from 0, so a count of 3 covers positions 0, 1 and 2.
    return _objectiveIndexInArray < Remotes::Config().tutorialObjectiveCount;
}

void ObjectiveManager::ShowObjectivePanel() {
    // The chain is tested because the calls below dereference it, and it may be null where
    // Initialize returned early.
    if (Remotes::Config().objectivesEnabled == 0 || !ObjectivePanel::DisplayObjectives() || !_planetObjectiveData)
        return;
    if (_planetObjectiveData->ObjectiveDataIsEmpty() || IsLastObjectiveSaveCompleted()) return;
    IsObjectiveRequirementComplete(_planetObjectiveData->GetLastObjective(), {this, [this](bool fulfilled) {
                                                                                  if (!fulfilled && _objectivePanel)
                                                                                      _objectivePanel->Show();
                                                                              }});
}
