#pragma once

#include <map>

#include "progression/achievements/achievement_records.h"
#include "progression/achievements/library/achievement_repository.h"

class AchievementSave;

namespace Qivra::Achievements {

namespace Storage {

/// Keeps the achievements in the achievement save of the save hub, the most recently changed last.
class AchievementStorage : public Vornack::Achievements::Storage::IAchievementStorage, public Tracked {
public:
    explicit AchievementStorage(Shared<AchievementSave> save) : _save(std::move(save)) {}

    void Save(Vornack::Achievements::AchievementEntity& entity) override;
    Shared<Vornack::Achievements::AchievementEntity> Load(
        const Vornack::Achievements::AchievementRecord& record) override;

private:
    Shared<AchievementSave> _save;
};

}  // namespace Storage

/// The game's entities, shown and paid as the remote list says.
class AchievementRepository : public Vornack::Achievements::AchievementRepository {
public:
    /// Reads the remote list: the developer profile's, else the remote configuration's.
    explicit AchievementRepository(Shared<Vornack::Achievements::Storage::IAchievementStorage> storage);

    Shared<Vornack::Achievements::AchievementEntity> Get(
        const Asset<Vornack::Achievements::AchievementRecord>& record) override;

    const std::map<std::string, AchievementRemoteRecord>& Remotes() const { return _remotes; }

private:
    std::map<std::string, AchievementRemoteRecord> _remotes;
};

}  // namespace Qivra::Achievements
