#pragma once

#include "shell/repositories/repository.h"
#include "shop/shop_module_type.h"

class LevelRecord;
class Sprite;

namespace Data::ShopCategories {

/// A tab of the shop.
class ShopCategoryRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    const std::string& LevelId() const;
    void Describe(Fields& fields) override;

    std::string categoryTitleKey;
    Asset<LevelRecord> levelRecord;  ///< The tab shows once this level is unlocked.
    AssetReference categorySpriteReference;
    std::vector<ShopModuleType> shopModules;
};

}  // namespace Data::ShopCategories

namespace Data::Repositories::Shop {

/// One kind of offer in the shop.
class ShopModuleRecord : public AssetObject {
public:
    std::string Id() const { return EnumName(type); }
    const std::string& LevelId() const;
    void Describe(Fields& fields) override;

    ShopModuleType type{};
    Asset<LevelRecord> levelRecord;  ///< The module shows once this level is unlocked.
};

/// One element of `enabledShopModules`.
struct ShopModuleRemoteRecord {
    void Describe(Fields& fields);
    std::string Id() const { return EnumDefined(type) ? EnumName(type) : ""; }

    ShopModuleType type{};
    std::string levelId;
};

/// One element of `shopCategories`. It replaces all three values, also those that it leaves out.
struct ShopCategoryRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    std::string levelId;
    std::vector<ShopModuleType> moduleTypes;
    int enabled = 0;
};

class ShopModuleEntity : public IEntity {
public:
    ShopModuleEntity() = default;
    explicit ShopModuleEntity(const ShopModuleRecord& localData)
        : type(localData.type), levelId(localData.LevelId()), _id(localData.Id()) {}

    const std::string& Id() const override { return _id; }

    ShopModuleType type{};
    std::string levelId;

private:
    std::string _id;
};

class ShopCategoryEntity : public IEntity, public ModuleList<ShopModuleEntity>, public Tracked {
public:
    ShopCategoryEntity() = default;
    explicit ShopCategoryEntity(const ShopCategories::ShopCategoryRecord& localData);

    const std::string& Id() const override { return _id; }

    std::string levelId;
    std::vector<ShopModuleType> moduleTypes;
    std::string categoryTitle;     ///< In the language of the first request.
    Asset<Sprite> categorySprite;  ///< Absent until it has loaded.
    bool enabled = true;

private:
    std::string _id;
};

class ShopModuleRepository : public EntityCachingRepository<ShopModuleRecord, ShopModuleEntity> {
public:
    ShopModuleRepository();

    /// By the name of the module's type.
    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<ShopModuleEntity> CreateEntity(const ShopModuleRecord& localRecord) const override;
    Shared<ShopModuleEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, ShopModuleRemoteRecord> _remotes;
};

class ShopCategoryRepository : public EntityCachingRepository<ShopCategories::ShopCategoryRecord, ShopCategoryEntity> {
public:
    ShopCategoryRepository();

    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<ShopCategoryEntity> CreateEntity(const ShopCategories::ShopCategoryRecord& localRecord) const override;
    Shared<ShopCategoryEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, ShopCategoryRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::Shop
