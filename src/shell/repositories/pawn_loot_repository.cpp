/*
 * Reads the remote loot drops once, at construction, and answers look-ups by `pawnName` from that
 * stored list, so a configuration refreshed later does not change what an existing repository
 * returns until a new one is constructed.
 */
#include "shell/repositories/pawn_loot_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories {

void RemotePawnLoot::Describe(Fields& fields) {
    fields("remotePawnLootDrops", remotePawnLootDrops);
}

PawnLootRepository::PawnLootRepository()
    : _remotePawnLoot(ReadRemoteObject<RemotePawnLoot>(
          DeveloperHook::Tools().TableText(DeveloperTable::PawnLootDrops, Remotes::Config().remotePawnLootDrops))) {}

std::optional<PawnLootData> PawnLootRepository::Get(const std::string& key) const {
    return FindFirst(_remotePawnLoot.remotePawnLootDrops, &PawnLootData::pawnName, key);
}

}  // namespace Data::Repositories
