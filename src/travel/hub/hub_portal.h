#pragma once

#include "foundation/utilities/optional.h"
#include "travel/hub/hub_portal_data.h"
#include "world/level/level_element.h"

class Collider;
class HubPortalUI;

/// Shows a ring of buttons that lead to the other hub portals of its level. As the dynamic portal, which the player
/// calls to his planet, it leads home; as the return portal, back again.
class HubPortal : public LevelElement, public ISetup, public ILateStep, public IInteractable {
public:
    /// Does nothing the second time, as the dynamic portal is pooled.
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void ToggleInteractionState(bool enable);

    bool IsActivated() const { return PortalTypeUnlocked(GetPortalType()); }
    /// As of its initialisation.
    bool Activated() const { return _activated; }
    const HubPortalData& PortalData() const { return portalData; }
    PortalType GetPortalType() const { return portalData.portalType; }
    const std::vector<Ref<HubPortal>>& DestinationHubPortals() const { return _destinationHubPortals; }
    const std::vector<DynamicPortalData>& DynamicPortals() const { return dynamicPortals; }

    void Describe(Fields& fields) override;

private:
    void CollectDestinations();

    Optional<Ref<Transform>> billboard;
    Optional<Ref<HubPortalUI>> ui;
    HubPortalData portalData;
    std::vector<DynamicPortalData> dynamicPortals;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;

    bool _activated = true;
    std::vector<Ref<HubPortal>> _destinationHubPortals;
};
