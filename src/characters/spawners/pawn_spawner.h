#pragma once

#include <memory>
#include <vector>

#include "characters/combat/pawn_protect_controller.h"
#include "characters/config/pawn_types.h"
#include "foundation/utilities/range.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/level/level_element.h"

class Construction;
class Pawn;
namespace Data::Pawns {
class PawnData;
}

/// Brings creatures in, wave after wave, while the player is near and the sites above it are built.
class PawnSpawner : public LevelElement, public IUpdate, public IMultipleConditionEventObject {
public:
    /// An authored wave, and the working copies that the spawner spawns from.
    struct WaveData : Tracked, std::enable_shared_from_this<WaveData> {
        void Describe(Fields& fields);
        /// A working copy: the authored fields and the drawn total.
        Shared<WaveData> Copy() const;
        void Teardown();

        int GetPawnCountToSpawn() const { return pawnsTotal; }
        /// The first kind.
        Asset<Data::Pawns::PawnData> PawnData() const;
        Asset<Data::Pawns::PawnData> GetPawnToSpawn() const;
        Ref<Transform> GetSpawnPoint();
        void SpawnPawn(Ref<Transform> parent);
        void RemovePawn(Ref<Pawn> pawn);
        void RemoveActivePawn(Ref<Pawn> pawn);
        void CompleteWave();
        void KillAllPawns();

        std::vector<Asset<Data::Pawns::PawnData>> pawnDatas;
        std::vector<Ref<Transform>> spawnPoints;
        Pawns::PawnProtectSettings protection;
        bool waitForCurrentWave = true;
        bool randomizeSpawnPoints = true;
        RangeI pawns;
        RangeF delay;     ///< Seconds between two characters of the wave.
        RangeF cooldown;  ///< Seconds between the previous wave's completion and this one's first character.
        SceneEvent<> onAllSpawned;
        SceneEvent<> onWaveStarted;

        Ref<PawnSpawner> pawnSpawner;
        Shared<WaveData> nextWaveData;
        bool lastWave = false;
        int pawnsTotal = 0;
        int pawnsSpawned = 0;
        std::vector<Ref<Pawn>> activePawns;
        int currentSpawnPoint = 0;
        std::vector<Ref<Transform>> availableSpawnPoints;
        bool finished = false;
        bool completed = false;

    private:
        void Place(Ref<Pawn> pawn, Asset<Data::Pawns::PawnData> kind, Template<Pawn> original, Ref<Transform> parent);
    };

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    bool SpawnAvailable() const;
    void ResetToInitialState();
    void ResetSpawnerCurrentWave();
    void SetAvailabilityCooldown(float cooldown);
    void KillAllPawns();
    void ResetWaves();

    bool Completed() const { return _completed; }
    int CurrentWave() const { return _currentWave; }
    const std::vector<Data::Pawns::Gang>& DisabledGangs() const { return _disabledGangs; }
    const std::vector<WaveData>& Waves() const { return waves; }
    const Shared<WaveData>& CurrentWaveData() const { return _currentWaveData; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend struct WaveData;

    static int DrawTotal(RangeI pawns);
    void CheckConstructions();
    void OnStartGame();
    bool Suitable(const WaveData& wave) const;
    bool AnyKind() const;
    void SetWave(int index);
    Shared<WaveData> CopyOfWave(int index) const;
    /// Takes itself out of the level for good.
    void Disable();
    /// The characters of a wave went away for distance: the waves start again.
    void WaveDespawned();
    void AllWavesComplete();

    bool looping = true;
    float activationDistance = 100;  ///< Squared.
    std::vector<WaveData> waves;
    SceneEvent<> onAllWavesComplete;
    SceneEvent<> onAllWavesCompleted;
    SceneEvent<> onResetToInitialState;

    float _spawnAvailableTime = 0;  ///< Game time.
    bool _constructionsCompleted = false;
    std::vector<Ref<Construction>> _constructions;
    Shared<WaveData> _nextWaveData, _currentWaveData, _previousWaveData, _firstWaveData;
    bool _completed = false;
    int _currentWave = 0;
    std::vector<Data::Pawns::Gang> _disabledGangs;
};
