/*
 * Loads, repairs and caches the game's achievement entities and writes their state to the save.
 * Get returns the cached entity if there is one; otherwise it loads the saved state, brings the
 * value into range, applies the remote or authored reward and adds the result to the cache. The
 * remote table is read once, in the constructor, so an entity's reward and visibility follow the
 * list as it was then.
 */
#include "progression/achievements/achievement_repository.h"
#include "foundation/utilities/developer_hook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "persistence/records/achievement_save.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Qivra::Achievements {

using SaveRecord = Vornack::Achievements::Storage::AchievementSaveRecord;
using LibraryEntity = Vornack::Achievements::AchievementEntity;

namespace Storage {

void AchievementStorage::Save(LibraryEntity& entity) {
    auto& records = _save->Records();
    // Erasing before appending keeps one record per id and moves the changed one to the end:
    // saving a in a, b, c gives b, c, a.
    if (const auto found = std::ranges::find(records, entity.Id(), &SaveRecord::id); found != records.end())
        records.erase(found);
    records.push_back(
        {entity.Id(), entity.Value(), entity.Completed(), entity.CompletedAt().Ticks(), entity.Claimed()});
    _save->Save(true);
}

Shared<LibraryEntity> AchievementStorage::Load(const Vornack::Achievements::AchievementRecord& record) {
    const auto& records = _save->Records();
    const auto found = std::ranges::find(records, record.Id(), &SaveRecord::id);
    // An achievement without a save starts open at 0. Load thus returns an entity in either case,
    // and Get dereferences it unchecked.
    if (found == records.end()) return MakeShared<LibraryEntity>(0.0f, false, DateTime(), false);
    if (found->completedAt < 0)
        Log::Warning("Achievement {0} was completed before year 1; it reads as year 1", record.Id());
    return MakeShared<LibraryEntity>(found->value, found->completed,
                                     DateTime(std::max<std::int64_t>(found->completedAt, 0)), found->claimed);
}

}  // namespace Storage

AchievementRepository::AchievementRepository(Shared<Vornack::Achievements::Storage::IAchievementStorage> storage)
    : Vornack::Achievements::AchievementRepository(std::move(storage)),
      _remotes(Data::Repositories::ReadRemoteTable<AchievementRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::Achievements, ::Remotes::Config().achievements),
          [](const AchievementRemoteRecord& remote) { return remote.Fault(); })) {}

Shared<LibraryEntity> AchievementRepository::Get(const Asset<Vornack::Achievements::AchievementRecord>& record) {
    if (const auto found = Entities().find(record->Id()); found != Entities().end()) return found->second;
    const auto gameRecord = record.As<AchievementRecord>();
    if (!gameRecord) {
        Log::Error("Achievement {0} is no game record", record->Id());
        return nullptr;
    }
    // Storage knows only the library type, so its value, completion and claim are copied into a
    // new game entity.
    const auto entity = MakeShared<AchievementEntity>(*GetStorage()->Load(*record));
    // A negative maximum counts as 0, since std::clamp needs a lower bound that does not exceed
    // the upper one.
    const float max = std::max(record->MaxValue(), 0.0f);
    // The negated form also catches NaN, for which both comparisons are false. With a maximum of
    // 100, a saved 120 becomes 100, -3 becomes 0 and NaN becomes 0.
    if (!(entity->Value() >= 0 && entity->Value() <= max)) {
        Log::Warning("Saved value {0} of achievement {1} lies outside 0 to {2}", entity->Value(), record->Id(), max);
        entity->SetValue(std::isnan(entity->Value()) ? 0.0f : std::clamp(entity->Value(), 0.0f, max));
    }
    if (const auto* remote = Data::Repositories::FindRemote(_remotes, record->Id())) {
        entity->Initialize(gameRecord, *remote);
    } else {
        entity->Initialize(gameRecord);
    }
    // Added only after Initialize, because Id() and MaxValue() dereference the record attached
    // there.
    Add(record->Id(), entity);
    return entity;
}

}  // namespace Qivra::Achievements
