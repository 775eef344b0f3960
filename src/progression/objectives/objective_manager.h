#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "progression/objectives/objective_data.h"

class Construction;
class Level;
class LevelSave;
class ObjectivePanel;
class Player;
class SaveManager;

namespace Objectives::RemoteObjectiveData {
struct ObjectiveImportData;
}

/// Runs the objective chain of the current planet: one objective is current, the game's events can fulfil it, its
/// reward is paid after the panel's claim animation, and then the next one follows until the chain ends.
class ObjectiveManager : public Component {
public:
    using ImportedObjectives = std::vector<Objectives::RemoteObjectiveData::ObjectiveImportData>;

    static inline Ref<ObjectiveManager> I;

    /// Called once by the start-up sequence, after the fade into the game.
    void Initialize(Ref<Level> level);

    /// Re-tests the current objective and completes it when it is fulfilled.
    void CheckCurrentObjective();
    void CompleteCurrentObjective();
    /// The panel's claim animation has ended: pays the reward and moves on.
    void OnFlyAnimationCompleted();
    /// Every death of an enemy, with the name of its character configuration.
    void EnemyKilled(const std::string& npcDataName);

    bool IsReachTriggerActive(int reachTriggerIndex) const;
    bool IsConstructionObjective(const Construction& construction) const;
    void UpdateResourcePanelOnConstructionInteraction(Ref<Construction> construction);
    void ToggleTracking();
    /// Whether the claim blocks all other input for the current position of the chain.
    bool NeedToShowTutorial() const;
    void ShowObjectivePanel();
    void ObjectivePointerSetVisible();

    const ObjectiveData& CurrentObjectiveData() const { return _currentObjectiveData; }
    bool HasActiveObjective() const { return _hasActiveObjective; }
    bool ClaimRunning() const { return _rewardClaimAnimationActive; }
    const std::map<std::string, ImportedObjectives>& RemoteObjectives() const { return _remoteObjectives; }

    /// With the description key of the objective that became current.
    SceneEvent<std::string> OnObjectiveSet;

    void Describe(Fields& fields) override;

private:
    using Answer = Action<bool>;

    /// What an upgrade objective compares.
    struct UpgradeLevels {
        int owned = 0;
        int required = 0;

        bool Reached() const { return owned >= required; }
    };

    /// What the player holds of a kind, counting what is on its way to a site as gone (the resource save's amount
    /// already holds the queued deliveries).
    static int HeldAmount(ResourceType type);

    void OnCreated() override;
    void Teardown() override;

    void GatherRemoteOverrides();
    bool IsLastObjectiveSaveCompleted() const;
    void SetCurrentObjective();
    void SetFirstObjectiveAsCurrent();
    void BecomeCurrent(int positionInChain);
    void IsObjectiveRequirementComplete(const ObjectiveData& objective, Answer callback);
    /// The levels of the tool or armor piece that an upgrade objective names and of the highest piece owned of its
    /// kind; none when either is missing.
    void LoadUpgradeLevels(const ObjectiveData& objective, Action<std::optional<UpgradeLevels>> onLoaded);
    void UpdateEventListeners();
    void ClearEventListeners();
    void ListenTo(SceneEvent<>& event);
    void ClaimReward();
    static void TryUnlockConstruction(const ObjectiveData& objective);
    static void TryCompleteConstruction(const ObjectiveData& objective);
    void CheckGather();
    void CompleteWhenUpgraded();

    // Pointer, tracking and camera.
    void PlacePointer();
    void ShowObjectivePointer(Ref<Transform> target);
    void HideObjectivePointer();
    void MoveCamera(Ref<Transform> target);
    Routine GroundTileUpdateSequence(Vector3 up);
    void TryForceCamera();
    bool TrackingBlockedByBiome() const;
    void TrackTarget(Ref<Transform> target);
    void ToggleGuideArrow();

    Shared<LevelSave> LevelSaveOf(const std::string& levelKey, bool instantiate) const;
    bool OnCurrentLevel(const ObjectiveData& objective) const;
    /// Tells an answer that arrives late from one for the current objective.
    bool StillCurrent(int serial) const { return serial == _objectiveSerial && _hasActiveObjective; }

    Template<SceneObject> objectivePointer;

    Ref<SceneObject> _objectivePointer;
    bool _objectivePointerShown = false;
    Ref<SaveManager> _saveManager;
    Asset<PlanetObjectiveData> _planetObjectiveData;
    Ref<ObjectivePanel> _objectivePanel;
    Ref<Player> _player;
    Ref<Level> _level;
    ObjectiveData _currentObjectiveData;
    int _objectiveIndexInArray = 0;
    Shared<LevelSave> _currentObjectiveLevelSave;
    int _lastSavedResourceAmount = 0;
    bool _trackingActive = false;
    bool _rewardClaimAnimationActive = false;
    bool _sharkStateOnForceCameraStarted = false;
    bool _hasActiveObjective = false;
    std::set<SceneEvent<>*> _usedEvents;
    ProcessManagement::ProcessHandle _moveCameraProcess{"ObjectiveManager/Move Camera"};
    std::map<std::string, ImportedObjectives> _remoteObjectives;
    int _objectiveSerial = 0;
};
