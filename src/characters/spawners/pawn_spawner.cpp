/*
 * Sends characters into the level wave by wave. The entries in waves serve as patterns: CopyOfWave
 * makes the wave that runs, and SetWave moves the copies from next to current to previous. While
 * SpawnAvailable holds, OnUpdate asks the current wave for one character at a time; the wave loads
 * its template, places it, and hears of its death through RemovePawn or its despawn through
 * RemoveActivePawn. _spawnAvailableTime is the one clock for pauses within and between waves;
 * waves and spawner both write it, and the last write wins.
 */
#include "characters/spawners/pawn_spawner.h"

#include <algorithm>

#include "characters/config/pawn_data.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/pools/pool_manager.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PawnSpawner, LevelElement);

namespace {

void PrepareKind(const Asset<Data::Pawns::PawnData>& kind) {
    if (const Asset<NPCData> npcKind = kind.As<NPCData>()) npcKind->Setup();
}

}  // namespace

// The waves

void PawnSpawner::WaveData::Describe(Fields& fields) {
    fields("pawnDatas", pawnDatas);
    fields("spawnPoints", spawnPoints);
    fields("protection", protection);
    fields("waitForCurrentWave", waitForCurrentWave);
    fields("randomizeSpawnPoints", randomizeSpawnPoints);
    fields("pawns", pawns);
    fields("delay", delay);
    fields("cooldown", cooldown);
    fields("onAllSpawned", onAllSpawned);
    fields("onWaveStarted", onWaveStarted);
    fields.Inspect("pawnsTotal", pawnsTotal);
    fields.Inspect("pawnsSpawned", pawnsSpawned);
    fields.Inspect("finished", finished);
    fields.Inspect("completed", completed);
}

// Progress is left out: the copy does not take over pawnsSpawned, finished, completed, the active
// pawns or the links to the spawner and the next wave. pawnsTotal does go along, since a one-shot
// spawner draws it once in Initialize.
Shared<PawnSpawner::WaveData> PawnSpawner::WaveData::Copy() const {
    auto copy = MakeShared<WaveData>();
    copy->pawnDatas = pawnDatas;
    copy->waitForCurrentWave = waitForCurrentWave;
    copy->randomizeSpawnPoints = randomizeSpawnPoints;
    copy->pawns = pawns;
    copy->delay = delay;
    copy->cooldown = cooldown;
    copy->spawnPoints = spawnPoints;
    copy->onAllSpawned = onAllSpawned;
    copy->onWaveStarted = onWaveStarted;
    copy->pawnsTotal = pawnsTotal;
    copy->protection = protection;
    return copy;
}

void PawnSpawner::WaveData::Teardown() {
    onAllSpawned.RemoveAll();
    onWaveStarted.RemoveAll();
    if (nextWaveData) nextWaveData->Teardown();
    pawnSpawner = nullptr;
}

Asset<Data::Pawns::PawnData> PawnSpawner::WaveData::PawnData() const {
    return pawnDatas.empty() ? nullptr : pawnDatas.front();
}

Asset<Data::Pawns::PawnData> PawnSpawner::WaveData::GetPawnToSpawn() const {
    const std::vector<Data::Pawns::Gang>& disabled = pawnSpawner->DisabledGangs();
    // With no gang disabled the draw covers empty slots too and can return null, which SpawnPawn
    // treats as a failed try. With gangs disabled, empty slots and the kinds of those gangs are
    // taken out first.
    if (disabled.empty()) return pawnDatas.empty() ? nullptr : pawnDatas[Random::Index(pawnDatas.size())];
    std::vector<Asset<Data::Pawns::PawnData>> candidates;
    for (const Asset<Data::Pawns::PawnData>& kind : pawnDatas) {
        if (kind && std::ranges::find(disabled, kind->gang) == disabled.end()) candidates.push_back(kind);
    }
    return candidates.empty() ? nullptr : candidates[Random::Index(candidates.size())];
}

Ref<Transform> PawnSpawner::WaveData::GetSpawnPoint() {
    const Ref<Transform> own = pawnSpawner->GetTransform();
    if (spawnPoints.empty()) return own;
    Ref<Transform> point;
    // Draws without putting back: with three points the first three characters get three different
    // slots, and the fourth draws from a refilled list.
    if (randomizeSpawnPoints) {
        if (availableSpawnPoints.empty()) availableSpawnPoints = spawnPoints;
        const auto drawn = availableSpawnPoints.begin() + Random::Index(availableSpawnPoints.size());
        point = *drawn;
        availableSpawnPoints.erase(drawn);
    } else {
        point = spawnPoints[currentSpawnPoint % spawnPoints.size()];
        ++currentSpawnPoint;
    }
    return point ? point : own;
}

void PawnSpawner::WaveData::SpawnPawn(Ref<Transform> parent) {
    const Ref<PawnSpawner> spawner = pawnSpawner;
    if (pawnsSpawned == 0) onWaveStarted.Raise();
    const Asset<Data::Pawns::PawnData> kind = GetPawnToSpawn();
    if (!kind) {
        // A null draw can come from an empty slot beside filled ones, so while any wave names a
        // kind the spawner tries again 2 later on the game clock. Otherwise it is disabled.
        if (spawner->AnyKind()) {
            spawner->_spawnAvailableTime = Time::Now() + 2;
        } else {
            spawner->Disable();
        }
        return;
    }
    PrepareKind(kind);

    // Counted on request, before the load has answered. With pawnsTotal at 3, the first two calls
    // set the pause before the next character, and the third finishes the wave and moves the
    // spawner on.
    ++pawnsSpawned;
    finished = pawnsSpawned >= pawnsTotal;
    if (!finished) {
        spawner->_spawnAvailableTime = Time::Now() + delay.GetRandom();
    } else {
        onAllSpawned.Raise();
        // A wave that does not wait completes as soon as its last character is requested, so the
        // next wave's cooldown runs while these are still alive. A waiting wave is left for
        // RemovePawn to complete.
        if (lastWave || !waitForCurrentWave) CompleteWave();
        spawner->SetWave(spawner->_currentWave + 1);
    }

    const Shared<WaveData> self(shared_from_this());
    const auto loaded = [self, kind, parent](Template<Pawn> original) {
        if (!original || !self || !self->pawnSpawner) return;
        const Ref<Pawn> pawn = PoolManager::Spawn(original, self->pawnsTotal, 1, 0, true);
        self->Place(pawn, kind, original, parent);
    };
    kind->GetPawnTemplate<Pawn>({spawner, loaded});
}

void PawnSpawner::WaveData::Place(Ref<Pawn> pawn, Asset<Data::Pawns::PawnData> kind, Template<Pawn> original,
                                  Ref<Transform> parent) {
    const Ref<PawnSpawner> spawner = pawnSpawner;
    const Shared<WaveData> self(shared_from_this());
    activePawns.push_back(pawn);
    // Death and despawn take different ways: a death counts towards completing the wave, while a
    // despawn can start the sequence over. Both handlers hold the wave, so it outlives its
    // replacement in the spawner, and both take the character off its list before the pool gets it
    // back.
    pawn->OnDeathEvent.Add(spawner, [self, pawn, original](AttackType) {
        self->RemovePawn(pawn);
        PoolManager::Return(original, pawn);
    });
    pawn->OnDespawn.Add(spawner, [self, pawn, original] {
        self->RemoveActivePawn(pawn);
        PoolManager::Return(original, pawn);
    });

    const Ref<Transform> point = GetSpawnPoint();
    pawn->GetTransform()->SetParent(parent);
    pawn->GetTransform()->SetPose(point->Position(), point->Rotation());
    pawn->SetData(kind);
    pawn->Initialize(spawner->GetLevel());
    if (!protection.enabled || !protection.protectController) return;
    if (protection.spawnedPawnProtectType == Pawns::ProtectType::Protector) {
        protection.protectController->AddProtector(pawn.As<Interfaces::IPawnProtector>());
    } else {
        protection.protectController->AddProtectee(pawn);
    }
}

void PawnSpawner::WaveData::RemovePawn(Ref<Pawn> pawn) {
    std::erase(activePawns, pawn);
    // An empty list is not enough: if two of three characters die before the third is requested,
    // finished is still false and the wave goes on.
    if (!finished || !activePawns.empty() || !pawnSpawner) return;
    if (lastWave) {
        // The last wave was already marked completed when its final character was requested, so
        // the CompleteWave after this changes nothing. The events wait for the last death.
        pawnSpawner->AllWavesComplete();
        CompleteWave();
    } else if (waitForCurrentWave) {
        CompleteWave();
    }
}

void PawnSpawner::WaveData::RemoveActivePawn(Ref<Pawn> pawn) {
    std::erase(activePawns, pawn);
    // finished is not asked here: if a wave of five has sent two and both despawn, the spawner
    // starts over with the other three unsent.
    if (activePawns.empty() && pawnSpawner) pawnSpawner->WaveDespawned();
}

void PawnSpawner::WaveData::CompleteWave() {
    if (completed) return;
    completed = true;
    if (lastWave || !pawnSpawner) return;
    // The pause before a wave belongs to that wave, so the following one's cooldown is used,
    // counted from this completion.
    const RangeF following = nextWaveData ? nextWaveData->cooldown : RangeF();
    pawnSpawner->_spawnAvailableTime = Time::Now() + following.GetRandom();
}

void PawnSpawner::WaveData::KillAllPawns() {
    // Goes through a copy, since a death can erase from activePawns through RemovePawn and so
    // invalidate the iterators.
    const std::vector<Ref<Pawn>> living = activePawns;
    for (auto pawn = living.rbegin(); pawn != living.rend(); ++pawn) {
        if (*pawn && (*pawn)->Alive()) (*pawn)->Kill(AttackType::None);
    }
}

// The spawner

void PawnSpawner::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("looping", looping);
    fields("activationDistance", activationDistance);
    fields("waves", waves);
    fields("onAllWavesComplete", onAllWavesComplete);
    fields("onAllWavesCompleted", onAllWavesCompleted);
    fields("onResetToInitialState", onResetToInitialState);
    fields.Inspect("spawnAvailableTime", _spawnAvailableTime);
    fields.Inspect("completed", _completed);
    fields.Inspect("currentWave", _currentWave);
    fields.Method("ResetToInitialState", &PawnSpawner::ResetToInitialState);
    fields.Method("ResetSpawnerCurrentWave", &PawnSpawner::ResetSpawnerCurrentWave);
    fields.Method("SetAvailabilityCooldown", &PawnSpawner::SetAvailabilityCooldown);
}

void PawnSpawner::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    RegisterMultipleConditionEventObject();
    _disabledGangs = level->GetData() ? level->GetData()->DisabledGangs() : std::vector<Data::Pawns::Gang>{};

    _constructions = GetComponentsInParents<Construction>(true);
    for (const Ref<Construction>& site : _constructions) site->onCompleted.Add(this, &PawnSpawner::CheckConstructions);
    CheckConstructions();

    if (!looping) {
        // One-shot waves get their size once, here, so a reset repeats the same number. Looping
        // ones are drawn anew in SetWave.
        for (WaveData& wave : waves) wave.pawnsTotal = DrawTotal(wave.pawns);
    }
    // Waves without an allowed kind go before the first copy is made, so wave indices count only
    // those that stay.
    std::erase_if(waves, [this](const WaveData& wave) { return !Suitable(wave); });
    if (waves.empty()) {
        Disable();
        return;
    }

    _firstWaveData = CopyOfWave(0);
    _nextWaveData = _firstWaveData;
    SetWave(0);
    EventManager::Events.StartGameSequenceFinished.Add(this, &PawnSpawner::OnStartGame);
    LevelElement::Initialize(level, onInitialized);
}

int PawnSpawner::DrawTotal(RangeI pawns) {
    return std::max(Random::Range(pawns.min, pawns.max + 1), 1);
}

bool PawnSpawner::Suitable(const WaveData& wave) const {
    return std::ranges::any_of(wave.pawnDatas, [this](const Asset<Data::Pawns::PawnData>& kind) {
        return kind && std::ranges::find(_disabledGangs, kind->gang) == _disabledGangs.end();
    });
}

bool PawnSpawner::AnyKind() const {
    return std::ranges::any_of(waves, [](const WaveData& wave) {
        return std::ranges::any_of(wave.pawnDatas, [](const auto& kind) { return static_cast<bool>(kind); });
    });
}

void PawnSpawner::CheckConstructions() {
    _constructionsCompleted = std::ranges::all_of(_constructions, [](const auto& site) { return site->Completed(); });
}

void PawnSpawner::OnStartGame() {
    if (_firstWaveData) _spawnAvailableTime = Time::Now() + _firstWaveData->delay.GetRandom();
}

Shared<PawnSpawner::WaveData> PawnSpawner::CopyOfWave(int index) const {
    if (waves.empty()) return nullptr;
    // Looping wraps: with three waves, index 3 gives the first again and index 4 the second. A
    // one-shot spawner gets null past the end, from which SetWave knows the last wave.
    if (looping) return waves[index % waves.size()].Copy();
    return index < static_cast<int>(waves.size()) ? waves[index].Copy() : nullptr;
}

// The wave that starts is the one in _nextWaveData; index only numbers it and selects the one
// after. With two one-shot waves, index 0 runs the first, index 1 runs the second as lastWave, and
// index 2 finds null and sets _completed.
void PawnSpawner::SetWave(int index) {
    _previousWaveData = _currentWaveData;
    _currentWaveData = _nextWaveData;
    if (!_currentWaveData) {
        _completed = true;
        return;
    }
    _currentWave = index;
    _nextWaveData = CopyOfWave(index + 1);

    WaveData& wave = *_currentWaveData;
    wave.pawnSpawner = this;
    wave.nextWaveData = _nextWaveData;
    wave.lastWave = !_nextWaveData;
    if (looping) wave.pawnsTotal = DrawTotal(wave.pawns);
    wave.availableSpawnPoints = wave.spawnPoints;
    if (wave.protection.enabled && wave.protection.protectController)
        wave.protection.protectController->SetupProtectorObjects();
}

bool PawnSpawner::SpawnAvailable() const {
    const Ref<Level> level = GetLevel();
    if (!ActiveInHierarchy() || !_constructionsCompleted || _completed || !level || !level->GetPlayer()) return false;
    // Beyond the level's toggle distance a character vanishes as soon as it appears, and the spawner would send the
    // next one in the following frame.
    const float reach = std::min(activationDistance, level->PawnToggleDistanceSqr().Value());
    // Both limits are compared with a squared distance, so an activationDistance of 400 reaches 20
    // units.
    if (SqrDistance(level->PlayerPosition(), GetTransform()->Position()) > reach) return false;
    // After the first wave the previous one must be completed, which is how waitForCurrentWave
    // holds the sequence back.
    if (_currentWave != 0 && _previousWaveData && !_previousWaveData->completed) return false;
    return Time::Now() >= _spawnAvailableTime;
}

void PawnSpawner::OnUpdate(float deltaTime, bool force) {
    if (!Initialized() || !SpawnAvailable() || !_currentWaveData) return;
    // Holds the wave for the whole call, because SpawnPawn can call SetWave, and a scene handler
    // may reset the spawner; both replace _currentWaveData.
    const Shared<WaveData> wave = _currentWaveData;
    wave->SpawnPawn(GetTransform());
}

void PawnSpawner::AllWavesComplete() {
    RaiseGuarded(onAllWavesComplete, "PawnSpawner's OnAllWavesComplete");
    RaiseGuarded(onAllWavesCompleted, "PawnSpawner's OnAllWavesCompleted");
}

void PawnSpawner::WaveDespawned() {
    // The count starts again at 0 with the wave that was to come next. A one-shot spawner with no wave after this one
    // starts over from a fresh first wave instead, so that it spawns again and can still complete.
    if (!_nextWaveData && !looping) {
        ResetWaves();
    } else {
        SetWave(0);
    }
    // With no previous wave and the time set to now, neither a missing completion nor a cooldown
    // delays the restart.
    _previousWaveData = nullptr;
    _spawnAvailableTime = Time::Now();
}

void PawnSpawner::ResetToInitialState() {
    // The kills come first: deaths act on the old copies and may move the clock or raise
    // completion events, and ResetWaves then begins again at wave 0 with _completed cleared.
    KillAllPawns();
    ResetWaves();
    onResetToInitialState.Raise();
}

void PawnSpawner::KillAllPawns() {
    for (WaveData& wave : waves) wave.KillAllPawns();
    // The braces copy the shared pointers, so these waves stay alive while the deaths run their
    // handlers.
    for (const Shared<WaveData>& copy : {_currentWaveData, _nextWaveData, _previousWaveData}) {
        if (copy) copy->KillAllPawns();
    }
}

void PawnSpawner::ResetWaves() {
    _nextWaveData = CopyOfWave(0);
    _completed = false;
    SetWave(0);
}

void PawnSpawner::ResetSpawnerCurrentWave() {
    KillAllPawns();
    // Set after the kills, since a death that completes a wave writes a cooldown to the same
    // clock. The wave keeps its count of characters already sent.
    _spawnAvailableTime = Time::Now();
}

void PawnSpawner::SetAvailabilityCooldown(float cooldown) {
    _spawnAvailableTime = Time::Now() + cooldown;
}

void PawnSpawner::Disable() {
    if (GetLevel()) GetLevel()->RemoveLevelElement(this);
    SetActive(false);
    LevelElement::Teardown();
}

void PawnSpawner::OnActivated() {
    if (Initialized() && _nextWaveData) _spawnAvailableTime = Time::Now() + _nextWaveData->delay.GetRandom();
    LevelElement::OnActivated();
}

void PawnSpawner::OnDeactivated() {
    LevelElement::OnDeactivated();
}

void PawnSpawner::Teardown() {
    for (const Ref<Construction>& site : _constructions) {
        if (site) site->onCompleted.Remove(this, &PawnSpawner::CheckConstructions);
    }
    EventManager::Events.StartGameSequenceFinished.Remove(this, &PawnSpawner::OnStartGame);
    for (WaveData& wave : waves) wave.Teardown();
    LevelElement::Teardown();
}

void PawnSpawner::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> PawnSpawner::GetMultipleConditionEvents() const {
    // Only the two events that AllWavesComplete raises are looked up; those of the single waves
    // are not part of the result.
    return MultipleConditionEvent::WiredTo({&onAllWavesComplete, &onAllWavesCompleted});
}
