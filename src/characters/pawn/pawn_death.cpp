// How a character's life ends, and its role as a protector.

#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_protect_controller.h"
#include "characters/config/pawn_data.h"
#include "characters/labels/pawn_ui.h"
#include "characters/npc/npc_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "foundation/processes/process_manager.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"

namespace {

/// Forgets the listeners first, so that those of the character's next life, added during the raise, stay.
template <class... Args>
void RaiseOnce(SceneEvent<Args...>& event, Args... args) {
    // The raise walks this copy, so clearing the event does not empty the list being walked.
    const SceneEvent<Args...> listeners = event;
    event.RemoveAll();
    listeners.Raise(args...);
}

}  // namespace

// Goes through combat with no killer instead of calling Death directly.
void Pawn::Kill(AttackType attackType) {
    combat->Kill(attackType, nullptr);
}

void Pawn::Death(AttackType attackType, Ref<Pawn> killer) {
    Dismount();
    Drop(true);
    // Has to follow Dismount, which switches physics back on for a rider.
    TogglePhysics(false);
    for (const Ref<PawnComponent>& part : _runOrder) part->OnDeath(attackType, killer);
    ReportKill(killer);
    if (_skin) _skin->OnDeath(attackType);
    // An enemy is a creature with behaviour data that answers an attack with something other than
    // flight; a fleeing animal's death raises no event and advances no objective.
    if (const Asset<NPCData> kind = pawnData.As<NPCData>();
        kind && kind->BehaviourData() && kind->BehaviourData()->AttackResponse() != AttackResponseType::Flee) {
        EventManager::Events.OnEnemyKilled.Raise();
        if (ObjectiveManager::I) ObjectiveManager::I->EnemyKilled(pawnData->Id());
    }
    LeaveProtection();
    // Comes last, so listeners find the character dismounted, empty-handed and out of its
    // protector role.
    RaiseOnce(OnDeathEvent, attackType);
}

// Analytics hears of each death, with level 0 for a character without a label; the statistic grows
// only when the killer is a player.
void Pawn::ReportKill(Ref<Pawn> killer) {
    Analytics::AnalyticsTracker::TrackKill(killer, ui ? ui->PawnLevel() : 0, pawnData->Id());
    if (killer.Is<Player>()) SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Kills, 1);
}

void Pawn::RaiseDespawn() {
    // Dropped without being raised, so a character that despawns alive does not carry them into
    // its next life.
    OnDeathEvent.RemoveAll();
    RaiseOnce(OnDespawn);
}

void Pawn::LeaveProtection() {
    const Ref<Pawns::PawnProtectController> controller = _protectController;
    if (!controller) return;
    // Must be raised while _protectController is set, because UnfollowProtectController reads it
    // unchecked.
    _onStopProtect.Raise(this);
    controller->RemoveProtectee(this);
    _onStopProtect.RemoveAll();
    _onStartProtect.RemoveAll();
}

void Pawn::InitializeProtector(Ref<Pawns::PawnProtectController> controller) {
    ProcessManager::I->StartRoutine(BecomeProtector(controller));
}

Routine Pawn::BecomeProtector(Ref<Pawns::PawnProtectController> controller) {
    // Remembers which life asked. If _life is 3 here and 4 when the wait ends, the routine stops
    // and the new life does not inherit the role. The wait also ends on such a change, so it does
    // not linger.
    const int life = _life;
    // The shield is part of the skin, which may load later than the character.
    co_yield Wait::Until([this, life] { return life != _life || (Initialized() && SkinSet()); });
    if (life != _life) co_return;

    _protectController = controller;
    _onStartProtect.Add(this, &Pawn::FollowProtectController);
    _onStopProtect.Add(this, &Pawn::UnfollowProtectController);
    _onStartProtect.Raise(this);
}

void Pawn::FollowProtectController() {
    // Unfollowing first keeps a repeated start from registering the same listeners twice.
    UnfollowProtectController();
    RefreshProtectorShield();
    _protectController->OnAddedProtectee.Add(this, &Pawn::RefreshProtectorShield);
    _protectController->OnEmptyProtectees.Add(this, &Pawn::RefreshProtectorShield);
}

void Pawn::UnfollowProtectController() {
    _protectController->OnAddedProtectee.RemoveOwner(this);
    _protectController->OnEmptyProtectees.RemoveOwner(this);
    if (_skin) _skin->DisableProtectionShield();
}

// Serves both controller events, because it works the shield out afresh from the controller's
// present state.
void Pawn::RefreshProtectorShield() {
    if (!_skin) return;
    if (_protectController && _protectController->Protecting() && _protectController->HasActiveProtectees()) {
        _skin->EnableProtectionShield();
    } else {
        _skin->DisableProtectionShield();
    }
}
