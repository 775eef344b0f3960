#pragma once

#include <memory>
#include <vector>

#include "characters/behaviours/patrol_behaviour.h"
#include "characters/combat/health_event.h"
#include "characters/combat/pawn_protect_controller.h"
#include "foundation/animation/scene_event_delayed.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/level/level_element.h"

class Construction;
class Pawn;
namespace Data::Pawns {
class PawnData;
}

/// Keeps one scripted character in a level: held locked until a scene event frees it, sent along a path, and
/// remembered in the level's save with its deaths.
class CustomPawnSpawner : public LevelElement,
                          public ISetup,
                          public IUpdate,
                          public ISavableElement,
                          public IMultipleConditionEventObject {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Setup() override;
    void OnUpdate(float deltaTime, bool force) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    bool SpawnAvailable() const;
    void Unlock();
    void UnlockAfterDelay(float delay);
    /// Frees the character and sends it along the destination path.
    void SetPatrol();
    void Kill();
    void ResetToInitialState();
    void SetAvailabilityCooldown(float cooldown);
    void SetAvailability();
    void CheckConstructions();
    /// A fight that the boss survived puts it back to rest.
    void FightEnded(bool bossKilled);
    void SpecialAttackActivated();

    Ref<Pawn> GetPawn() const { return _pawn; }
    bool Unlocked() const { return _unlocked; }
    int Deaths() const { return _deaths; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void SpawnPawn(Action<> onPawnInitialized);
    void PawnInitialized(Ref<Pawn> pawn, Action<> onPawnInitialized);
    void OnDeath(Ref<Pawn> pawn);
    /// After the dead character has gone back to its pool it is no longer the spawner's.
    void ForgetPawn(Ref<Pawn> pawn);
    Ref<Transform> GetSpawnPoint() const;
    void ResetToSpawnPosition();
    void ResetHealthEvents();
    void FinishUnlock();
    Routine UnlockSequence();
    Routine UnlockLater(float delay);
    void Withdraw();

    int elementIndex = 0;
    Asset<Data::Pawns::PawnData> pawnData;
    RangeF spawnDelay;
    std::vector<Ref<Transform>> spawnPoints;
    Pawns::PawnProtectSettings protection;
    bool bossSpawner = false;
    bool resetBossStateAfterPlayerDeath = false;
    SceneEvent<> onSpecialAttack;
    bool respawn = true;
    RangeF respawnDelay;
    Optional<float> toggleDistanceSqr{300, false};  ///< Squared.
    bool lockedInitially = true;
    std::vector<Ref<Transform>> lockedSpawnPoints;
    Pawns::Behaviours::PatrolType patrolBehaviourType = Pawns::Behaviours::PatrolType::Once;
    float patrolPathPointWaitTime = 0;  ///< Seconds of game time.
    std::vector<Ref<Transform>> destinationPath;
    SceneEventDelayed onUnlock;
    SceneEvent<> onUnlocked;
    SceneEvent<> onSpawn;
    SceneEvent<> onDestinationReached;
    SceneEvent<> onDeath;
    SceneEvent<> onDied;
    SceneEvent<> onResetToInitialState;
    std::vector<HealthEvent> healthEvents;

    Ref<Pawn> _pawn;
    Template<Pawn> _pawnTemplate;
    /// The path that a ping-pong patrol turns round in place.
    std::shared_ptr<std::vector<Ref<Transform>>> _patrolPath;
    int _deaths = 0;
    float _spawnAvailableTime = 0;  ///< Game time.
    bool _spawned = false;
    bool _unlocked = false;
    bool _unavailable = false;
    bool _constructionsCompleted = false;
    std::vector<Ref<Construction>> _constructions;
};
