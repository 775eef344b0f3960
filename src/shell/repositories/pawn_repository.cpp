/*
 * Creates the run-time values of a character kind from its authored record and lays remote health,
 * combat, boss and tool settings over them. The remote table is read once, at construction.
 * CreateEntity applies the plain values at once; if the remote record names tools, it hands the
 * entity out only after those have been loaded. Without a remote record the authored values go out
 * unchanged.
 */
#include "shell/repositories/pawn_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"
#include "shell/repositories/tool_repository.h"

namespace Data::Repositories::PawnsRepository {

void PawnHealthRemoteRecord::Describe(Fields& fields) {
    fields("h0", healthRange.min);
    fields("h1", healthRange.max);
    fields("hrr", regenerationRate);
    fields("hrd", regenerationDelay);
    fields("hbd", healthBarDisappearDelay);
}

void PawnCombatRemoteRecord::Describe(Fields& fields) {
    fields("d0", damage.min);
    fields("d1", damage.max);
    fields("ku0", knockbackUp.min);
    fields("ku1", knockbackUp.max);
    fields("kb0", knockbackBack.min);
    fields("kb1", knockbackBack.max);
    fields("kr0", knockbackResistance.min);
    fields("kr1", knockbackResistance.max);
    fields("a0", attackSpeed.min);
    fields("a1", attackSpeed.max);
}

// Health and combat are nested records under "d" and "c"; the damage range inside combat has its
// own keys, "d0" and "d1".
void PawnRemoteRecord::Describe(Fields& fields) {
    fields("n", id);
    fields("t", toolKeys);
    fields("d", health);
    fields("c", combat);
    fields("b", isBoss);
}

// Tools are copied, but `baseAttributes` is a shared pointer to the record's set.
PawnEntity::PawnEntity(const Data::Pawns::PawnData& localRecord)
    : isBoss(localRecord.isBoss),
      pawnTemplateReference(localRecord.pawnTemplateReference),
      pawnSkinTemplateReference(localRecord.pawnSkinTemplateReference),
      tools(localRecord.toolsDefault),
      baseAttributes(localRecord.baseAttributes),
      healthRegenerationRate(localRecord.healthRegenerationRate),
      healthRegenerationDelay(localRecord.healthRegenerationDelay),
      healthBarDisappearDelay(localRecord.healthBarDisappearDelay),
      _id(localRecord.pawnName) {}

void PawnEntity::ApplyHealthRemotes(const PawnHealthRemoteRecord& remoteRecord) {
    // The range is replaced whole if either end differs from 0: h0 = 0 with h1 = 50 gives 0 to 50
    // and does not keep the authored minimum. This needs an entity made from a record, since a
    // default one has no attribute set.
    if (remoteRecord.healthRange != RangeF()) baseAttributes->health = remoteRecord.healthRange;
    if (remoteRecord.regenerationRate > 0) healthRegenerationRate = remoteRecord.regenerationRate;
    if (remoteRecord.regenerationDelay > 0) healthRegenerationDelay = remoteRecord.regenerationDelay;
    if (remoteRecord.healthBarDisappearDelay > 0) healthBarDisappearDelay = remoteRecord.healthBarDisappearDelay;
}

void PawnEntity::ApplyCombatRemotes(const PawnCombatRemoteRecord& remoteRecord) {
    if (remoteRecord.damage != RangeF()) baseAttributes->damage = remoteRecord.damage;
    if (remoteRecord.knockbackUp != RangeF()) baseAttributes->knockbackUp = remoteRecord.knockbackUp;
    if (remoteRecord.knockbackBack != RangeF()) baseAttributes->knockbackBack = remoteRecord.knockbackBack;
    if (remoteRecord.knockbackResistance != RangeF()) {
        // Unlike the other ranges, this one passes through Resistance before it is stored.
        baseAttributes->knockbackResistance =
            ::Pawns::Attributes::BaseAttributes::Resistance(remoteRecord.knockbackResistance);
    }
}

PawnRepository::PawnRepository()
    : _remotes(ReadRemoteTable<PawnRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::Pawns, Remotes::Config().remotePawnsData))) {}

void PawnRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "Pawns/" + id + ".asset", false, "Failed to load Pawn's Record!", onLoad);
}

void PawnRepository::CreateEntity(const Asset<Data::Pawns::PawnData>& record, OnLoad onLoad) const {
    const auto entity = MakeShared<PawnEntity>(*record);
    // Looked up by `pawnName`, whereas Get takes the asset's name; the two need not be equal.
    const PawnRemoteRecord* remote = FindRemote(_remotes, record->pawnName);
    if (!remote) return onLoad(entity);

    // No value keeps the authored flag here: anything but 1 makes the kind an ordinary one, even
    // if it was authored as a boss.
    entity->isBoss = remote->isBoss == 1;
    entity->ApplyHealthRemotes(remote->health);
    entity->ApplyCombatRemotes(remote->combat);
    // With no keys the default tools stay and the answer goes out now.
    if (remote->toolKeys.empty()) return onLoad(entity);

    // Capturing the shared pointer and the callback by value keeps them usable after this method
    // has returned.
    const auto takeTools = [entity, onLoad](const std::vector<Asset<ToolData>>& tools) {
        entity->tools = tools;
        // Tools that are absent are removed so that users of the list meet no empty assets. If
        // none loaded, the list ends up empty; the defaults do not come back.
        std::erase_if(entity->tools, [](const Asset<ToolData>& tool) { return !tool; });
        onLoad(entity);
    };
    ToolsRepository::ToolRepository::LoadToolsDataFromString(remote->toolKeys, {this, takeTools});
}

}  // namespace Data::Repositories::PawnsRepository
