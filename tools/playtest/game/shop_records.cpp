// The shop's categories and modules as their repositories deliver them: authored records, patched by the remote
// configuration.

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "playtest/registry.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/shop_repositories.h"

namespace Playtest {

namespace {

using namespace Data::Repositories::Shop;

/// The entity, or none while its record is still loading. Each call is a request of its own, as the shop makes one
/// for every tab it builds; once an entity is cached the answer comes inside the call.
template <class Entity, class Repository>
Shared<Entity> Request(Repository& repository, const std::string& id) {
    const auto answer = std::make_shared<Shared<Entity>>();
    repository.Get(id, Action<Shared<Entity>>::Unowned([answer](Shared<Entity> entity) { *answer = entity; }));
    return *answer;
}

std::string ModuleMember(const ShopModuleEntity& module, const std::string& member) {
    if (member == "id") return module.Id();
    if (member == "type") return EnumName(module.type);
    if (member == "levelId") return module.levelId;
    throw Failure("a shop module has an id, a type and a levelId, no '" + member + "'");
}

std::string CategoryMember(const ShopCategoryEntity& category, const std::string& member) {
    if (member == "id") return category.Id();
    if (member == "levelId") return category.levelId;
    if (member == "title") return category.categoryTitle;
    if (member == "enabled") return ToText(category.enabled);
    if (member == "sprite") return category.categorySprite ? category.categorySprite->Address() : "none";
    if (member == "moduleTypes") {
        std::vector<std::string> names;
        for (const ShopModuleType type : category.moduleTypes) names.push_back(EnumName(type));
        return Join(" ", names);
    }
    throw Failure("a shop category has an id, a levelId, a title, enabled, a sprite and moduleTypes, no '" + member +
                  "'");
}

/// `shop.module.VIP.levelId`, `shop.category.Deals.moduleTypes`: "loading" until the record has loaded.
std::string ReadShop(Session&, const std::string& path) {
    const std::vector<std::string> parts = Split(path, '.');
    if (parts.size() != 3 || (parts[0] != "module" && parts[0] != "category")) {
        throw Failure("ask for shop.module.TYPE.MEMBER or shop.category.ID.MEMBER");
    }
    if (!AssetManager::Initialized()) return "loading";
    auto& repositories = AssetManager::Repositories();
    if (parts[0] == "module") {
        const auto module = Request<ShopModuleEntity>(*repositories.shopModuleRepository, parts[1]);
        return module ? ModuleMember(*module, parts[2]) : "loading";
    }
    const auto category = Request<ShopCategoryEntity>(*repositories.shopCategoryRepository, parts[1]);
    return category ? CategoryMember(*category, parts[2]) : "loading";
}

const RegisterProbe SHOP("shop", ReadShop);

}  // namespace

}  // namespace Playtest
