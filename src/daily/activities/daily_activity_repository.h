#pragma once

#include <map>
#include <string>
#include <vector>

#include "daily/activities/daily_activity_types.h"
#include "engine/assets/asset.h"
#include "shell/repositories/repository.h"

class LevelRecord;

namespace Data::Repositories::DailyActivitiesRepository {

/// An authored activity; its id is the asset's name.
class DailyActivityRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    void Describe(Fields& fields) override;

    DailyActivityType activityType = DailyActivityType::FarmResources;
    AssetReference spriteReference;
    std::string descriptionKey;
    int requirementAmount = 0;
    int rewardAmount = 0;  ///< Activity points paid at the claim.
};

/// An activity as the game uses it: the record with its remote patch. The empty one stands for a failed load.
struct DailyActivityEntity {
    bool Empty() const { return Id.empty(); }

    std::string Id;
    DailyActivityType Type = DailyActivityType::FarmResources;
    AssetReference SpriteReference;
    std::string DescriptionKey;
    int RequirementAmount = 0;
    int RewardAmount = 0;
};

/// One element of `dailyActivities`; a positive amount replaces the record's.
struct DailyActivityRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    int RequirementAmount = 0;  ///< "rq"
    int RewardAmount = 0;       ///< "rw"
};

/// An authored stamp card: the planet that makes it eligible, its point requirement and its activities in order.
class DailyActivityStampCardRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    void Describe(Fields& fields) override;

    Asset<LevelRecord> levelRecord;
    int pointRequirement = 0;
    std::vector<Asset<DailyActivityRecord>> dailyActivities;
};

/// A stamp card as the game uses it. Its activities are filled in by the card's builder; every holder of the card
/// sees the same list.
struct DailyActivityStampCardEntity {
    void ClearDailyActivityList() { DailyActivityEntities.clear(); }
    void AddDailyActivityEntityToList(DailyActivityEntity entity) {
        DailyActivityEntities.push_back(std::move(entity));
    }

    std::string Id;
    std::string LevelKey;
    int PointRequirement = 0;
    std::vector<std::string> DailyActivityIds;
    std::vector<DailyActivityEntity> DailyActivityEntities;
};

/// One element of `dailyActivityStampCards`. Without activity ids ("di") it changes nothing, not even "p".
struct DailyActivityStampCardRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    int PointRequirement = 0;      ///< "p"
    std::string DailyActivityIds;  ///< "di": ids separated by ";"
};

/// Activities by id, from "DailyActivities/Activities/<id>.asset", patched by `dailyActivities`.
class DailyActivityRepository : public EntityCachingRepository<DailyActivityRecord, const DailyActivityEntity> {
public:
    DailyActivityRepository();

    void Get(const std::string& id, OnLoad onLoad) override;
    /// The record with its remote patch.
    static DailyActivityEntity Patched(const DailyActivityRecord& record, const DailyActivityRemoteRecord* remote);

private:
    Shared<const DailyActivityEntity> CreateEntity(const DailyActivityRecord& record) const override;
    Shared<const DailyActivityEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, DailyActivityRemoteRecord> _remotes;
};

/// Stamp cards by id, from "DailyActivities/StampCards/<id>.asset", patched by `dailyActivityStampCards`.
class DailyActivityStampCardRepository
    : public EntityCachingRepository<DailyActivityStampCardRecord, DailyActivityStampCardEntity> {
public:
    DailyActivityStampCardRepository();

    void Get(const std::string& id, OnLoad onLoad) override;
    static DailyActivityStampCardEntity Patched(const DailyActivityStampCardRecord& record,
                                                const DailyActivityStampCardRemoteRecord* remote);

private:
    Shared<DailyActivityStampCardEntity> CreateEntity(const DailyActivityStampCardRecord& record) const override;
    Shared<DailyActivityStampCardEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, DailyActivityStampCardRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::DailyActivitiesRepository

namespace Data::DailyActivities {

/// The stamp cards in the order in which they become eligible; the day's card is the last eligible one.
class DailyActivityStampCardCollection : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::vector<Asset<Repositories::DailyActivitiesRepository::DailyActivityStampCardRecord>> stampCards;
};

}  // namespace Data::DailyActivities
