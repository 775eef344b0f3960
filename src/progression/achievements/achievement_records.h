#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "progression/achievements/library/achievement_entity.h"
#include "progression/achievements/library/achievement_record.h"
#include "shell/config/rarity_type.h"

class Sprite;

namespace Qivra::Achievements {

/// What claiming pays.
ENUM(AchievementRewardType, Ticket, Token);

/// One of the game's achievements, with how it looks, what it pays and where the platform knows it.
class AchievementRecord : public Vornack::Achievements::AchievementRecord {
public:
    /// Hands over the unlocked icon once the achievement is completed, else the locked one.
    void LoadIconSprite(Action<Asset<Sprite>> callback) const;

    void Describe(Fields& fields) override;

    const std::string& DescriptionKey() const { return descriptionKey; }
    const AssetReference& LockedIconSpriteReference() const { return lockedIconSpriteReference; }
    const AssetReference& UnlockedIconSpriteReference() const { return unlockedIconSpriteReference; }
    ::RarityType RarityType() const { return rarityType; }
    AchievementRewardType RewardType() const { return rewardType; }
    int RewardAmount() const { return rewardAmount; }
    const std::string& GooglePlayGamesId() const { return googlePlayGamesId; }
    const std::string& AppleGameCenterId() const { return appleGameCenterId; }
    int Score() const { return score; }

private:
    std::string descriptionKey;
    AssetReference lockedIconSpriteReference;
    AssetReference unlockedIconSpriteReference;
    ::RarityType rarityType = ::RarityType::Common;
    /// The reward when the remote list does not name the achievement.
    AchievementRewardType rewardType = AchievementRewardType::Ticket;
    int rewardAmount = 0;
    /// The id that is reported to the platform's achievements.
    std::string googlePlayGamesId;
    /// Carried, and reported by nothing.
    std::string appleGameCenterId;
    /// Added to the score statistic once completed, while visible.
    int score = 0;
};

/// Every authored achievement, in the order in which every list shows them.
class AchievementData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::vector<Asset<AchievementRecord>> Records;
};

/// Which achievement the remote list shows, and what it pays.
struct AchievementRemoteRecord {
    AchievementRemoteRecord() = default;
    AchievementRemoteRecord(std::string i, int t, int a) : id(std::move(i)), rewardType(t), rewardAmount(a) {}

    void Describe(Fields& fields);
    /// Why the record cannot be used, or the empty text.
    std::string Fault() const;

    std::string id;
    int rewardType = 0;  ///< An `AchievementRewardType`; a claim of another value pays nothing.
    int rewardAmount = 0;
};

/// The game's live achievement: the library's state, the reward and whether the remote list shows it.
class AchievementEntity : public Vornack::Achievements::AchievementEntity {
public:
    explicit AchievementEntity(const Vornack::Achievements::AchievementEntity& saved)
        : Vornack::Achievements::AchievementEntity(saved.Value(), saved.Completed(), saved.CompletedAt(),
                                                   saved.Claimed()) {}

    /// Shown, with the remote reward.
    void Initialize(Asset<AchievementRecord> record, const AchievementRemoteRecord& remote);
    /// Hidden, with the authored reward.
    void Initialize(Asset<AchievementRecord> record);

    const AchievementRecord& GameRecord() const;
    AchievementRewardType RewardType() const { return _rewardType; }
    int RewardAmount() const { return _rewardAmount; }
    bool Visible() const { return _visible; }

private:
    AchievementRewardType _rewardType = AchievementRewardType::Ticket;
    int _rewardAmount = 0;
    bool _visible = false;
};

/// The game's side of a library entity.
inline AchievementEntity& GameEntity(Vornack::Achievements::AchievementEntity& entity) {
    return dynamic_cast<AchievementEntity&>(entity);
}
inline const AchievementEntity& GameEntity(const Vornack::Achievements::AchievementEntity& entity) {
    return dynamic_cast<const AchievementEntity&>(entity);
}

}  // namespace Qivra::Achievements
