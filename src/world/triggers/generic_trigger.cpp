/*
 * Turns physical contact into enter and exit events, with optional delays, sounds and a timer.
 * Contacts pass through Filter, then OnEnter or OnExit, which check and set the flags at once and
 * start the delayed Enter or Exit. Those two start or stop the timer, play the sound and raise the
 * event. The flags belong to the trigger as a whole, not to each visitor, so it is either entered
 * or not, however many are inside.
 */
#include "world/triggers/generic_trigger.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/processes/routine_ext.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/level/guarded_event.h"

REGISTER_COMPONENT(GenericTrigger);

void GenericTrigger::Describe(Fields& fields) {
    fields("enterOnlyOnce", enterOnlyOnce);
    fields("exitOnlyOnce", exitOnlyOnce);
    fields("compatiblePawns", compatiblePawns);
    fields("pawnsOnly", pawnsOnly);
    fields("mustBeAlive", mustBeAlive);
    fields("compatibleColliders", compatibleColliders);
    fields("compatibleCollidersOnly", compatibleCollidersOnly);
    fields("allowTriggers", allowTriggers);
    fields("useTimer", useTimer);
    fields("requiredTimeToSpendInTrigger", requiredTimeToSpendInTrigger);
    fields("repeatableTimer", repeatableTimer);
    fields("amountOfTimesCanBeRepeated", amountOfTimesCanBeRepeated);
    fields("timerResetsAfterExit", timerResetsAfterExit);
    fields("onEnterDelay", onEnterDelay);
    fields("onExitDelay", onExitDelay);
    fields("onEnter", onEnter);
    fields("onExit", onExit);
    fields("onTimerFinished", onTimerFinished);
    fields("onRepeatableTimerReset", onRepeatableTimerReset);
    sounds.Describe(fields);
    fields.Inspect("entered", _entered);
}

void GenericTrigger::OnCreated() {
    RegisterMultipleConditionEventObject();
    // The trigger listens to its own event, so its bookkeeping runs whenever the timer event is
    // raised; Teardown removes the handler again.
    onTimerFinished.Add(this, &GenericTrigger::TimedTriggerFinished);
}

void GenericTrigger::Teardown() {
    onTimerFinished.Remove(this, &GenericTrigger::TimedTriggerFinished);
}

void GenericTrigger::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> GenericTrigger::GetMultipleConditionEvents() const {
    // Only conditions wired to entering and leaving are found here; the timer events are not
    // searched.
    return MultipleConditionEvent::WiredTo({&onEnter, &onExit});
}

void GenericTrigger::OnContactEnter(Ref<Collider> other) {
    Filter(other, &GenericTrigger::OnEnter);
}

void GenericTrigger::OnContactExit(Ref<Collider> other) {
    Filter(other, &GenericTrigger::OnExit);
}

void GenericTrigger::Filter(Ref<Collider> other, Crossing crossing) {
    if (CantBeTriggered(other)) return;
    const Ref<Pawn> pawn = other->GetComponentInParents<Pawn>();
    // With pawnsOnly a character is required; with neither restriction anything passes, and the
    // pawn may be null. A collider that fails here can still pass by being listed, if
    // compatibleCollidersOnly is set. It then goes on without a pawn, which skips the checks on
    // kind and life.
    if (pawnsOnly ? static_cast<bool>(pawn) : !compatibleCollidersOnly) {
        (this->*crossing)(other, pawn);
    } else if (compatibleCollidersOnly && Listed(other)) {
        (this->*crossing)(other, nullptr);
    }
}

bool GenericTrigger::CantBeTriggered(Ref<Collider> other) const {
    if (other->IsTrigger() && !allowTriggers) return true;
    // Colliders on the skin layer are refused even when triggers are allowed.
    return AssetManager::Assets().layers.pawnSkin.Contains(other->GetObject()->Layer());
}

bool GenericTrigger::Listed(Ref<Collider> other) const {
    return CollectionExt::Contains(compatibleColliders, other);
}

// Needs a pawn that is not null; the callers test that first.
bool GenericTrigger::PawnCompatable(Ref<Pawn> pawn) const {
    return TriggerAccepts(*pawn, compatiblePawns) && (!mustBeAlive || pawn->Alive());
}

void GenericTrigger::OnEnter(Ref<Collider> other, Ref<Pawn> pawn) {
    // While one visitor is inside, a second one changes nothing, and the first compatible exit
    // ends the stay for both. With enterOnlyOnce, _hadEntered also blocks each later entry.
    if (_entered || (enterOnlyOnce && _hadEntered) || (pawn && !PawnCompatable(pawn))) return;
    if (pawn.Is<Player>()) WatchDeath(pawn);
    // Set before the delay begins, so that another contact during the wait does not start a second
    // Enter.
    _hadEntered = _entered = true;
    _exited = false;
    RoutineExt::StartDelayed(this, {this, [this, pawn] { Enter(pawn); }},
                             onEnterDelay.Enabled() ? onEnterDelay.Value() : 0);
}

void GenericTrigger::OnExit(Ref<Collider> other, Ref<Pawn> pawn) {
    if (_exited || (exitOnlyOnce && _hadExited) || (pawn && !PawnCompatable(pawn))) return;
    _hadExited = _exited = true;
    _entered = false;
    RoutineExt::StartDelayed(this, {this, [this, pawn] { Exit(pawn); }},
                             onExitDelay.Enabled() ? onExitDelay.Value() : 0);
}

void GenericTrigger::WatchDeath(Ref<Pawn> player) {
    // One subscription is enough: a player who enters again must not add a second handler.
    if (_watchedPlayer) return;
    _watchedPlayer = player;
    player->OnDeathEvent.Add(this, &GenericTrigger::ExitOnDeath);
}

void GenericTrigger::ExitOnDeath() {
    // Death goes through OnExit, so it meets the same tests as walking out and cannot cause a
    // second exit after one that has already happened.
    OnExit(_watchedPlayer->GetCollider(), _watchedPlayer);
}

void GenericTrigger::Enter(Ref<Pawn> pawn) {
    StartTimer();
    sounds.EnterSound(this);
    RaiseInLevel(onEnter, "GenericTrigger's OnEnter", *this);
}

void GenericTrigger::Exit(Ref<Pawn> pawn) {
    StopTimer();
    sounds.ExitSound(this);
    RaiseInLevel(onExit, "GenericTrigger's OnExit", *this);
}

void GenericTrigger::StartTimer() {
    // The handle is kept so that StopTimer can end the wait. With the timer enabled, leaving after
    // 2 of 5 seconds means that onTimerFinished is not raised for that stay.
    if (IsTimerEnabled() || CanRepeatTimer()) _timerRoutine = StartRoutine(HandleTimer());
}

void GenericTrigger::StopTimer() {
    if (IsTimerEnabled()) _timerRoutine.Stop();
}

Routine GenericTrigger::HandleTimer() {
    co_yield Wait::Seconds(requiredTimeToSpendInTrigger);
    onTimerFinished.Raise();
}

void GenericTrigger::TimedTriggerFinished() {
    _timedTriggerFinished = true;
    // Asked before the count goes up, so the check sees the number of earlier repeats.
    if (!CanRepeatTimer()) return;
    ++_timedTriggerRepeatedAmount;
    StartRoutine(ResetTimer());
}

// The seconds run from the end of the timer. Afterwards the finished flag is cleared and the event
// raised, but the timer itself is not started here.
Routine GenericTrigger::ResetTimer() {
    co_yield Wait::Seconds(timerResetsAfterExit);
    _timedTriggerFinished = false;
    onRepeatableTimerReset.Raise();
}
