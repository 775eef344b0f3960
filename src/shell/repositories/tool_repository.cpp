/*
 * Builds tool entities from asset records and patches their damage and health with remote stats.
 * The two `Get` overloads differ in the address they load from and share the record cache of the
 * base class, which calls `CreateEntity` for a new entity per request. The functions that load
 * tool data go straight to the asset manager instead, so their callers receive plain records
 * without remote stats.
 */
#include "shell/repositories/tool_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories::ToolsRepository {
namespace {

constexpr char FAILURE[] = "Failed to load Tool's Record!";

std::string SharedAddress(const std::string& id) {
    return "Tools/" + id + ".asset";
}

// A type that is written as Axe and the id "Axe1" give "Axes/Axe1.asset".
std::string TypedAddress(ToolType type, const std::string& id) {
    return Format("{0}s/{1}.asset", type, id);
}

}  // namespace

void ToolRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("d0", damage.min).AtLeast(0);
    fields("d1", damage.max).AtLeast(0);
    fields("h", health).AtLeast(0);
}

ToolEntity::ToolEntity(const Asset<ToolData>& record)
    : record(record),
      type(record->type),
      hand(record->hand),
      level(record->level),
      actionAnimationId(record->actionAnimationId),
      effects(record->effects),
      attributeModifiers(record->attributeModifiers),
      _id(record->Id()) {
    ApplyRecordOverride(*record);
}

// A damage range equal to `RangeF()` or a health of 0 means "no override" and keeps the record's
// modifiers. Damage is replaced as a pair: d0 = 0 with d1 = 5 sets both ends.
void ToolEntity::ApplyRemotes(const ToolRemoteRecord& remoteRecord) {
    using namespace ::Pawns::Attributes;
    if (remoteRecord.damage != RangeF()) {
        AttributeUtils::ReplaceWithFlat(attributeModifiers, AttributeModifierType::Damage, remoteRecord.damage);
    }
    if (remoteRecord.health != 0) {
        AttributeUtils::ReplaceWithFlat(attributeModifiers, AttributeModifierType::Health, RangeF(remoteRecord.health));
    }
}

// Touches neither the type, level and effects nor the attribute modifiers, so calling it with
// another record keeps those of the tool.
void ToolEntity::ApplyRecordOverride(const ToolData& looks) {
    toolTemplateReference = looks.toolTemplateReference;
    toolPickupReference = looks.toolPickupReference;
    spriteReference = looks.spriteReference;
    offerSpriteReference = looks.offerSpriteReference;
    cooldown = looks.cooldown;
    holsterDelay = looks.holsterDelay;
    isGolden = looks.isGolden;
    isSkin = looks.isSkin;
}

ToolRepository::ToolRepository()
    : _remotes(ReadRemoteTable<ToolRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::ToolStats, Remotes::Config().remoteToolStatsData))) {}

void ToolRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, SharedAddress(id), false, FAILURE, onLoad);
}

// The cache is searched by `id` alone; `type` matters only when the record still has to be loaded.
void ToolRepository::Get(const std::string& id, ToolType type, OnLoad onLoad) {
    Load(id, TypedAddress(type, id), true, FAILURE, onLoad);
}

// The remote stats go in before `onLoad` runs, so the callback sees the final values.
void ToolRepository::CreateEntity(const Asset<ToolData>& record, OnLoad onLoad) const {
    const auto entity = MakeShared<ToolEntity>(record);
    if (const auto* remote = FindRemote(_remotes, record->Id())) entity->ApplyRemotes(*remote);
    onLoad(entity);
}

// Type Axe and level 3 give the key "ToolDataAxe3".
void ToolRepository::LoadToolData(ToolType type, int level, Action<Asset<ToolData>> callback) {
    LoadToolData(type, Format("ToolData{0}{1}", type, level), callback);
}

void ToolRepository::LoadToolData(ToolType type, const std::string& key, Action<Asset<ToolData>> callback) {
    AssetManager::LoadAsset<ToolData>(TypedAddress(type, key), callback, true);
}

// Calls back once, when as many answers have come as there are names. The tools are in order of
// arrival: "A;B" gives B, A if B loads first.
void ToolRepository::LoadToolsDataFromString(const std::string& toolsString,
                                             Action<const std::vector<Asset<ToolData>>&> callback) {
    const std::vector<std::string> names = Split(toolsString, ';');
    const auto arrived = MakeShared<std::vector<Asset<ToolData>>>();
    // The callbacks share `arrived` and keep it alive until the last answer; they hold nothing of
    // the repository itself.
    const auto collect =
        Action<Asset<ToolData>>::Unowned([arrived, callback, count = names.size()](Asset<ToolData> tool) {
            arrived->push_back(std::move(tool));
            if (arrived->size() == count) callback(*arrived);
        });
    for (const std::string& name : names) AssetManager::LoadAsset<ToolData>(SharedAddress(name), collect, true);
}

}  // namespace Data::Repositories::ToolsRepository
