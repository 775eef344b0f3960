/*
 * Connects a stall in the world to its UI, its two interaction zones and the shared first-trade
 * event. Initialization subscribes the stall, sets the outside zone and then initializes the UI;
 * entering and leaving switch buttons and zones together. The subscription ends on deactivation
 * and returns on activation.
 */
#include "refining/traders/trader.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "refining/traders/trader_status.h"
#include "refining/traders/trader_ui.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"

REGISTER_COMPONENT(Trader, Building);

void Trader::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("traderUI", traderUI);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("onFirstTrade", onFirstTrade);
    fields.Method("AddNewTrader", &Trader::AddNewTrader);
}

void Trader::Initialize(Ref<Level> level, Action<> onInitialized) {
    Building::Initialize(level, onInitialized);
    ListenToFirstTrade();
    SwitchZone(false);
    traderUI->Initialize(level);
}

void Trader::OnActivated() {
    Building::OnActivated();
    // An activation before initialization does not subscribe; `Initialize` does that itself.
    if (Initialized()) ListenToFirstTrade();
}

void Trader::OnDeactivated() {
    EventManager::Events.OnFirstTrade.Remove(this, &Trader::FirstTrade);
    Building::OnDeactivated();
}

void Trader::ListenToFirstTrade() {
    // Both `Initialize` and `OnActivated` come here, so the handler is removed first; otherwise
    // one sale could raise `onFirstTrade` twice.
    EventManager::Events.OnFirstTrade.Remove(this, &Trader::FirstTrade);
    EventManager::Events.OnFirstTrade.Add(this, &Trader::FirstTrade);
}

void Trader::FirstTrade() {
    onFirstTrade.Raise();
}

void Trader::OnInteractionEnter(Ref<Pawn> pawn) {
    Building::OnInteractionEnter(pawn);
    traderUI->ToggleButtons(true, false);
    SwitchZone(true);
}

void Trader::OnInteractionExit(Ref<Pawn> pawn) {
    Building::OnInteractionExit(pawn);
    traderUI->ToggleButtons(false, false);
    SwitchZone(false);
}

// Keeps exactly one of the two colliders enabled, so the stall has one zone for a player outside
// and another for one inside.
void Trader::SwitchZone(bool inside) {
    interactionInactiveCollider->SetEnabled(!inside);
    interactionActiveCollider->SetEnabled(inside);
}

void Trader::AddNewTrader() {
    const std::string id = TraderStatus::CurrentTraderId();
    // Without a known level there is no record to count the stall on, and the call does nothing.
    if (id.empty()) return;
    TraderStatus::AddNewTrader(id, GameManager::I->ServerEpochTime());
}
