/*
 * Describes the fields of the achievement records and turns a library entity into the game's own.
 * An entity goes through one of two Initialize overloads: with a remote record it becomes visible
 * and pays the remote reward, without one it stays hidden and keeps the authored reward. Both run
 * the library's Initialize first, which attaches the record that GameRecord reads.
 */
#include "progression/achievements/achievement_records.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "progression/achievements/achievement_manager.h"
#include "shell/assets/asset_manager.h"

namespace Qivra::Achievements {

REGISTER_ASSET(AchievementRecord);
REGISTER_ASSET(AchievementData);

void AchievementRecord::Describe(Fields& fields) {
    // Without the base call the id, name key, maximum and request ids would not be described.
    Vornack::Achievements::AchievementRecord::Describe(fields);
    fields("DescriptionKey", descriptionKey);
    fields("LockedIconSpriteReference", lockedIconSpriteReference);
    fields("UnlockedIconSpriteReference", unlockedIconSpriteReference);
    fields("RarityType", rarityType);
    fields("RewardType", rewardType);
    fields("RewardAmount", rewardAmount);
    fields("GooglePlayGamesId", googlePlayGamesId);
    fields("AppleGameCenterId", appleGameCenterId);
    fields("Score", score);
}

void AchievementRecord::LoadIconSprite(Action<Asset<Sprite>> callback) const {
    // With no manager or no entity the locked icon is loaded.
    const auto entity = AchievementManager::I ? AchievementManager::I->Get(Id()) : nullptr;
    const bool completed = entity && entity->Completed();
    AssetManager::LoadAsset<Sprite>(completed ? unlockedIconSpriteReference : lockedIconSpriteReference,
                                    std::move(callback), true);
}

void AchievementData::Describe(Fields& fields) {
    fields("Records", Records);
}

void AchievementRemoteRecord::Describe(Fields& fields) {
    fields("i", id);
    fields("t", rewardType);
    fields("a", rewardAmount);
}

// A reward type that the game does not know still shows the achievement; its claim pays nothing.
std::string AchievementRemoteRecord::Fault() const {
    // Zero is accepted; only an amount below zero makes the record unusable.
    if (rewardAmount < 0) return "Achievement remote record has a negative reward: " + id;
    return {};
}

void AchievementEntity::Initialize(Asset<AchievementRecord> record, const AchievementRemoteRecord& remote) {
    Vornack::Achievements::AchievementEntity::Initialize(record);
    _rewardType = static_cast<AchievementRewardType>(remote.rewardType);
    _rewardAmount = remote.rewardAmount;
    _visible = true;
}

void AchievementEntity::Initialize(Asset<AchievementRecord> record) {
    Vornack::Achievements::AchievementEntity::Initialize(record);
    // _visible is not touched here and keeps its default of false.
    _rewardType = record->RewardType();
    _rewardAmount = record->RewardAmount();
}

const AchievementRecord& AchievementEntity::GameRecord() const {
    // Needs a prior Initialize. Both overloads accept only the game's record type, so the cast
    // holds after either.
    return dynamic_cast<const AchievementRecord&>(*Record());
}

}  // namespace Qivra::Achievements
