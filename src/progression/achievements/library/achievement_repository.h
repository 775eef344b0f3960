#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "progression/achievements/library/achievement_entity.h"

namespace Vornack::Achievements {

namespace Storage {

/// Where the host keeps the state of its achievements.
class IAchievementStorage {
public:
    virtual ~IAchievementStorage() = default;

    /// Keeps the entity's current state.
    virtual void Save(AchievementEntity& entity) = 0;
    /// The saved state of the record's id, or a fresh open entity. The record is not attached yet.
    virtual Shared<AchievementEntity> Load(const AchievementRecord& record) = 0;
};

}  // namespace Storage

/// The live entities by achievement id.
class IAchievementRepository {
public:
    virtual ~IAchievementRepository() = default;

    /// Makes and loads the entity on first use.
    virtual Shared<AchievementEntity> Get(const Asset<AchievementRecord>& record) = 0;
    /// In the order in which they were first asked for.
    virtual std::vector<Shared<AchievementEntity>> GetAll() const = 0;
    /// Those whose record lists the request's id.
    virtual std::vector<Shared<AchievementEntity>> GetEntitiesWithActions(
        const UpdateAchievementValueRequest& request) const = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const AchievementRecord& record) const = 0;
};

/// Keeps every entity wired to the storage, so that each change reaches the storage before anyone else.
class AchievementRepository : public IAchievementRepository, public Tracked {
public:
    explicit AchievementRepository(Shared<Storage::IAchievementStorage> storage) : _storage(std::move(storage)) {}

    Shared<AchievementEntity> Get(const Asset<AchievementRecord>& record) override;
    std::vector<Shared<AchievementEntity>> GetAll() const override;
    std::vector<Shared<AchievementEntity>> GetEntitiesWithActions(
        const UpdateAchievementValueRequest& request) const override;
    void Clear() override;
    bool Contains(const AchievementRecord& record) const override;
    /// Whether the id was there.
    bool Remove(const AchievementRecord& record);

    const OrderedMap<std::string, Shared<AchievementEntity>>& Entities() const { return _entities; }
    const Shared<Storage::IAchievementStorage>& GetStorage() const { return _storage; }

protected:
    /// Subscribes the storage and lists the entity.
    void Add(const std::string& id, const Shared<AchievementEntity>& entity);

private:
    OrderedMap<std::string, Shared<AchievementEntity>> _entities;
    Shared<Storage::IAchievementStorage> _storage;
};

}  // namespace Vornack::Achievements
