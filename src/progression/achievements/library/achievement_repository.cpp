/*
 * Creates achievement entities on demand and keeps one per record id for as long as it is listed.
 * Get asks the storage for the entity, attaches the record and passes it to Add, which subscribes
 * the storage's Save to three of its events. Later lookups return the same shared entity, and
 * Remove undoes the subscriptions before dropping it.
 */
#include "progression/achievements/library/achievement_repository.h"

#include <algorithm>

#include "progression/achievements/library/achievement_record.h"

namespace Vornack::Achievements {

Shared<AchievementEntity> AchievementRepository::Get(const Asset<AchievementRecord>& record) {
    if (const auto found = _entities.find(record->Id()); found != _entities.end()) return found->second;
    Shared<AchievementEntity> entity = _storage->Load(*record);
    // The loaded entity has no record yet. It must get one before it is listed, because
    // GetEntitiesWithActions and Clear read the record through the entity.
    entity->Initialize(record);
    Add(record->Id(), entity);
    return entity;
}

void AchievementRepository::Add(const std::string& id, const Shared<AchievementEntity>& entity) {
    auto* storage = _storage.Get();
    entity->OnUpdated.Add(storage, &Storage::IAchievementStorage::Save);
    entity->OnCompleted.Add(storage, &Storage::IAchievementStorage::Save);
    entity->OnClaimed.Add(storage, &Storage::IAchievementStorage::Save);
    _entities.insert({id, entity});
}

std::vector<Shared<AchievementEntity>> AchievementRepository::GetAll() const {
    std::vector<Shared<AchievementEntity>> all;
    for (const auto& [id, entity] : _entities) all.push_back(entity);
    return all;
}

std::vector<Shared<AchievementEntity>> AchievementRepository::GetEntitiesWithActions(
    const UpdateAchievementValueRequest& request) const {
    std::vector<Shared<AchievementEntity>> found;
    for (const auto& [id, entity] : _entities) {
        // Testing for more than zero returns an entity once, even if its record lists the id
        // twice.
        if (std::ranges::count(entity->Record()->UpdateValueRequestIds(), request.id) > 0) found.push_back(entity);
    }
    return found;
}

bool AchievementRepository::Remove(const AchievementRecord& record) {
    const auto found = _entities.find(record.Id());
    if (found == _entities.end()) return false;
    // This copy keeps the entity alive until the end of the method, after erase has dropped the
    // map's own handle.
    const Shared<AchievementEntity> entity = found->second;
    // Runs while Save is still subscribed, so a change raised here would still be stored.
    entity->Remove();
    auto* storage = _storage.Get();
    entity->OnUpdated.Remove(storage, &Storage::IAchievementStorage::Save);
    entity->OnCompleted.Remove(storage, &Storage::IAchievementStorage::Save);
    entity->OnClaimed.Remove(storage, &Storage::IAchievementStorage::Save);
    _entities.erase(found);
    return true;
}

// Starts again from the first entry on each pass, since Remove erases it and invalidates an
// iterator held across the call. The loop ends because a record's id is still the key it was
// listed under.
void AchievementRepository::Clear() {
    while (!_entities.empty()) Remove(*_entities.begin()->second->Record());
}

bool AchievementRepository::Contains(const AchievementRecord& record) const {
    return _entities.contains(record.Id());
}

}  // namespace Vornack::Achievements
