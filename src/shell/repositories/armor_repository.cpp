/*
 * Builds run-time armor entities from authored records and patches their health from a remote
 * table. The table is read once, when the repository is constructed, and CreateEntity looks each
 * record up in it by id. The static loaders bypass entities and remotes and hand out the bare
 * asset.
 */
#include "shell/repositories/armor_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories::ArmorsRepository {
namespace {

std::string AddressOf(const std::string& id) {
    return "Armors/" + id + ".asset";
}

}  // namespace

void ArmorRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("h", health).AtLeast(0);
}

ArmorEntity::ArmorEntity(const Asset<ArmorData>& record)
    : record(record),
      type(record->type),
      level(record->level),
      effects(record->effects),
      attributeModifiers(record->attributeModifiers),
      _id(record->Id()) {
    ApplyRecordOverride(*record);
}

void ArmorEntity::ApplyRemotes(const ArmorRemoteRecord& remoteRecord) {
    using namespace ::Pawns::Attributes;
    // Leaving here keeps the authored Health modifiers untouched; going on with 0 would replace
    // them with a flat zero.
    if (remoteRecord.health == 0) return;
    AttributeUtils::ReplaceWithFlat(attributeModifiers, AttributeModifierType::Health, RangeF(remoteRecord.health));
}

// The constructor passes the entity's own record. A later call with another piece changes the four
// references only, so `record` and Id() still name the original.
void ArmorEntity::ApplyRecordOverride(const ArmorData& looks) {
    armorTemplateReference = looks.armorTemplateReference;
    armorPickupReference = looks.armorPickupReference;
    spriteReference = looks.spriteReference;
    offerSpriteReference = looks.offerSpriteReference;
}

ArmorRepository::ArmorRepository()
    : _remotes(ReadRemoteTable<ArmorRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::ArmorStats, Remotes::Config().remoteArmorStatsData))) {}

void ArmorRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, AddressOf(id), false, "Failed to load Armor's Record!", onLoad);
}

void ArmorRepository::CreateEntity(const Asset<ArmorData>& record, OnLoad onLoad) const {
    const auto entity = MakeShared<ArmorEntity>(record);
    // Patched before onLoad, so the receiver never sees the authored health first.
    if (const auto* remote = FindRemote(_remotes, record->Id())) entity->ApplyRemotes(*remote);
    onLoad(entity);
}

void ArmorRepository::LoadArmorData(ArmorType type, int level, Action<Asset<ArmorData>> callback) {
    // Type and level are joined without a separator; the other overload adds the folder and
    // extension.
    LoadArmorData(Format("ArmorData{0}{1}", type, level), callback);
}

void ArmorRepository::LoadArmorData(const std::string& key, Action<Asset<ArmorData>> callback) {
    AssetManager::LoadAsset<ArmorData>(AddressOf(key), callback, true);
}

}  // namespace Data::Repositories::ArmorsRepository
