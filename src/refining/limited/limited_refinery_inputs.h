#pragma once

#include <map>

#include "foundation/processes/process_handle.h"
#include "refining/limited/limited_refinery_part.h"
#include "shell/config/resource_type.h"
#include "world/construction/required_resource.h"
#include "world/level/element_interfaces.h"

class AnimatorEventHandler;
class Animator;
class Interactable;
class PickupObject;
namespace Vornack::Clockwork {
class Satellite;
}

namespace Qivra::World::LimitedRefineries {

/// Takes the recipe's input from the player who stands at it, in throws that grow with the stay, up to the input cap.
class ResourceLimitedRefineryInput : public LimitedRefineryPart, public IInteractable {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void Interact(Ref<Pawn> pawn);
    void Throw(Ref<Pawn> pawn, ResourceType kind, int amount);
    void ResetInteractionDuration() { _interactionDuration = 0; }
    void Unlock() override;
    void UnlockInstantly() override;

    Ref<Interactable> GetInteractable() const { return interactable; }
    float ConstructionDistanceError() const { return constructionDistanceError; }
    const std::map<ResourceType, RequiredResource>& Resources() const { return _resources; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void ShowIndicator();
    void HideIndicator();
    void OnInputAmountChanged(int change);
    void OnLevelChanged();
    void Land(Ref<PickupObject> item, ResourceType kind, int amount);

    Ref<Interactable> interactable;
    Ref<Transform> gibPoint;
    float constructionDistanceError = 0.75f;

    std::map<ResourceType, RequiredResource> _resources;
    std::map<ResourceType, int> _queuedResources;
    float _interactionDuration = 0;  ///< Seconds of fixed steps spent in the zone.
    float _nextAllowedTime = 0;      ///< A moment of game time, in seconds.
    float _feedSpeed = 1;
    float _feedCooldown = 0.05f;     ///< Seconds of game time.
    float _throwDuration = 0.6f;     ///< Seconds of game time.
    float _landingDuration = 0.25f;  ///< Seconds of game time.
    Ref<Vornack::Clockwork::Satellite> _clock;
};

/// Input brought one unit at a time by a courier, who waits at the refinery until its output has room.
class DeliverableResourceLimitedRefineryInput : public LimitedRefineryPart, public ISavableElement {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    void StartDelivery();
    void OnReachedRefinery();
    void OnHandedOver();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void Teardown() override;

private:
    void RequestHandOver();
    void StopWaiting();
    Routine WaitToHandOver();

    Ref<Animator> courierAnimator;
    Ref<AnimatorEventHandler> courierAnimatorEventHandler;
    std::string startDeliveryAnimatorTriggerName = "Deliver";
    std::string handOverAnimatorTriggerName = "HandOver";
    std::string waitToHandOverAnimatorTriggerName = "Wait";
    int elementIndex = 0;

    ProcessHandle _waitProcess{"DeliverableResourceLimitedRefineryInput/Wait To Hand Over"};
};

}  // namespace Qivra::World::LimitedRefineries
