/*
 * Counts down the enemies and bosses of one challenge run and turns the last kill needed into a
 * saved completion. Initialize looks up the save record, asks for the entity and fills both
 * counters; after that, a kill reported to EnemyKilled either raises a progress event or ends in
 * Complete. Complete writes the save first, then points the player's guide at the exit and raises
 * the events. Resources gathered on the way arrive by event and add up in _collectedResources,
 * where ChallengeRewardScreen reads them later.
 */
#include "progression/challenges/challenge_level.h"

#include "characters/player/player.h"
#include "characters/spawners/custom_pawn_spawner.h"
#include "characters/spawners/pawn_spawner.h"
#include "engine/data/fields.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "travel/kraken/kraken.h"
#include "travel/portals/portal.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(ChallengeLevel, Level);

Ref<ChallengeLevel> ChallengeLevel::Current() {
    return LevelManager::CurrentLevel.As<ChallengeLevel>();
}

void ChallengeLevel::Describe(Fields& fields) {
    Level::Describe(fields);
    fields("bossCount", bossCount);
    fields("enemyCount", enemyCount);
    // May be unset, in which case PointAtExit does nothing.
    fields.Optional("exitPortal", exitPortal);
    fields("krakens", krakens);
    fields("pawnSpawners", pawnSpawners);
    fields("customPawnSpawners", customPawnSpawners);
    fields("onChallengeComplete", onChallengeComplete);
    fields.Inspect("completed", _completed);
    fields.Inspect("enemiesRemaining", _enemiesRemaining);
    fields.Inspect("bossesRemaining", _bossesRemaining);
    fields.Inspect("challengeId", _challengeId);
    fields.Method("Complete", &ChallengeLevel::Complete);
}

Routine ChallengeLevel::Initialize(Shared<LevelData> levelData) {
    _saveManager = SaveManager::I;
    _challengeId = ChallengeSave::CurrentChallengeId();
    _challengeSaveData = _saveManager->Challenges()->GetChallenge(_challengeId);

    if (!_challengeId.empty()) {
        AssetManager::Repositories().challenge->Get(
            _challengeId, {this, [this](Shared<const ChallengeEntity> entity) { _challengeEntity = *entity; }});
    }

    _rewardBoost = _challengeSaveData ? _challengeSaveData->rewardBoost : 0;
    // Raised before it is copied to _enemiesRemaining, so that Progress never divides by zero.
    enemyCount = std::max(enemyCount, 1);
    _bossesRemaining = bossCount;
    _enemiesRemaining = enemyCount;

    EventManager::Events.OnChallengeGather.Add(this, &ChallengeLevel::OnChallengeGather);
    co_yield Level::Initialize(levelData);
}

void ChallengeLevel::Teardown() {
    EventManager::Events.OnChallengeGather.RemoveOwner(this);
    Level::Teardown();
}

float ChallengeLevel::Progress() const {
    // With 8 enemies and 6 still standing this gives 1 - 6/8 = 0.25.
    return 1 - static_cast<float>(_enemiesRemaining) / static_cast<float>(enemyCount);
}

void ChallengeLevel::EnemyKilled(bool boss) {
    // Keeps further reports from driving the counter below zero.
    if (_enemiesRemaining == 0) return;
    --_enemiesRemaining;
    if (boss) --_bossesRemaining;

    // A level with bosses is won as soon as its last boss falls, whatever else still stands.
    if (_enemiesRemaining == 0 || (boss && _bossesRemaining == 0)) {
        Complete();
        return;
    }
    EventManager::Events.OnChallengeProgress.Raise(Progress());
}

void ChallengeLevel::Complete() {
    // EnemyKilled and the registered method can both land here again; a second call leaves before
    // statistic, progress and events are repeated.
    if (std::exchange(_completed, true)) return;
    Analytics::AnalyticsChallenges::TrackChallengeCompleted(_challengeEntity.title, Id());
    _saveManager->StatSave()->IncreaseStatistic(StatisticType::Challenge, 1);
    if (_challengeSaveData) {
        _challengeSaveData->rewardBoost = 0;
        // Paid by the reward screen that the exit opens, or at the next start when a quit comes first.
        _challengeSaveData->dueRewardBoost = _rewardBoost;
        _challengeSaveData->AddProgress();
        // Saved only after the boost has moved to dueRewardBoost and the progress is added, so
        // that one write holds them all.
        _saveManager->Challenges()->Save(true);
    }
    PointAtExit();

    // A fixed 1, not Progress(): when the last boss falls with 4 of 10 enemies standing,
    // Progress() would say 0.6.
    EventManager::Events.OnChallengeProgress.Raise(1);
    EventManager::Events.OnChallengeCompleted.Raise();
    onChallengeComplete.Raise();
}

void ChallengeLevel::PointAtExit() {
    const Ref<Player> player = GetPlayer();
    if (!exitPortal || !player) return;
    const Ref<ResourceGuide> guide = player->GetResourceGuide();
    guide->SetTargetPosition(exitPortal->GetTransform()->Position());
    guide->Activate(player->SkinTransform(), Asset<ResourceData>());
}

void ChallengeLevel::OnChallengeGather(const ResourceInfo& info) {
    _collectedResources[info.resourceType] += info.amount;
}
