#pragma once

#include <vector>

#include "characters/combat/pawn_protector.h"
#include "characters/equipment/equipment_types.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "shell/pools/effect_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/level/attackable.h"
#include "world/level/level_element.h"

class PickupObject;
class ResourceData;
class ResourceUI;

namespace Data::Repositories::ToolsRepository {
class ToolEntity;
}

/// A tree, rock or other node that characters gather. Hits take its health and pay out; it regrows one regeneration
/// time after the first of them.
class Resource : public LevelElement,
                 public ILateStep,
                 public Interfaces::IAttackable,
                 public ISavableElement,
                 public IPoolable,
                 public IMultipleConditionEventObject,
                 public Interfaces::IPawnProtector {
public:
    NESTED_ENUM(AnimationType, Default, Wood);
    NESTED_ENUM(ColliderType, Single, Multiple);
    using ToolEntity = Data::Repositories::ToolsRepository::ToolEntity;

    /// Above the origin, where pickups start.
    static constexpr float PickupSpawnHeight = 0.5f;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    /// The node's label has come into view, so that its billboard follows the camera again.
    void OnLabelShown() { WakeIn(ElementPass::LateStep); }
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }
    void OnSpawn() override {}
    void OnReturn() override;
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    bool Alive() const override { return true; }
    Data::Pawns::Gang GetGang() const override { return Data::Pawns::Gang::Resource; }
    Ref<Pawn> GetPawn() override { return nullptr; }
    /// A hit with the attacker's current tool; the other arguments are ignored.
    void Damage(float damage, AttackType attackType, Ref<Pawn> attacker) override;
    void Gather(Ref<Pawn> pawn, const Shared<ToolEntity>& toolEntity, bool instantGather);
    /// A pet's hit, with the tool of its owner `pawn`.
    void DamageByPet(Ref<Pawn> pawn, float damageMultiplier);

    Ref<Pawns::PawnProtectController> ProtectController() const override { return _protectController; }
    ProtectEvent& OnStartProtect() override { return _onStartProtect; }
    ProtectEvent& OnStopProtect() override { return _onStopProtect; }
    void InitializeProtector(Ref<Pawns::PawnProtectController> controller) override;

    void ResetToInitialState();
    void ToggleColliders(bool enable);
    /// For a node that has just been placed.
    void BuildAnimation();

    const Asset<ResourceData>& GetResourceData() const { return resourceData; }
    float HealthCurrent() const { return _healthCurrent; }
    /// Never before its health has been loaded.
    bool UsedUp() const { return _healthLoaded && _healthCurrent <= 0; }
    /// Only while a node that was saved used up is loading.
    bool Gathered() const { return _gathered; }
    bool Savable() const { return savable; }
    /// Of the running cycle, in seconds.
    double RegenerationDuration() const { return _regenerationDuration; }
    double GetTimeRemaining() const;
    SceneEvent<>& OnGathered() { return onGathered; }
    SceneEvent<>& OnRegenerated() { return onRegenerated; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    friend class ResourceSway;

    /// Who struck, which decides how the amount is labelled.
    enum class Gatherer { Character, Pet };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLayerChanged() override;
    bool Full(float tolerance) const;
    /// Whether the billboard part is the node's label, and that is hidden.
    bool BillboardHidden() const;
    Vector3 PickupPoint() const;

    // The hit.
    bool LowToolLevel(const ToolEntity& toolEntity) const;
    void ShowResourceInfoPopup(ToolType toolType);
    float GetDamage(const Pawn& pawn, const ToolEntity& toolEntity, bool instantGather) const;
    float GetPetDamage(const Pawn& owner, const ToolEntity& toolEntity, float damageMultiplier) const;
    int GetCurrentDrop(float damage, const ToolEntity& toolEntity);
    void ReactToHit(bool audible);
    void RefuseHit(ToolType toolType);
    void OfferBreak();
    int ApplyGatherEffects(const Pawn& pawn, int amount) const;
    bool PayOut(Ref<Pawn> pawn, int amount);
    void AddToStock(int amount);
    void SpawnGibs(Ref<Pawn> pawn, int amount, Gatherer gatherer);
    void ThrowGibs(Template<PickupObject> original, Ref<Transform> target, int amount);
    void ShowAmount(int amount, Gatherer gatherer);

    // Regeneration.
    void LoadState();
    void SaveFullHealth();
    void AdvanceCycle(bool firstGather);
    void UpdateRegenerationTime(bool firstGather);
    void Regenerate();
    void StartRegeneration();
    Routine RegenerationSequence();
    Ref<ResourceUI> TimerLabel() const;
    void EnableTimer();

    // Looks.
    void ResetResourceStages();
    void RefreshStage();
    void ShowUsedUp();
    void ResetFullResourceEffects();
    void IdleAnimation();
    void HitAnimation(Action<> callback);
    void RegenerateAnimation(Action<> callback);

    int elementIndex = 0;
    Ref<Transform> content;  ///< What the animations move.
    ColliderType colliderType = ColliderType::Single;
    Ref<Collider> collider;
    std::vector<Ref<Collider>> colliders;
    Asset<ResourceData> resourceData;
    Optional<Ref<ResourceUI>> resourceUI;
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;
    AnimationType animationType = AnimationType::Default;
    bool idleAnimation = false;
    bool timer = false;
    bool savable = false;
    Ref<SceneObject> resourceStageStatic;          ///< What is left of a used-up node.
    std::vector<Ref<SceneObject>> resourceStages;  ///< From full to nearly used up.
    Optional<std::vector<Effect>> gatherStageEffects;
    Optional<std::vector<Effect>> gatherCompleteEffects;
    Optional<std::vector<Effect>> fullResourcesEffects;
    SceneEvent<> onGather;
    SceneEvent<> onGathered;  ///< Also while a used-up node loads.
    SceneEvent<> onRegenerated;
    SceneEvent<> onRegenerate;  ///< Also while a full node loads.
    SceneEvent<> onResetToInitialState;

    float _healthCurrent = 0;
    float _healthTotal = 0;
    bool _healthLoaded = false;
    bool _gathered = false;
    bool _billboardIsLabel = false;
    int _currentStage = 0;
    float _currentDrop = 0;  ///< The fraction carried from hit to hit.
    bool _regenerating = false;
    float _regenerationRateCurrent = 0;  ///< Seconds, drawn at set-up.
    double _regenerationDuration = 0;    ///< Seconds of the device clock.
    double _regenerationEndTime = 0;     ///< Device-clock seconds since year 1.
    double _timeRemaining = 0;           ///< Seconds of the device clock.
    Ref<Pawns::PawnProtectController> _protectController;
    ProtectEvent _onStartProtect;
    ProtectEvent _onStopProtect;
    RoutineToken _regenerationSequenceRoutine;  ///< On the level, so that it goes on while the node is inactive.
    ProcessHandle _animationProcess{"Resource/Animation"};  ///< All animations but the idle sway.
    int _swaySlot = -1;                                     ///< Kept by `ResourceSway`.
    ProcessHandle _buildProcess{"Resource/Build"};
};
