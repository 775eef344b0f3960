/*
 * Builds the level entities from the authored records, lays the usable remote overrides over them,
 * and indexes the result by level id and by save id. This happens once, in the constructor, and
 * the order matters: overrides are checked against the authored entities, and the save id index is
 * filled after the overrides are applied. Both indexes share the same entity objects.
 */
#include "shell/repositories/level_repository.h"

#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

void LevelRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("s", saveId);
    fields("sc", sceneId);
}

bool IsSafeSaveId(std::string_view saveId) {
    // The explicit length of 3 keeps the NUL in the set; without it the view would end before that
    // character. So "a/b" is refused while "a.b" passes.
    constexpr std::string_view SEPARATORS_AND_NUL("/\\\0", 3);
    return !saveId.empty() && saveId != "." && saveId != ".." &&
           saveId.find_first_of(SEPARATORS_AND_NUL) == saveId.npos;
}

namespace Data::Repositories::Level {

LevelRepository::LevelRepository(const AssetData& assetData) : _assetData(assetData) {
    CacheEntities();
}

Shared<LevelEntity> LevelRepository::Get(const std::string& id) const {
    if (const auto found = _cacheId.find(id); found != _cacheId.end()) return found->second;
    if (!id.empty() && _unknownIds.insert(id).second) Log::Error("No Level Record {}", id);
    return nullptr;
}

Shared<LevelEntity> LevelRepository::GetWithSaveId(const std::string& saveId) const {
    const auto found = _cacheSaveId.find(saveId);
    return found == _cacheSaveId.end() ? nullptr : found->second;
}

void LevelRepository::CacheEntities() {
    for (const Asset<LevelRecord>& record : _assetData.levelRecords) {
        if (!record) continue;
        const LevelEntity entity{record->id, record->saveID, _assetData.FindSceneRecord(record->sceneID)};
        // If two records have the same id, emplace keeps the first one.
        _cacheId.emplace(record->id, MakeShared<LevelEntity>(entity));
    }

    // Needs _cacheId filled: the two calls check overrides against the known levels and their
    // authored save ids.
    auto remotes = GetRemotes();
    DropClashingRemotes(remotes);
    for (const auto& [id, entity] : _cacheId) {
        if (const LevelRemoteRecord* remote = FindRemote(remotes, id)) {
            entity->saveId = remote->saveId;
            entity->sceneRecord = _assetData.FindSceneRecord(remote->sceneId);
        }
        // The loop runs in id order, so the level with the lowest id keeps a doubled save id. The
        // other can still be found by its level id.
        if (!_cacheSaveId.emplace(entity->saveId, entity).second)
            Log::Error("Save id {} is used twice", entity->saveId);
    }
}

std::map<std::string, LevelRemoteRecord> LevelRepository::GetRemotes() const {
    // An empty text means no fault. An override for an unknown level gets one too, and is then
    // erased without a message below.
    const auto faultOf = [this](const LevelRemoteRecord& remote) {
        const bool usable = IsSafeSaveId(remote.saveId) && _assetData.FindSceneRecord(remote.sceneId);
        if (usable || !_cacheId.contains(remote.id)) return std::string();
        return Format("Level override {0} is ignored: save id \"{1}\", scene \"{2}\"", remote.id, remote.saveId,
                      remote.sceneId);
    };
    auto remotes = ReadRemoteTable<LevelRemoteRecord>(Remotes::Config().levelOverrides, faultOf);
    std::erase_if(remotes, [this](const auto& entry) { return !_cacheId.contains(entry.first); });
    return remotes;
}

void LevelRepository::DropClashingRemotes(std::map<std::string, LevelRemoteRecord>& remotes) const {
    // An override clashes if another level's effective save id, overridden or authored, equals its
    // own. Two levels that swap save ids therefore do not clash.
    const auto clashes = [&](const auto& entry) {
        return std::ranges::any_of(_cacheId, [&](const auto& other) {
            const LevelRemoteRecord* remote = FindRemote(remotes, other.first);
            return other.first != entry.first &&
                   (remote ? remote->saveId : other.second->saveId) == entry.second.saveId;
        });
    };
    // A level whose override goes takes its own save id back, which may clash with another override in turn.
    for (auto clash = std::ranges::find_if(remotes, clashes); clash != remotes.end();
         clash = std::ranges::find_if(remotes, clashes)) {
        Log::Error("Level override {} is ignored: another level has the save id {}", clash->first,
                   clash->second.saveId);
        remotes.erase(clash);
    }
}

}  // namespace Data::Repositories::Level
