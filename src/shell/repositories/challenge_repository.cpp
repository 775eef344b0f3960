/*
 * Merges authored challenges with remote overrides and works out the price and multiplier of
 * reward boosts. The override table is read once, at construction, and consulted when an entity is
 * created from its record. The boost functions are static and read the current remote
 * configuration on each call, so they can change while cached entities stay as they were.
 */
#include "shell/repositories/challenge_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/render/sprite.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories::ChallengesRepository {
namespace {

/// The piece of a ";" list at an index, or the nearest one.
std::string ClampedPiece(const std::string& list, int index) {
    const std::vector<std::string> pieces = Split(list, ';');
    // For "4;6;9", index 1 gives "6", index 7 gives "9" and index -2 gives "4". Split has to
    // return at least one piece, or the upper bound would be -1.
    return pieces[std::clamp(index, 0, static_cast<int>(pieces.size()) - 1)];
}

}  // namespace

REGISTER_ASSET(ChallengeRecord);

void ChallengeRemoteRecord::Describe(Fields& fields) {
    fields("k", id);
    fields("s", startCooldown);
    fields("d", difficulty);
    fields("l", levels);
}

void ChallengeEntity::Reward::Describe(Fields& fields) {
    fields("prestige", prestige);
    fields("amount", amount);
    fields("resource", resource);
}

void ChallengeRecord::Describe(Fields& fields) {
    fields("title", title);
    fields.Optional("sprite", sprite);
    fields("difficulty", difficulty);
    fields("startCooldown", startCooldown);
    fields("levels", levels);
    fields("rewards", rewards);
}

ChallengeEntity::ChallengeEntity(const ChallengeRecord& localData)
    : title(localData.title),
      sprite(localData.sprite),
      difficulty(localData.difficulty),
      startCooldown(localData.startCooldown),
      levels(localData.levels),
      rewards(localData.rewards),
      _id(localData.Id()) {}

ChallengeEntity::ChallengeEntity(const ChallengeRecord& localData, const ChallengeRemoteRecord& remoteData)
    : ChallengeEntity(localData) {
    // Zero is a real value here: a remote cooldown of 0 replaces an authored 60, and only a
    // negative number keeps it. Title, sprite and rewards come from the authored record in either
    // case.
    if (remoteData.difficulty >= 0) difficulty = remoteData.difficulty;
    if (remoteData.startCooldown >= 0) startCooldown = remoteData.startCooldown;
    if (!remoteData.levels.empty()) levels = remoteData.levels;
}

int ChallengeEntity::GetBoostPrice(int boostIndex) {
    constexpr int FALLBACK[] = {1, 2, 3};
    // The index counts from 0. With prices "4;6;9", a player with one boost pays 6 for the next;
    // if that piece is not a number, the fallback gives 2.
    return ParseInt(ClampedPiece(Remotes::Config().rewardBoostPrices, boostIndex))
        .value_or(FALLBACK[std::clamp(boostIndex, 0, 2)]);
}

float ChallengeEntity::GetRewardMultiplier(int boostIndex) {
    constexpr float FALLBACK[] = {1.5f, 2, 5};
    // No boost leaves the reward as it is. This also keeps the fallback index below from going
    // negative.
    if (boostIndex < 1) return 1;
    // Boost 1 reads piece 0, and boosts past the end of the list repeat its last multiplier.
    return ParseFloat(ClampedPiece(Remotes::Config().rewardBoostMultipliers, boostIndex - 1))
        .value_or(FALLBACK[std::min(boostIndex - 1, 2)]);
}

float ChallengeEntity::GetCompoundedRewardMultiplier(int boostIndex) {
    float product = 1;
    // With the fallback multipliers, three boosts give 1.5 * 2 * 5 = 15 and a fourth gives 75;
    // zero boosts give 1.
    for (int boost = 1; boost <= boostIndex; ++boost) product *= GetRewardMultiplier(boost);
    return product;
}

ChallengeRepository::ChallengeRepository()
    : _remotes(ReadRemoteTable<ChallengeRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::Challenges, Remotes::Config().challenges))) {}

void ChallengeRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "ChallengeRecords/" + id + ".asset", false, onLoad);
}

Shared<const ChallengeEntity> ChallengeRepository::CreateEntity(const ChallengeRecord& localRecord) const {
    const auto* remote = FindRemote(_remotes, localRecord.Id());
    return remote ? MakeShared<ChallengeEntity>(localRecord, *remote) : MakeShared<ChallengeEntity>(localRecord);
}

Shared<const ChallengeEntity> ChallengeRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load Challenge's Record!");
    // The requester gets an entity with an empty id and no levels or rewards, not a null pointer.
    return MakeShared<ChallengeEntity>();
}

}  // namespace Data::Repositories::ChallengesRepository
