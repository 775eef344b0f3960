#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "world/level/level.h"

/// The steps that take a freshly loaded level to where its passes can start.
class LevelSetUp : public Tracked {
public:
    explicit LevelSetUp(Level& level) : _level(level) {}

    Routine Run();
    /// If the player asked to come back to where he left this level, and nothing stands there, puts him there.
    void ReturnToDynamicPoint() const;

private:
    void ApplySurface() const;
    void ChooseSkylight() const;
    Routine SpawnPlayer(Vector3 position, Quaternion rotation);
    void TakeOverPlayer(Ref<Player> player, Vector3 position, Quaternion rotation) const;
    Routine SpawnPet() const;
    void RegisterPlacedElements() const;
    void CountOpenedTiles() const;
    void InitializeElements() const;
    Routine LoadMusic();
    Routine WaitForElements() const;
    void AimCamera() const;
    void CreateMap() const;

    /// Starts a load and waits for its answer, which is absent after a failure.
    template <class Result, class Load>
    Routine Await(Result* result, Load load);

    Level& _level;
};
