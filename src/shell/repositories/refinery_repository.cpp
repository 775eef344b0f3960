/*
 * Reads the refinery overrides from the remote configuration once, at construction, and answers
 * lookups by key with a copy of the matching record.
 */
#include "shell/repositories/refinery_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories {

void RemoteRefineryData::Describe(Fields& fields) {
    fields("k", key);
    fields("d", duration);
    fields("q", queue);
    fields("t", remoteRefineryTiers);
    fields("a", timePerTicket);
}

void RemoteRefinery::Describe(Fields& fields) {
    fields("remoteRefineries", remoteRefineries);
}

RefineryRepository::RefineryRepository()
    : _remoteRefinery(ReadRemoteObject<RemoteRefinery>(
          DeveloperHook::Tools().TableText(DeveloperTable::Refineries, Remotes::Config().remoteRefineries))) {}

// An empty result means that the remote list is missing or that no record has the key;
// `IsRemoteInitialized` tells the two apart.
std::optional<RemoteRefineryData> RefineryRepository::Get(const std::string& key) const {
    return FindFirst(_remoteRefinery.remoteRefineries, &RemoteRefineryData::key, key);
}

}  // namespace Data::Repositories
