#pragma once

#include <vector>

#include "characters/combat/attack_type.h"
#include "characters/config/pawn_types.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/triggers/trigger_rules.h"

class Pawn;

/// A volume that raises events when characters or objects come and go. It is a latch and counts no occupants: the
/// first to leave raises the exit.
class GenericTrigger : public Component, public IMultipleConditionEventObject {
public:
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    bool Entered() const { return _entered; }
    bool Exited() const { return _exited; }
    SceneEvent<>& OnEnterEvent() { return onEnter; }
    SceneEvent<>& OnExitEvent() { return onExit; }
    SceneEvent<>& OnTimerFinished() { return onTimerFinished; }
    SceneEvent<>& OnRepeatableTimerReset() { return onRepeatableTimerReset; }

    Data::Pawns::PawnType CompatiblePawns() const { return compatiblePawns; }
    void SetCompatiblePawns(Data::Pawns::PawnType kinds) { compatiblePawns = kinds; }
    std::vector<Ref<Collider>>& CompatibleColliders() { return compatibleColliders; }
    bool CompatibleCollidersOnly() const { return compatibleCollidersOnly; }
    bool PawnCompatable(Ref<Pawn> pawn) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void Teardown() override;

    /// The filters on what touches the volume.
    virtual void OnContactEnter(Ref<Collider> other);
    virtual void OnContactExit(Ref<Collider> other);
    /// The latch. `pawn` is absent for a collider that counts as an object.
    virtual void OnEnter(Ref<Collider> other, Ref<Pawn> pawn);
    virtual void OnExit(Ref<Collider> other, Ref<Pawn> pawn);
    /// The effects, after the delay.
    virtual void Enter(Ref<Pawn> pawn);
    virtual void Exit(Ref<Pawn> pawn);

    bool CantBeTriggered(Ref<Collider> other) const;
    bool Listed(Ref<Collider> other) const;

private:
    using Crossing = void (GenericTrigger::*)(Ref<Collider>, Ref<Pawn>);

    void OnTriggerEnter(Ref<Collider> other) override { OnContactEnter(other); }
    void OnTriggerExit(Ref<Collider> other) override { OnContactExit(other); }

    void Filter(Ref<Collider> other, Crossing crossing);
    void WatchDeath(Ref<Pawn> player);
    void ExitOnDeath();

    void StartTimer();
    void StopTimer();
    bool IsTimerEnabled() const { return useTimer && !_timedTriggerFinished; }
    bool CanRepeatTimer() const { return repeatableTimer && _timedTriggerRepeatedAmount < amountOfTimesCanBeRepeated; }
    Routine HandleTimer();
    void TimedTriggerFinished();
    Routine ResetTimer();

    bool enterOnlyOnce = false;
    bool exitOnlyOnce = false;
    Data::Pawns::PawnType compatiblePawns = Data::Pawns::PawnType::Player;  ///< No flag at all means every kind.
    bool pawnsOnly = true;
    bool mustBeAlive = false;
    std::vector<Ref<Collider>> compatibleColliders;
    bool compatibleCollidersOnly = false;
    bool allowTriggers = false;
    bool useTimer = false;
    float requiredTimeToSpendInTrigger = 1;  ///< Seconds of game time.
    bool repeatableTimer = false;
    int amountOfTimesCanBeRepeated = 1;  ///< A count of repeats, not a time.
    float timerResetsAfterExit = 1;      ///< Seconds from the timer's end, whether or not anybody has left.
    TriggerSounds sounds;
    Optional<float> onEnterDelay{0.5f, false};
    Optional<float> onExitDelay{0.5f, false};
    SceneEvent<> onEnter;
    SceneEvent<> onExit;
    SceneEvent<> onTimerFinished;
    SceneEvent<> onRepeatableTimerReset;

    bool _entered = false;
    bool _exited = false;
    bool _hadEntered = false;
    bool _hadExited = false;
    bool _timedTriggerFinished = false;
    int _timedTriggerRepeatedAmount = 0;  ///< A count of repeats, not a time.
    RoutineToken _timerRoutine;
    Ref<Pawn> _watchedPlayer;
};
