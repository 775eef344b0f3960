#pragma once

#include <map>
#include <string>

#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace Data::Repositories {

/// The run-time form of a configuration record, patched by the remote record of its id.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual const std::string& Id() const = 0;
};

/// The modules of a category, which its screen's builder fills in as they load.
template <class Module>
struct ModuleList {
    void ClearModules() { moduleEntities.clear(); }
    /// Stores a module in the place of its type, so that the order of arrival does not matter.
    void AddModuleEntityToList(Shared<Module> entity, std::size_t index) {
        if (index >= moduleEntities.size()) moduleEntities.resize(index + 1);
        moduleEntities[index] = std::move(entity);
    }

    std::vector<Shared<Module>> moduleEntities;
};

template <class Entity>
class IRepository : public Tracked {
public:
    using OnLoad = Action<Shared<Entity>>;

    /// Calls back inside the call when the record is at hand, else once it has loaded.
    virtual void Get(const std::string& id, OnLoad onLoad) = 0;
};

/// Caches records and builds a new entity, which belongs to the caller, for every request.
template <class Record, class Entity>
class RecordCachingRepository : public IRepository<Entity> {
public:
    using OnLoad = Action<Shared<Entity>>;

    virtual void CreateEntity(const Asset<Record>& record, OnLoad onLoad) const = 0;

protected:
    /// A failed load logs `failure` and answers an empty entity.
    void Load(const std::string& id, const std::string& address, bool dynamic, const char* failure, OnLoad onLoad) {
        if (const auto cached = _cache.find(id); cached != _cache.end()) return CreateEntity(cached->second, onLoad);

        const auto onRecordLoaded = [this, failure, onLoad](Asset<Record> record) {
            if (!record) {
                Log::Error(failure);
                return onLoad(MakeShared<Entity>());
            }
            _cache.emplace(record->Name(), record);
            CreateEntity(record, onLoad);
        };
        AssetManager::LoadAsset<Record>(address, {this, onRecordLoaded}, dynamic);
    }

private:
    std::map<std::string, Asset<Record>> _cache;
};

/// Caches entities: every request for an id gets the same one.
template <class Record, class Entity>
class EntityCachingRepository : public IRepository<Entity> {
public:
    using OnLoad = Action<Shared<Entity>>;

protected:
    virtual Shared<Entity> CreateEntity(const Record& record) const = 0;
    /// Logs the failure and gives the answer to it, which is not cached.
    virtual Shared<Entity> FailedToLoad(const std::string& id) const = 0;

    void Load(const std::string& id, const std::string& address, bool dynamic, OnLoad onLoad) {
        if (const auto cached = _cache.find(id); cached != _cache.end()) return onLoad(cached->second);

        const auto onLoaded = [this, id, onLoad](Asset<Record> record) {
            onLoad(record ? OnRecordLoaded(*record) : FailedToLoad(id));
        };
        AssetManager::LoadAsset<Record>(address, {this, onLoaded}, dynamic);
    }

private:
    Shared<Entity> OnRecordLoaded(const Record& record) {
        if (const auto cached = _cache.find(record.Id()); cached != _cache.end()) return cached->second;
        return _cache.emplace(record.Id(), CreateEntity(record)).first->second;
    }

    std::map<std::string, Shared<Entity>> _cache;
};

}  // namespace Data::Repositories
