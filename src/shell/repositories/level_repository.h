#pragma once

#include <map>
#include <set>
#include <string>

#include "shell/levels/level_record.h"

class AssetData;

/// A level's identities after the remote overrides.
struct LevelEntity {
    std::string id;
    std::string saveId;
    Asset<SceneRecord> sceneRecord;  ///< Absent when the record names no scene.
};

/// One element of `levelOverrides`.
struct LevelRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    std::string saveId;
    std::string sceneId;
};

/// Whether a text from outside may name a file in the folder of level saves.
bool IsSafeSaveId(std::string_view saveId);

namespace Data::Repositories::Level {

/// Maps between level ids, save ids and scenes. All entities exist from the start.
class LevelRepository {
public:
    explicit LevelRepository(const AssetData& assetData);

    /// Nothing for an empty id; an unknown one is logged too, the first time it is asked for.
    Shared<LevelEntity> Get(const std::string& id) const;
    /// Nothing, silently, for an unknown save id.
    Shared<LevelEntity> GetWithSaveId(const std::string& saveId) const;

private:
    void CacheEntities();
    std::map<std::string, LevelRemoteRecord> GetRemotes() const;
    /// Drops overrides until no two levels would share a save.
    void DropClashingRemotes(std::map<std::string, LevelRemoteRecord>& remotes) const;

    const AssetData& _assetData;
    std::map<std::string, Shared<LevelEntity>> _cacheId;
    std::map<std::string, Shared<LevelEntity>> _cacheSaveId;
    /// Unknown ids already logged: a remote key may name one that is asked for every frame.
    mutable std::set<std::string, std::less<>> _unknownIds;
};

}  // namespace Data::Repositories::Level
