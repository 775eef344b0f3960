/*
 * Builds the activity and stamp card entities that the game uses from authored assets, with remote
 * values laid over them. Both repositories work alike: the constructor reads the remote table, Get
 * turns an id into an asset path for Load, and CreateEntity finds the remote element for the
 * record's id and hands both to Patched. A failed load gives an entity with no id instead of a
 * null pointer. Cards carry activity ids here, not the activities themselves.
 */
#include "daily/activities/daily_activity_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

REGISTER_ASSET(Data::Repositories::DailyActivitiesRepository::DailyActivityRecord);
REGISTER_ASSET(Data::Repositories::DailyActivitiesRepository::DailyActivityStampCardRecord);
REGISTER_ASSET(Data::DailyActivities::DailyActivityStampCardCollection);

namespace Data::Repositories::DailyActivitiesRepository {

void DailyActivityRecord::Describe(Fields& fields) {
    fields("activityType", activityType);
    fields("spriteReference", spriteReference);
    fields("descriptionKey", descriptionKey);
    fields("requirementAmount", requirementAmount);
    fields("rewardAmount", rewardAmount);
}

void DailyActivityRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("rq", RequirementAmount);
    fields("rw", RewardAmount);
}

void DailyActivityStampCardRecord::Describe(Fields& fields) {
    fields("levelRecord", levelRecord);
    fields("pointRequirement", pointRequirement);
    fields("dailyActivities", dailyActivities);
}

void DailyActivityStampCardRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("p", PointRequirement);
    fields("di", DailyActivityIds);
}

// The table is parsed once, here, so a change of the remote configuration after construction does
// not reach entities made later.
DailyActivityRepository::DailyActivityRepository()
    : _remotes(ReadRemoteTable<DailyActivityRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::DailyActivities, Remotes::Config().dailyActivities))) {}

void DailyActivityRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "DailyActivities/Activities/" + id + ".asset", false, onLoad);
}

// Type, sprite and description come from the record; the two amounts are replaced independently. A
// record of 10 and 5 with a remote of 20 and 0 gives 20 and 5, so a remote zero means "keep the
// authored value".
DailyActivityEntity DailyActivityRepository::Patched(const DailyActivityRecord& record,
                                                     const DailyActivityRemoteRecord* remote) {
    // The values follow the member order of DailyActivityEntity. The last two are both ints, so
    // swapping them would still compile.
    DailyActivityEntity entity{record.Id(),           record.activityType,      record.spriteReference,
                               record.descriptionKey, record.requirementAmount, record.rewardAmount};
    if (remote && remote->RequirementAmount > 0) entity.RequirementAmount = remote->RequirementAmount;
    if (remote && remote->RewardAmount > 0) entity.RewardAmount = remote->RewardAmount;
    return entity;
}

Shared<const DailyActivityEntity> DailyActivityRepository::CreateEntity(const DailyActivityRecord& record) const {
    return MakeShared<const DailyActivityEntity>(Patched(record, FindRemote(_remotes, record.Id())));
}

// The result is not null, so callers have to test Empty() to notice the failure.
Shared<const DailyActivityEntity> DailyActivityRepository::FailedToLoad(const std::string& /*id*/) const {
    Log::Error("Failed to load DailyActivity's Record!");
    return MakeShared<const DailyActivityEntity>();
}

DailyActivityStampCardRepository::DailyActivityStampCardRepository()
    : _remotes(ReadRemoteTable<DailyActivityStampCardRemoteRecord>(DeveloperHook::Tools().TableText(
          DeveloperTable::DailyActivityStampCards, Remotes::Config().dailyActivityStampCards))) {}

void DailyActivityStampCardRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "DailyActivities/StampCards/" + id + ".asset", true, onLoad);
}

// The remote element counts as a whole only when it lists activities. With a record of 100 points
// and activities a, b, a remote of p = 50 and di = "c;d" gives 50 and c, d; the same p with a
// blank di leaves 100 and a, b.
DailyActivityStampCardEntity DailyActivityStampCardRepository::Patched(
    const DailyActivityStampCardRecord& record, const DailyActivityStampCardRemoteRecord* remote) {
    DailyActivityStampCardEntity entity;
    entity.Id = record.Id();
    entity.LevelKey = record.levelRecord ? record.levelRecord->id : "";
    entity.PointRequirement = record.pointRequirement;
    // Unset slots are dropped, so the activities after them move up.
    for (const auto& activity : record.dailyActivities) {
        if (activity) entity.DailyActivityIds.push_back(activity->Id());
    }
    if (!remote || IsBlank(remote->DailyActivityIds)) return entity;
    if (remote->PointRequirement > 0) entity.PointRequirement = remote->PointRequirement;
    // The remote list replaces the authored one instead of adding to it: "c;;d" leaves exactly c
    // and d.
    entity.DailyActivityIds.clear();
    // The pieces are kept as written, blanks included; only empty and blank ones go.
    for (std::string& piece : Split(remote->DailyActivityIds, ';')) {
        if (!IsBlank(piece)) entity.DailyActivityIds.push_back(std::move(piece));
    }
    return entity;
}

Shared<DailyActivityStampCardEntity> DailyActivityStampCardRepository::CreateEntity(
    const DailyActivityStampCardRecord& record) const {
    return MakeShared<DailyActivityStampCardEntity>(Patched(record, FindRemote(_remotes, record.Id())));
}

// The empty card has a requirement of 0, which the screen treats as no chest to earn.
Shared<DailyActivityStampCardEntity> DailyActivityStampCardRepository::FailedToLoad(const std::string& /*id*/) const {
    Log::Error("Failed to load DailyActivityStampCards Record!");
    return MakeShared<DailyActivityStampCardEntity>();
}

}  // namespace Data::Repositories::DailyActivitiesRepository

namespace Data::DailyActivities {

void DailyActivityStampCardCollection::Describe(Fields& fields) {
    fields("stampCards", stampCards);
}

}  // namespace Data::DailyActivities
