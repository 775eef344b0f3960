/*
 * Loads the categories and modules of the shop from assets and patches them with remote records.
 * The repositories read their remote tables at construction; `Get` then goes through the base
 * class, which answers from its cache or loads the asset and calls `CreateEntity` or
 * `FailedToLoad`. An entity takes its local values first, and a remote record with the same id
 * overwrites them.
 */
#include "shell/repositories/shop_repositories.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/render/sprite.h"
#include "platform/texts/texts.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::ShopCategories {

REGISTER_ASSET(ShopCategoryRecord);

void ShopCategoryRecord::Describe(Fields& fields) {
    fields("categoryTitleKey", categoryTitleKey);
    fields("levelRecord", levelRecord);
    fields("categorySpriteReference", categorySpriteReference);
    fields("shopModules", shopModules);
}

// The record must have a `levelRecord` even if a remote record replaces the level, because the
// entity's constructor reads the local one first.
const std::string& ShopCategoryRecord::LevelId() const {
    return levelRecord->id;
}

}  // namespace Data::ShopCategories

namespace Data::Repositories::Shop {

REGISTER_ASSET(ShopModuleRecord);

void ShopModuleRecord::Describe(Fields& fields) {
    fields("type", type);
    fields("levelRecord", levelRecord);
}

const std::string& ShopModuleRecord::LevelId() const {
    return levelRecord->id;
}

void ShopModuleRemoteRecord::Describe(Fields& fields) {
    fields("t", type);
    fields("l", levelId);
}

void ShopCategoryRemoteRecord::Describe(Fields& fields) {
    fields("i", id);
    fields("l", levelId);
    fields("m", moduleTypes);
    fields("e", enabled);
}

namespace {

/// A remote category whose list names a module type that the game lacks keeps the types that it has: a shop cannot
/// show a module without a record. One line names them all.
std::map<std::string, ShopCategoryRemoteRecord> ReadRemoteCategories(const std::string& text) {
    std::map<std::string, ShopCategoryRemoteRecord> table = ReadRemoteTable<ShopCategoryRemoteRecord>(text);
    std::vector<std::string> faults;
    for (auto& [id, remote] : table) {
        std::vector<std::string> unknown;
        // The predicate collects the names while it erases. A category that loses all its types
        // stays in the table, and its empty list still replaces the local one.
        std::erase_if(remote.moduleTypes, [&](ShopModuleType type) {
            if (EnumDefined(type)) return false;
            unknown.push_back(EnumName(type));
            return true;
        });
        // Category "a" with the unknown types X and Y adds "a (X, Y)" to the line.
        if (!unknown.empty()) faults.push_back(Format("{0} ({1})", id, Join(", ", unknown)));
    }
    if (!faults.empty()) Log::Error("Unknown module types in the remote shop categories: {0}", Join(", ", faults));
    return table;
}

}  // namespace

// A blank title key skips the lookup and leaves the title empty.
ShopCategoryEntity::ShopCategoryEntity(const ShopCategories::ShopCategoryRecord& localData)
    : levelId(localData.LevelId()), moduleTypes(localData.shopModules), _id(localData.Id()) {
    if (!IsBlank(localData.categoryTitleKey)) categoryTitle = Localize(localData.categoryTitleKey);
    // The callback writes to this very object, so a copy made before the sprite arrives would not
    // receive it.
    AssetManager::LoadAsset<Sprite>(localData.categorySpriteReference,
                                    {this, [this](Asset<Sprite> sprite) { categorySprite = sprite; }}, true);
}

ShopModuleRepository::ShopModuleRepository()
    : _remotes(ReadRemoteTable<ShopModuleRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::ShopModules, Remotes::Config().enabledShopModules))) {}

// The cache is asked for `id` but filled under the record's `Id()`, the name of its type. The end
// of the file name therefore has to equal that name, or the cache can't answer the next request.
void ShopModuleRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "IAP Shop/ShopModules/ShopModule" + id + ".asset", true, onLoad);
}

Shared<ShopModuleEntity> ShopModuleRepository::CreateEntity(const ShopModuleRecord& localRecord) const {
    const auto entity = MakeShared<ShopModuleEntity>(localRecord);
    if (const auto* remote = FindRemote(_remotes, localRecord.Id())) entity->levelId = remote->levelId;
    return entity;
}

// As this entity isn't cached, the next `Get` tries the load again. The caller can recognize it by
// its empty `Id()`.
Shared<ShopModuleEntity> ShopModuleRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load ShopModule Record {}!", id);
    return MakeShared<ShopModuleEntity>();
}

ShopCategoryRepository::ShopCategoryRepository()
    : _remotes(ReadRemoteCategories(
          DeveloperHook::Tools().TableText(DeveloperTable::ShopCategories, Remotes::Config().shopCategories))) {}

void ShopCategoryRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "IAP Shop/ShopCategories/" + id + ".asset", true, onLoad);
}

Shared<ShopCategoryEntity> ShopCategoryRepository::CreateEntity(
    const ShopCategories::ShopCategoryRecord& localRecord) const {
    const auto entity = MakeShared<ShopCategoryEntity>(localRecord);
    if (const auto* remote = FindRemote(_remotes, localRecord.Id())) {
        entity->moduleTypes = remote->moduleTypes;
        entity->levelId = remote->levelId;
        // The default is 0 in the remote record but true in the entity: a remote record without
        // "e" turns the category off, while a category without a remote record stays on.
        entity->enabled = remote->enabled > 0;
    }
    return entity;
}

Shared<ShopCategoryEntity> ShopCategoryRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load ShopCategory Record!");
    return MakeShared<ShopCategoryEntity>();
}

}  // namespace Data::Repositories::Shop
