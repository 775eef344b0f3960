#pragma once

#include <optional>

#include "characters/loot/pawn_loot_data.h"

namespace Data::Repositories {

/// The remote text `remotePawnLootDrops`.
struct RemotePawnLoot {
    void Describe(Fields& fields);

    std::optional<std::vector<PawnLootData>> remotePawnLootDrops;
};

/// The loot tables that replace the authored ones.
class PawnLootRepository {
public:
    PawnLootRepository();

    /// The first entry of a kind's `pawnName`.
    std::optional<PawnLootData> Get(const std::string& key) const;
    bool IsRemoteInitialized() const { return _remotePawnLoot.remotePawnLootDrops.has_value(); }

private:
    RemotePawnLoot _remotePawnLoot;
};

}  // namespace Data::Repositories
