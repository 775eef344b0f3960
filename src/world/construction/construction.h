#pragma once

#include <vector>

#include "audio_input/sound/sound_manager.h"
#include "engine/core/ordered_map.h"
#include "foundation/animation/scene_event_delayed.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/resource_info.h"
#include "shell/pools/effect_manager.h"
#include "world/buildings/building.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/construction/required_resource.h"

class ConstructionUI;
class Interactable;
class PickupObject;
struct ConstructionOverrides;

/// A site that is built in stages from resources that a character brings. It is locked (switched off), then unlocked,
/// then completed, and its events open the next part of the planet.
class Construction : public Building, public ISetup, public IMultipleConditionEventObject {
public:
    using RequiredResource = ::RequiredResource;
    using Requirements = OrderedMap<ResourceType, RequiredResource>;

    /// The events of all sites, with the element index.
    static inline SceneEvent<int> OnConstructionUnlocked, OnConstructionUnlockedInitially, OnConstructionUnlock,
        OnConstructionConstructStart, OnConstructionComplete, OnConstructionCompleted, OnConstructionSetupAndCompleted,
        OnUpdateRequirements;
    static inline SceneEvent<int, bool> OnToggleInteractableVisibility;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override;

    void Unlock();
    /// These only write the save, so that the next load starts from that state.
    void PreUnlock();
    void PreConstruct();
    /// Holds the site hidden. After `ForceEnable` it shows at the next `CheckState`.
    void ForceDisable();
    void ForceEnable() { _forceDisabled = false; }
    /// Before initialisation.
    void ForceStageInitial(int stage) { stageInitial = stage; }
    void CheckState();
    void UpdateInteractable();
    void DisableAnimator();

    /// One step of delivery by the player, called every physics step while he stands on the pad.
    void Construct(Ref<Pawn> pawn);
    void StopConstruction();
    void OnInteractionEnter(Ref<Pawn> pawn) override { Construct(pawn); }
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void CompleteStage();
    void CompleteConstruction();

    bool Unlocked() const { return _unlocked; }
    bool Completed() const { return _completed; }
    /// It counts as built from the start.
    bool CompletedInitially() const { return _completedInitially; }
    /// False from the completion of a stage to the end of its animation.
    bool InteractionAvailable() const { return _interactionAvailable; }
    void SetInteractionAvailable(bool available) { _interactionAvailable = available; }
    /// The stage count once all are done.
    int CurrentStage() const { return _currentStage; }
    int StageCount() const { return static_cast<int>(stageRequirements.size()); }
    /// Of the current stage, in its order.
    const Requirements& CurrentResources() const { return _currentResources; }
    /// Every kind that any stage needs.
    const std::vector<ResourceType>& ResourceTypes() const { return _resourceTypes; }

    Ref<Interactable> GetInteractable() const { return interactable; }
    /// How near to the pad's middle the player must stand.
    float ConstructionDistanceError() const { return constructionDistanceError; }
    bool UnlockedInitially() const { return unlockedInitially; }
    bool IgnoreLevelProgress() const { return ignoreLevelProgress; }
    int StageInitial() const { return stageInitial; }
    const std::vector<ResourceCollection>& StageRequirements() const { return stageRequirements; }
    SoundManager::ConstructionSoundType SoundType() const { return soundType; }
    bool OverrideObjectivePointerTransform() const { return _overrideObjectivePointerTransform; }
    Ref<Transform> ObjectivePointerTransformOverride() const { return _objectivePointerTransformOverride; }

    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

    SceneEvent<> onUnlock;          ///< At the moment of unlocking.
    SceneEvent<> onUnlocked;        ///< After that, and at every later load.
    SceneEvent<> onConstructStart;  ///< When the first units of a kind are sent.
    SceneEventDelayed onComplete;   ///< At the moment of completion.
    SceneEvent<> onCompleted;       ///< After that, and at every later load.
    SceneEvent<> onSetupAndCompleted;

    SceneEvent<> OnInitialized;
    SceneEvent<> OnStageCheck;
    SceneEventInt OnStageComplete;     ///< With the index of the stage.
    SceneEvent<> OnCompletedAnalytic;  ///< First of all at the completion.

protected:
    void OnActivated() override;

private:
    // Loading.
    const ConstructionOverrides* ApplyOverride();
    void CollectResourceTypes();
    void ReadDeliverySpeed();
    void LoadProgress(const ConstructionOverrides* levelOverride);
    void SetupCurrentResources();
    void ListenToAnimator();
    void ForwardEvents();
    void ReplayCompletion(bool saved);
    void InitializeLabel();
    void InvokeStageInitEvents();
    void ValidateCompletion();
    void SaveProgress() const;

    // Delivery.
    void Interact(Ref<Pawn> pawn);
    void SendShares(Ref<Pawn> pawn);
    int ShareOf(int remaining, int stock) const;
    void Construct(Ref<Pawn> pawn, ResourceType resourceType, int resourceAmount, float throwAngle);
    void ThrowItem(Template<PickupObject> itemTemplate, Vector3 start, float throwAngle, Action<> onArrived);
    void Receive(ResourceType resourceType, int amount);
    void CheckStage();
    void CheckMissingResources();
    void ReportSpending();
    void ApplyQueuedResources();
    void AnnounceInteraction(bool interacting) const;

    // Completion.
    Routine CompletionSequence();
    Routine CallOnComplete();
    void SaveCompletion();
    Routine ShowInterstitial();
    void SpawnEffects(const Optional<std::vector<Effect>>& effects) const;

    Ref<ConstructionUI> constructionUI;
    Ref<Interactable> interactable;
    float constructionDistanceError = 0.65f;
    bool showInterstitial = true;
    bool unlockedInitially = true;
    bool ignoreLevelProgress = false;
    bool disableAnimatorOnCompleted = false;
    int stageInitial = 0;
    std::vector<ResourceCollection> stageRequirements;
    Optional<std::vector<Effect>> stageCompleteEffects;
    Optional<std::vector<Effect>> constructionCompleteEffects;
    SoundManager::ConstructionSoundType soundType{};
    bool _overrideObjectivePointerTransform = false;
    Ref<Transform> _objectivePointerTransformOverride;

    bool _unlocked = false;
    bool _completed = false;
    bool _completedInitially = false;
    bool _interactionAvailable = true;
    bool _forceDisabled = false;
    bool _checkForMissing = false;
    int _currentStage = 0;
    Requirements _currentResources;
    std::vector<ResourceType> _resourceTypes;
    std::vector<int> _queuedResourceIndexes;  ///< Of the resource save: sent, but not yet taken from the stock.
    OrderedMap<ResourceType, int> _currentUsedResource;  ///< What each kind still needed when the interaction began.
    float _interactionDuration = 0;                      ///< Seconds of fixed steps spent in the zone.
    float _interactionResetTime = 0;                     ///< Game time.
    float _constructionAvailableTime = 0;                ///< Game time.
    float _constructionSpeed = 1;
    float _constructionCooldown = 0;        ///< Seconds of game time.
    float _throwDuration = 0.6f;            ///< Seconds of game time.
    float _throwAnimationDuration = 0.25f;  ///< Seconds of game time.
    ProcessHandle _onCompleteProcess{"Construction/OnComplete"};
};
