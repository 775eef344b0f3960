#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "shell/config/resource_info.h"
#include "shell/pools/effect_manager.h"
#include "world/level/level_element.h"

class ArmorData;
class PickupObject;
class PickupUI;
class ProductData;
class ResourceData;
class ToolData;
struct ResourcePickupData;

/// A pile of one product that the player collects: on entry, by a button, or for an advertisement or tickets. With
/// repeats and a timer it comes back after a cooldown.
class Pickup : public LevelElement, public ISetup, public ILateStep, public ISavableElement, public IInteractable {
public:
    /// Before `Initialize`.
    void SetRemotes(const ResourcePickupData& remoteData);
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override { ValidateCompletion(); }
    void OnLateStep(float deltaTime, bool force) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;

    /// Collects the pile, if `CanCollect`.
    void ExecutePickup(Ref<Pawn> pawn, bool ticketUsed);
    /// A free pile cannot be taken again before it is back; one that is paid for can.
    bool CanCollect(bool ticketUsed) const;
    /// Switches the pile off once its items have landed.
    void Disable();
    void SetPickUpObjects(Asset<ResourceData> resourceData);

    int RepeatAmount() const { return repeatAmount; }
    const ProductInfo& Product() const { return product; }
    /// Collected and not yet back.
    bool Collected() const { return _collected; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    struct ItemPose {
        Vector3 position;
        Quaternion rotation;
    };
    /// One taking of the pile, as its flying items know it.
    struct Collection {
        Ref<Pawn> pawn;
        Ref<Transform> target;
        int amount = 0;
        bool ticketUsed = false;
        Asset<ProductData> product;
        std::size_t landed = 0;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Teardown() override;

    void ChangeMesh();
    void RecordItems();
    void RestoreCooldown(double endTime);
    void ValidateCompletion();
    void SetZoneActive(bool active);
    void ReportItemLoss();
    std::string AnalyticsName() const;
    Ref<PickupUI> Label() const { return pickupUI.Enabled() ? pickupUI.Value() : nullptr; }

    void Collect(const Shared<Collection>& collection);
    void GrantResource(const Collection& collection);
    void GrantTool(const Asset<ToolData>& tool);
    void GrantArmor(const Asset<ArmorData>& armor);
    void LaunchItems(const Shared<Collection>& collection);
    void Announce(const Collection& collection);
    void LandItem(Collection& collection, std::size_t index);
    void EquipLanded(const Collection& collection);
    void ResetItem(std::size_t index);
    void FinishCollection(bool ticketUsed);
    void ShrinkAway();

    bool CoolingDown() const;
    void BeginCooldown(bool ticketUsed);
    void ResumeCooldown(double endTime);
    void StartCooldown(float duration, bool ticketUsed);
    void StopCooldown();
    Routine TimerSequence(float duration, bool ticketUsed);
    void ComeBack(bool ticketUsed);
    void SaveCooldownEnd(double endTime);
    void Grow();
    Routine DisableSequence();

    int elementIndex = 0;
    ProductInfo product;
    Optional<Ref<PickupUI>> pickupUI;
    bool forAd = false;
    bool enableUiForFree = false;  ///< A free pile that waits for its button.
    bool timerEnabled = false;
    Ref<SceneObject> opaqueObject;
    Ref<SceneObject> fadedObject;  ///< Stands in during a cooldown.
    int repeatAmount = 1;          ///< Collections left.
    float timerDuration = 0;       ///< Seconds.
    std::vector<Ref<PickupObject>> pickupObj;
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    Optional<std::vector<Effect>> completeEffects;
    Curve appearCurve;
    SceneEvent<> onPickup;  ///< These three come once for each item that lands.
    SceneEvent<> onComplete;
    SceneEvent<> onCompleted;  ///< Also when a level loads with the pile gone.
    bool minimalHierarchy = false;
    Ref<PickupObject> pickupObjectForMinimalHierarchy;

    bool _collected = false;
    bool _pickupAnimationDone = false;
    std::vector<ItemPose>
        _itemPoses;  ///< At rest and local, as the pile may be initialised on a tile that has not grown yet.
    /// Paying with tickets adds a short one beside the cooldown of an advertisement.
    std::vector<RoutineToken> _cooldowns;
    ProcessHandle _animationProcess{"Pickup/Animation"};
    ProcessHandle _disableProcess{"Pickup/Disable"};
};
