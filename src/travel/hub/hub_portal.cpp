/*
 * Runs one portal of a level. Initialize fixes whether it counts as activated and closes the ring,
 * Setup gathers the destinations and then lets the ui fill its buttons from them, and a player
 * pawn that enters or leaves opens or closes the ring.
 */
#include "travel/hub/hub_portal.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "travel/hub/hub_portal_ui.h"
#include "world/level/billboard.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HubPortal);

void HubPortal::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("billboard", billboard);
    fields("ui", ui);
    fields("portalData", portalData);
    fields("dynamicPortals", dynamicPortals);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
}

void HubPortal::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (Initialized()) return;
    _activated = IsActivated();
    if (billboard.Enabled()) billboard.Value()->SetActive(true);
    if (ui.Enabled()) ui.Value()->Initialize(this);
    ToggleInteractionState(false);
    LevelElement::Initialize(level, onInitialized);
}

void HubPortal::Setup() {
    // Without an active return point a return portal has nowhere to lead, so it hides itself and
    // leaves its buttons unfilled.
    if (GetPortalType() == PortalType::Return && !SaveManager::I->Game()->ReturnPointValue().active) {
        SetActive(false);
        return;
    }
    // Has to come before the ui's Setup, which counts and fills its buttons from this list.
    CollectDestinations();
    if (ui.Enabled()) ui.Value()->Setup();
}

void HubPortal::CollectDestinations() {
    _destinationHubPortals.clear();
    // A dynamic portal fills its buttons from dynamicPortals instead, and with an empty list a
    // return portal is left with the back button alone.
    if (GetPortalType() == PortalType::Dynamic || GetPortalType() == PortalType::Return) return;
    for (const Ref<LevelElement>& element : GetLevel()->LevelElements()) {
        const Ref<HubPortal> other = element.As<HubPortal>();
        // Portals that aren't activated are listed too; their buttons appear locked.
        if (other && other != this) _destinationHubPortals.push_back(other);
    }
}

void HubPortal::OnLateStep(float deltaTime, bool force) {
    if (billboard.Enabled()) TurnBillboard(*billboard.Value(), *GetTransform(), true);
}

void HubPortal::OnInteractionEnter(Ref<Pawn> pawn) {
    if (pawn->GetGang() == Data::Pawns::Gang::Player) ToggleInteractionState(true);
}

void HubPortal::OnInteractionExit(Ref<Pawn> pawn) {
    if (pawn->GetGang() == Data::Pawns::Gang::Player) ToggleInteractionState(false);
}

void HubPortal::ToggleInteractionState(bool enable) {
    if (ui.Enabled()) ui.Value()->ToggleButtons(enable);
    // The two colliders swap, so after each call exactly one of them is enabled.
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
}
