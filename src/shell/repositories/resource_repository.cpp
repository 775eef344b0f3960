/*
 * Keeps two remote tables of resource values, a main one and one for the home planet, both read at
 * construction. A lookup picks the table, then the resource, then the level, and falls back to the
 * resource's own data when a step finds nothing.
 */
#include "shell/repositories/resource_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories {
namespace {

RemoteResources ReadTable(const std::string& remoteText) {
    return ReadRemoteObject<RemoteResources>(
        DeveloperHook::Tools().TableText(DeveloperTable::LevelResources, remoteText));
}

}  // namespace

void RemoteResourceLevels::Describe(Fields& fields) {
    fields("k", key);
    fields("l", levelData);
}

void RemoteResources::Describe(Fields& fields) {
    fields("remoteResources", resources);
}

ResourceRepository::ResourceRepository()
    : _remoteResourcesData(ReadTable(Remotes::Config().remoteResources)),
      _remoteHomeResourcesData(ReadTable(Remotes::Config().remoteHomeResources)) {}

// The table is chosen anew in each call, so the same arguments can give other values after a
// change of planet.
ResourceLevelData ResourceRepository::Get(const ResourceData& resourceData, const std::string& levelKey) const {
    const auto levels = FindFirst(GetRemoteResources().resources, &RemoteResourceLevels::key, resourceData.key);
    if (levels && !levelKey.empty()) {
        const auto found = std::ranges::find(levels->levelData, levelKey, &ResourceLevelData::levelKey);
        if (found != levels->levelData.end()) return *found;
    }
    return resourceData.GetFallbackLevelData();
}

// The choice is for the whole table. If the home list exists but lacks a resource, that resource
// gets its fallback data and not the value of the main table. Without a current planet the main
// table is used.
const RemoteResources& ResourceRepository::GetRemoteResources() const {
    const auto planet = LevelManager::CurrentPlanetData();
    const bool atHome = planet && planet->type == PlanetType::Home;
    return atHome && _remoteHomeResourcesData.resources ? _remoteHomeResourcesData : _remoteResourcesData;
}

}  // namespace Data::Repositories
