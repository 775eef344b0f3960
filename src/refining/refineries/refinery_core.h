#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_entity.h"
#include "shell/config/resource_info.h"

class ArmorData;
class Pawn;
class PickupObject;
class ProductData;
class Refinery;
class ResourceData;
class ToolData;

/// How products are paid out.
struct RefineryPayout {
    bool dequeue = false;            ///< They come out of the queue.
    bool forAd = false;              ///< A reward or a skip.
    bool updateAmountQueued = true;  ///< Counts only with `dequeue`.
    bool idle = false;               ///< Finished while the player was away: no popups.
    bool refreshResources = true;
};

/// The engine of one refinery: it takes the resources, works through the saved queue and pays the products.
class RefineryCore : public Tracked {
public:
    explicit RefineryCore(Ref<Refinery> refinery);
    void RemoveListeners();

    /// `resources` is the cost of one of the `amount` units. The caller has checked that the player holds them.
    void Refine(Ref<Pawn> pawn, std::vector<ResourceInfo> resources, int amount);
    /// Pays each product `amount` times.
    void Refined(std::vector<ProductInfo> products, int amount, RefineryPayout payout);
    /// Takes one product off the saved queue and pays it.
    void RefineNext();

    /// With the bonus of an upgraded refinery.
    int GetRefineAmount(int amount) const;
    int GetBonusRefineAmount(int amount) const;

    int AmountQueued() const { return _amountQueued; }
    void SetAmountQueued(int amount) { _amountQueued = amount; }
    /// From the start of a refine until its last product is paid.
    bool RefineryActive() const { return _refineryActive; }

    /// Does nothing while it runs.
    void StartRefiningSequence();
    void EndRefiningSequence();

    void UpdateCurrentRequirementResourceTypes();
    void UpdateCurrentProductResourceTypes();
    /// Tells the header which resources matter here.
    void ActiveResourcesEvent(bool onEnter) const;
    /// Writes the number of queued goods to the classic label.
    void ShowAmountQueued() const;
    /// The collect popup's notices.
    void UpdateUI();
    void CheckAd() const;

private:
    // Taking the resources.
    int Take(const ResourceInfo& requirement, int amount, int units);
    void ReportProductMovement(int units);
    void ThrowResources(ResourceType type, int consumed, Vector3 origin, Action<> onArrived);
    void ThrowPickup(Template<PickupObject> original, Vector3 origin, Action<> onArrived);
    /// Once the resources have arrived: queue and work, or pay at once.
    void Start(int units);
    void PreloadEquipment();

    // Working.
    Routine BeginWork();
    Routine RefiningSequence();
    Routine IndependentRefiningSequence();
    Routine FillProgress();
    Routine WaitForTick();

    // Paying.
    /// Answers whether it was a tool or armor.
    bool Pay(const ProductData& product, int amount, int position, RefineryPayout payout);
    void PayResource(ResourceType type, int amount, RefineryPayout payout) const;
    void PayTool(const Asset<ToolData>& tool, bool idle);
    void PayArmor(const Asset<ArmorData>& armor, bool idle);
    void ShowGain(const ResourceData& resource, int amount, int position);
    void RefreshLabel(bool gearUpgrade, RefineryPayout payout) const;
    void ToggleLabelByZone(bool force) const;
    void RefinedSfx() const;

    Ref<Refinery> _refinery;
    RoutineToken _refiningSequenceRoutine;
    std::vector<ResourceType> _currentRequirementResourceTypes;
    std::vector<ResourceType> _currentProductResourceTypes;
    int _amountQueued = 0;
    bool _refineryActive = false;
};
