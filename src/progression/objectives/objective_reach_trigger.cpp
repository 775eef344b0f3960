/*
 * Saves the first touch by the player that finds this trigger's objective active, then has the
 * objective chain test its requirement. Initialize reads the saved state before touches count, and
 * both collider callbacks go through Touched to Activate.
 */
#include "progression/objectives/objective_reach_trigger.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "persistence/records/objective_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"

REGISTER_COMPONENT(ObjectiveReachTrigger, LevelElement);

void ObjectiveReachTrigger::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("index", _index);
    fields("onActivate", _onActivate);
    fields.Optional("objectivePivot", _objectivePivot);
    fields.Inspect("reached", _active);
    fields.Method("Activate", &ObjectiveReachTrigger::Activate);
}

void ObjectiveReachTrigger::Initialize(Ref<Level> level, Action<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    _active = SaveManager::I->Objectives()->GetTriggerReached(_index);
    _initialized = true;
}

void ObjectiveReachTrigger::Touched(Ref<Collider> other) {
    if (!_initialized || _active || !other->GetComponentInParents<Player>()) return;
    Activate();
}

void ObjectiveReachTrigger::Activate() {
    // Nothing is marked on this return, so a player already standing inside is tried again on the
    // next stay event.
    if (!ObjectiveManager::I || !ObjectiveManager::I->IsReachTriggerActive(_index)) return;
    _active = true;
    // Saved before the check, which reads the reached flag back from the same save.
    SaveManager::I->Objectives()->SetTriggerReached(_index);
    ObjectiveManager::I->CheckCurrentObjective();
    RaiseGuarded(_onActivate, "ObjectiveReachTrigger's onActivate");
}
