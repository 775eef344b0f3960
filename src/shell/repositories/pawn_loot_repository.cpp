#include "shell/repositories/pawn_loot_repository.h"

#include "debug/debug_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories {

void RemotePawnLoot::Describe(Fields& fields) {
    fields("remotePawnLootDrops", remotePawnLootDrops);
}

PawnLootRepository::PawnLootRepository()
    : _remotePawnLoot(ReadRemoteObject<RemotePawnLoot>(
          DebugData::Override(DebugManager::Profile().pawnLootDropsJSON, Remotes::Config().remotePawnLootDrops))) {}

std::optional<PawnLootData> PawnLootRepository::Get(const std::string& key) const {
    return FindFirst(_remotePawnLoot.remotePawnLootDrops, &PawnLootData::pawnName, key);
}

}  // namespace Data::Repositories
