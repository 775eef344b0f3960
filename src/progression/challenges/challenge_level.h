#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_event.h"
#include "persistence/records/challenge_save.h"
#include "shell/config/resource_type.h"
#include "shell/repositories/challenge_repository.h"
#include "world/level/level.h"

class CustomPawnSpawner;
class Kraken;
class PawnSpawner;
class SaveManager;
struct ResourceInfo;

/// A short combat level outside the planet sequence: it counts the kills of its enemies and bosses, completes the
/// challenge being played once enough have fallen, and keeps what the player gathered on the way for the reward
/// screen.
class ChallengeLevel : public Level {
public:
    using ChallengeEntity = Data::Repositories::ChallengesRepository::ChallengeEntity;

    /// The level being played when it is a challenge.
    static Ref<ChallengeLevel> Current();

    Routine Initialize(Shared<LevelData> levelData) override;

    /// Every dying enemy reports itself here; bosses and the kraken with `boss`.
    void EnemyKilled(bool boss);
    /// Runs once.
    void Complete();

    /// The share of the enemies that have fallen, 0 to 1.
    float Progress() const;
    bool Completed() const { return _completed; }
    /// The reward boost bought before the start; the save forgets it at completion, the level keeps it.
    int RewardBoost() const { return _rewardBoost; }
    /// Empty until the repository has answered.
    const ChallengeEntity& GetChallengeEntity() const { return _challengeEntity; }
    const std::map<ResourceType, int>& CollectedResources() const { return _collectedResources; }
    Ref<Portal> ExitPortal() const { return exitPortal; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void OnChallengeGather(const ResourceInfo& info);
    void PointAtExit();

    int bossCount = 0;
    int enemyCount = 1;  ///< Bosses included; at least 1.
    Ref<Portal> exitPortal;
    std::vector<Ref<Kraken>> krakens;
    std::vector<Ref<PawnSpawner>> pawnSpawners;
    std::vector<Ref<CustomPawnSpawner>> customPawnSpawners;
    SceneEvent<> onChallengeComplete;

    Ref<SaveManager> _saveManager;
    std::string _challengeId;
    Shared<ChallengeSave::ChallengeSaveData> _challengeSaveData;
    bool _completed = false;
    int _bossesRemaining = 0;
    int _enemiesRemaining = 0;
    int _rewardBoost = 0;
    ChallengeEntity _challengeEntity;
    std::map<ResourceType, int> _collectedResources;
};
