#pragma once

#include "shell/config/resource_type.h"
#include "shell/repositories/repository.h"

class Sprite;

namespace Data::Repositories::ChallengesRepository {

class ChallengeRecord;

/// One element of `challenges`. -1 keeps a number and an empty list keeps the levels; a missing number is 0.
struct ChallengeRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    int startCooldown = 0;  ///< Seconds.
    int difficulty = 0;
    std::vector<std::string> levels;
};

class ChallengeEntity : public IEntity {
public:
    struct Reward {
        void Describe(Fields& fields);

        bool prestige = false;
        int amount = 0;
        ResourceType resource = ResourceType::None;
    };

    ChallengeEntity() = default;
    explicit ChallengeEntity(const ChallengeRecord& localData);
    ChallengeEntity(const ChallengeRecord& localData, const ChallengeRemoteRecord& remoteData);

    const std::string& Id() const override { return _id; }

    /// The tickets for the boost that follows `boostIndex` boosts.
    static int GetBoostPrice(int boostIndex);
    /// The multiplier of one boost, counted from 1.
    static float GetRewardMultiplier(int boostIndex);
    /// The multiplier of this many boosts together.
    static float GetCompoundedRewardMultiplier(int boostIndex);

    std::string title;
    Asset<Sprite> sprite;
    int difficulty = 0;
    int startCooldown = 0;  ///< Seconds.
    std::vector<std::string> levels;
    std::vector<Reward> rewards;

private:
    std::string _id;
};

/// An authored challenge.
class ChallengeRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    void Describe(Fields& fields) override;

    std::string title;
    Asset<Sprite> sprite;
    int difficulty = 0;
    int startCooldown = 60;  ///< Seconds.
    std::vector<std::string> levels;
    std::vector<ChallengeEntity::Reward> rewards;
};

class ChallengeRepository : public EntityCachingRepository<ChallengeRecord, const ChallengeEntity> {
public:
    ChallengeRepository();

    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<const ChallengeEntity> CreateEntity(const ChallengeRecord& localRecord) const override;
    Shared<const ChallengeEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, ChallengeRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::ChallengesRepository
