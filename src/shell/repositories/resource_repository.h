#pragma once

#include <optional>

#include "shell/config/resource_data.h"

namespace Data::Repositories {

struct RemoteResourceLevels {
    void Describe(Fields& fields);

    std::string key;
    std::vector<ResourceLevelData> levelData;
};

/// The remote texts `remoteResources` and `remoteHomeResources`.
struct RemoteResources {
    void Describe(Fields& fields);

    std::optional<std::vector<RemoteResourceLevels>> resources;
};

/// Gives a resource its values on a level: the remote ones where there are some, else its own.
class ResourceRepository {
public:
    ResourceRepository();

    ResourceLevelData Get(const ResourceData& resourceData, const std::string& levelKey) const;
    /// The home table on the home planet, if it has a list; else the main table.
    const RemoteResources& GetRemoteResources() const;

private:
    RemoteResources _remoteResourcesData;
    RemoteResources _remoteHomeResourcesData;
};

}  // namespace Data::Repositories
