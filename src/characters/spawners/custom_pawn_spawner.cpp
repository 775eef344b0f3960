/*
 * Keeps one living character at a time, taken from a pool, and drives it through being locked,
 * freed, killed and spawned again. Initialize restores the unlocked state and the death count from
 * the level's save; after that OnUpdate polls SpawnAvailable, and SpawnPawn loads the template,
 * places the character and hooks its death. Unlock can spawn too, and its sequence ends in
 * SetPatrol. _spawned covers the time from the request to the death, while _pawn is set only once
 * the template has loaded.
 */
#include "characters/spawners/custom_pawn_spawner.h"

#include <algorithm>

#include "characters/behaviours/locked_behaviour.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_approach_behaviour.h"
#include "characters/bosses/boss_health.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/pawn_data.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(CustomPawnSpawner, LevelElement);

namespace {

// Empty slots are dropped before the draw, so {A, null, B} draws between A and B. With no filled
// slot the result is null, which lets GetSpawnPoint go on to its next choice.
Ref<Transform> RandomExisting(const std::vector<Ref<Transform>>& points) {
    std::vector<Ref<Transform>> existing;
    for (const Ref<Transform>& point : points) {
        if (point) existing.push_back(point);
    }
    return existing.empty() ? nullptr : existing[Random::Index(existing.size())];
}

}  // namespace

void CustomPawnSpawner::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields.Optional("pawnData", pawnData);
    fields("spawnDelay", spawnDelay);
    fields("spawnPoints", spawnPoints);
    fields("protection", protection);
    fields("bossSpawner", bossSpawner);
    fields("resetBossStateAfterPlayerDeath", resetBossStateAfterPlayerDeath);
    fields("onSpecialAttack", onSpecialAttack);
    fields("respawn", respawn);
    fields("respawnDelay", respawnDelay);
    fields("toggleDistanceSqr", toggleDistanceSqr);
    fields("lockedInitially", lockedInitially);
    fields("lockedSpawnPoints", lockedSpawnPoints);
    fields("patrolBehaviourType", patrolBehaviourType);
    fields("patrolPathPointWaitTime", patrolPathPointWaitTime);
    fields("destinationPath", destinationPath);
    fields("onUnlock", onUnlock);
    fields("onUnlocked", onUnlocked);
    fields("onSpawn", onSpawn);
    fields("onDestinationReached", onDestinationReached);
    fields("onDeath", onDeath);
    fields("onDied", onDied);
    fields("onResetToInitialState", onResetToInitialState);
    fields("healthEvents", healthEvents);
    fields.Inspect("deaths", _deaths);
    fields.Inspect("spawned", _spawned);
    fields.Inspect("unlocked", _unlocked);
    fields.Inspect("unavailable", _unavailable);
    fields.Method("Unlock", &CustomPawnSpawner::Unlock);
    fields.Method("UnlockAfterDelay", &CustomPawnSpawner::UnlockAfterDelay);
    fields.Method("SetPatrol", &CustomPawnSpawner::SetPatrol);
    fields.Method("Kill", &CustomPawnSpawner::Kill);
    fields.Method("ResetToInitialState", &CustomPawnSpawner::ResetToInitialState);
    fields.Method("SetAvailabilityCooldown", &CustomPawnSpawner::SetAvailabilityCooldown);
}

// Start-up

void CustomPawnSpawner::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    RegisterMultipleConditionEventObject();
    if (!pawnData) {
        Withdraw();
        return;
    }
    _constructions = GetComponentsInParents<Construction>(true);
    for (const Ref<Construction>& site : _constructions)
        site->onCompleted.Add(this, &CustomPawnSpawner::CheckConstructions);
    // With no construction above the spawner no event would ever set the flag, so the check also
    // runs once here.
    CheckConstructions();

    const Shared<LevelSave::SpawnerSaveData> record = SaveManager::I->CurrentLevel()->GetSpawnerSaveData(elementIndex);
    _unlocked = record->unlocked || !lockedInitially;
    _deaths = record->deaths;
    // Saved progress is replayed through onUnlocked and onDied only; onUnlock and onDeath, which
    // go with the moment itself, are not raised. Three saved deaths still raise onDied once.
    if (_unlocked) RaiseGuarded(onUnlocked, "CustomPawnSpawner's OnUnlocked");
    if (_deaths > 0) RaiseGuarded(onDied, "CustomPawnSpawner's OnDied");

    // With a minimum of 0 the time set by CheckConstructions stands. Otherwise the delay is
    // counted from the end of the start sequence, and _unavailable holds the spawner back until
    // then.
    if (spawnDelay.min > 0) {
        // A level reached by travel loads after the start sequence, whose end will not come again.
        if (GameManager::I && GameManager::I->GameStarted()) {
            SetAvailability();
        } else {
            _unavailable = true;
            EventManager::Events.StartGameSequenceFinished.Add(this, &CustomPawnSpawner::SetAvailability);
        }
    }
    if (protection.enabled && protection.protectController) protection.protectController->SetupProtectorObjects();
    LevelElement::Initialize(level, onInitialized);
}

void CustomPawnSpawner::Withdraw() {
    SetActive(false);
    if (GetLevel()) GetLevel()->RemoveLevelElement(this);
}

void CustomPawnSpawner::Setup() {
    if (!bossSpawner) return;
    EventManager::Events.OnBossFightEnded.Add(this, &CustomPawnSpawner::FightEnded);
    EventManager::Events.OnBossSpecialAttack.Add(this, &CustomPawnSpawner::SpecialAttackActivated);
}

void CustomPawnSpawner::CheckConstructions() {
    // all_of is true for an empty list, so a spawner under no construction passes at once. With
    // sites, the delay is drawn when the last one is complete: two of three done leave the time
    // untouched.
    _constructionsCompleted = std::ranges::all_of(_constructions, [](const auto& site) { return site->Completed(); });
    if (_constructionsCompleted) _spawnAvailableTime = Time::Now() + spawnDelay.GetRandom();
}

void CustomPawnSpawner::SetAvailability() {
    _unavailable = false;
    _spawnAvailableTime = Time::Now() + spawnDelay.GetRandom();
}

// Replaces the current wait instead of adding to it, so a short cooldown can also bring a spawn
// forward. It does not lift _unavailable.
void CustomPawnSpawner::SetAvailabilityCooldown(float cooldown) {
    _spawnAvailableTime = Time::Now() + cooldown;
}

// Spawning

bool CustomPawnSpawner::SpawnAvailable() const {
    // _deaths starts from the save, so with respawn off a character that died in an earlier
    // session does not come back. With respawn on the count is ignored.
    return ActiveInHierarchy() && _constructionsCompleted && !_unavailable && (respawn || _deaths == 0) && !_spawned &&
           Time::Now() >= _spawnAvailableTime;
}

void CustomPawnSpawner::OnUpdate(float deltaTime, bool force) {
    if (Initialized() && SpawnAvailable()) SpawnPawn({});
}

void CustomPawnSpawner::SpawnPawn(Action<> onPawnInitialized) {
    if (_spawned) return;
    // Set before the load, which may answer later: until then OnUpdate would otherwise ask for
    // another character on each update.
    _spawned = true;
    if (const Asset<NPCData> kind = pawnData.As<NPCData>()) kind->Setup();
    const auto loaded = [this, onPawnInitialized](Template<Pawn> original) {
        if (!original) return;
        _pawnTemplate = original;
        const Ref<Pawn> pawn = PoolManager::Spawn(original, 1, 1, 0, true);
        // This has to come first, because ResetHealthEvents and ResetToSpawnPosition work on _pawn
        // and do nothing while it is null.
        _pawn = pawn;
        ResetHealthEvents();
        // The order matters. OnDeath raises the scene events while the spawner still holds the
        // character, then the pool gets it back, and ForgetPawn drops it so that Teardown does not
        // return it a second time.
        pawn->OnDeathEvent.Add(this, [this, pawn, original](AttackType) {
            OnDeath(pawn);
            PoolManager::Return(original, pawn);
            ForgetPawn(pawn);
        });
        pawn->GetTransform()->SetParent(GetTransform());
        ResetToSpawnPosition();
        pawn->SetData(pawnData);
        const Ref<NPC> npc = pawn.As<NPC>();
        if (toggleDistanceSqr.Enabled() && npc) npc->SetToggleDistance(toggleDistanceSqr.Value());
        pawn->Initialize(GetLevel(), pawn->InThisLife<>([this, pawn, onPawnInitialized] {
            PawnInitialized(pawn, onPawnInitialized);
        }));
        if (!protection.enabled || !protection.protectController) return;
        if (protection.spawnedPawnProtectType == Pawns::ProtectType::Protector) {
            protection.protectController->AddProtector(pawn.As<Interfaces::IPawnProtector>());
        } else {
            protection.protectController->AddProtectee(pawn);
        }
    };
    pawnData->GetPawnTemplate<Pawn>({this, loaded});
}

void CustomPawnSpawner::PawnInitialized(Ref<Pawn> pawn, Action<> onPawnInitialized) {
    if (pawn.Is<Boss>() && !resetBossStateAfterPlayerDeath) {
        if (const Ref<BossHealth> health = pawn->Health().As<BossHealth>()) health->DisableResetHealthEvent();
    }
    // Reads the lock as it stands now: a spawn made by Unlock finds _unlocked already true and
    // skips this block. For a locked character the colliders stay off until SetPatrol enables
    // them.
    if (!_unlocked) {
        pawn->GetCollider()->SetEnabled(false);
        if (pawn->SkinSet()) pawn->Skin()->ToggleAttackableColliders(false);
        if (const Ref<NPC> npc = pawn.As<NPC>()) npc->SetBehaviour<LockedBehaviour>();
    }
    // This comes before the callback, so when Unlock did the spawning, onSpawn is raised ahead of
    // onUnlock.
    RaiseGuarded(onSpawn, "CustomPawnSpawner's OnSpawn");
    onPawnInitialized();
}

void CustomPawnSpawner::ResetHealthEvents() {
    if (_pawn && !healthEvents.empty()) _pawn->Health()->SetHealthEvents(healthEvents);
}

// Falls back in steps: a locked spawner with no filled locked point uses spawnPoints, and with
// none of those its own transform. An unlocked one begins at spawnPoints.
Ref<Transform> CustomPawnSpawner::GetSpawnPoint() const {
    Ref<Transform> point = _unlocked ? nullptr : RandomExisting(lockedSpawnPoints);
    if (!point) point = RandomExisting(spawnPoints);
    return point ? point : GetTransform();
}

void CustomPawnSpawner::ResetToSpawnPosition() {
    if (!_pawn) return;
    const Ref<Transform> point = GetSpawnPoint();
    _pawn->GetTransform()->SetPose(point->Position(), point->Rotation());
}

// Unlocking and the path

void CustomPawnSpawner::Unlock() {
    if (_unlocked) return;
    _unlocked = true;
    SaveManager::I->CurrentLevel()->UnlockSpawner(elementIndex);
    if (_spawned) {
        FinishUnlock();
    } else {
        // This spawn does not ask SpawnAvailable: unlocking requests the character at once,
        // whatever delay, construction or death count would have held OnUpdate back.
        SpawnPawn({this, &CustomPawnSpawner::FinishUnlock});
    }
}

void CustomPawnSpawner::FinishUnlock() {
    if (ActiveInHierarchy()) StartRoutine(UnlockSequence());
}

Routine CustomPawnSpawner::UnlockSequence() {
    if (onUnlock.eventDelay > 0) co_yield Wait::Seconds(onUnlock.eventDelay);
    RaiseGuarded(onUnlock.action, "CustomPawnSpawner's OnUnlock");
    RaiseGuarded(onUnlocked, "CustomPawnSpawner's OnUnlocked");
    // Tested after the wait, as the character may have died in the meantime.
    if (_pawn) SetPatrol();
}

void CustomPawnSpawner::UnlockAfterDelay(float delay) {
    if (ActiveInHierarchy()) StartRoutine(UnlockLater(delay));
}

Routine CustomPawnSpawner::UnlockLater(float delay) {
    co_yield Wait::Seconds(delay);
    Unlock();
}

void CustomPawnSpawner::SetPatrol() {
    if (!_pawn) return;
    // Collision comes back before the path is looked at, so a character without a destinationPath
    // is freed as well.
    _pawn->GetCollider()->SetEnabled(true);
    if (_pawn->SkinSet()) _pawn->Skin()->ToggleAttackableColliders(true);
    const Ref<NPC> npc = _pawn.As<NPC>();
    if (!npc || destinationPath.empty()) return;
    const Action<> reached{this,
                           [this] { RaiseGuarded(onDestinationReached, "CustomPawnSpawner's OnDestinationReached"); }};
    if (pawnData->Boss()) {
        npc->SetBehaviour<BossApproachBehaviour>(destinationPath, reached);
        return;
    }
    // The patrol works on a shared copy made once. A patrol that turns the path round therefore
    // leaves destinationPath in its configured order, and a later SetPatrol goes on with the same
    // copy.
    if (!_patrolPath) _patrolPath = std::make_shared<std::vector<Ref<Transform>>>(destinationPath);
    npc->SetBehaviour<Pawns::Behaviours::PatrolBehaviour>(_patrolPath, patrolBehaviourType, patrolPathPointWaitTime,
                                                          reached);
}

// Death and the fight

void CustomPawnSpawner::OnDeath(Ref<Pawn> pawn) {
    // A second death report for the same spawn stops here, so it adds nothing to the count or the
    // save.
    if (!_spawned) return;
    _spawned = false;
    ++_deaths;
    SaveManager::I->CurrentLevel()->IncreaseSpawnerDeaths(elementIndex);
    _spawnAvailableTime = Time::Now() + respawnDelay.GetRandom();
    RaiseGuarded(onDeath, "CustomPawnSpawner's OnDeath");
    RaiseGuarded(onDied, "CustomPawnSpawner's OnDied");
}

void CustomPawnSpawner::ForgetPawn(Ref<Pawn> pawn) {
    if (_pawn == pawn) _pawn = nullptr;
}

void CustomPawnSpawner::Kill() {
    if (_pawn) _pawn->Kill(AttackType::None);
}

void CustomPawnSpawner::ResetToInitialState() {
    if (!_spawned) return;
    _deaths = 0;
    ResetHealthEvents();
    _unavailable = false;
    _spawnAvailableTime = Time::Now() + spawnDelay.GetRandom();
    onResetToInitialState.Raise();
}

void CustomPawnSpawner::SpecialAttackActivated() {
    onSpecialAttack.Raise();
}

void CustomPawnSpawner::FightEnded(bool bossKilled) {
    // _pawn is tested before Health and Alive, which are reached through it; it can be null with
    // _spawned true while the template is still loading.
    if (bossKilled || !_spawned || _deaths != 0 || !_pawn || !_pawn->Health() || !_pawn->Alive()) return;
    if (const Ref<Boss> boss = _pawn.As<Boss>()) {
        boss->ClearSpecialState();
        boss->SetBehaviour<BossIdleBehaviour>(0.0f, true);
        if (boss->SkinSet()) boss->Skin()->ResetBossSpecialState();
    }
    if (resetBossStateAfterPlayerDeath) ResetToSpawnPosition();
}

void CustomPawnSpawner::Teardown() {
    if (bossSpawner) {
        EventManager::Events.OnBossFightEnded.Remove(this, &CustomPawnSpawner::FightEnded);
        EventManager::Events.OnBossSpecialAttack.Remove(this, &CustomPawnSpawner::SpecialAttackActivated);
    }
    for (const Ref<Construction>& site : _constructions) {
        if (site) site->onCompleted.Remove(this, &CustomPawnSpawner::CheckConstructions);
    }
    EventManager::Events.StartGameSequenceFinished.Remove(this, &CustomPawnSpawner::SetAvailability);
    // A character still in the level goes back to its pool. One that died has already been
    // returned and forgotten, so _pawn is null by then.
    if (_pawn && _pawnTemplate) PoolManager::Return(_pawnTemplate, _pawn);
    _pawn = nullptr;
    LevelElement::Teardown();
}

void CustomPawnSpawner::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> CustomPawnSpawner::GetMultipleConditionEvents() const {
    // RegisterMultipleConditionEventObject registers just what this method finds, so a new scene
    // event that conditions may be wired to has to be added to this list.
    std::vector<Ref<MultipleConditionEvent>> events = MultipleConditionEvent::WiredTo(
        {&onUnlock.action, &onUnlocked, &onSpawn, &onDestinationReached, &onDeath, &onDied});
    for (const HealthEvent& health : healthEvents) {
        const std::vector<Ref<MultipleConditionEvent>> more =
            MultipleConditionEvent::WiredTo({&health.onHealthChanged});
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}
