/*
 * Declares the authored records of the pause screen, the entities made from them and a caching
 * repository for each pair. Categories name their modules by type only, and a module's id is the
 * name of its type, so a category's list holds what is needed to request its modules.
 */
#pragma once

#include "shell/repositories/repository.h"
#include "ui/screens/pause/pause_screen_module_type.h"

// A forward declaration is enough, as sprites appear here only inside Asset and Action.
class Sprite;

namespace Data::Repositories::PauseScreenRepository {

using UI::Screens::PauseScreen::Modules::PauseScreenModuleType;

/// A card of the pause screen.
class PauseScreenModuleRecord : public AssetObject {
public:
    // Returned by value because the name is derived from `type`; the asset's own name plays no
    // part.
    std::string Id() const { return EnumName(type); }
    void Describe(Fields& fields) override;

    PauseScreenModuleType type{};
};

/// A tab of the pause screen.
class PauseScreenCategoryRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    void LoadSprite(Action<Asset<Sprite>> callback) const;
    void Describe(Fields& fields) override;

    // Has no effect if `moduleTypes` contains Achievements; the remote switch decides then.
    bool available = false;
    std::string nameKey;
    std::string infoKey;
    AssetReference iconSpriteReference;
    std::vector<PauseScreenModuleType> moduleTypes;
};

// Carries just the type and the id derived from it. The default constructor serves failed loads
// and leaves the id empty.
class PauseScreenModuleEntity : public IEntity {
public:
    PauseScreenModuleEntity() = default;
    explicit PauseScreenModuleEntity(const PauseScreenModuleRecord& record) : type(record.type), _id(record.Id()) {}

    const std::string& Id() const override { return _id; }

    PauseScreenModuleType type{};

private:
    std::string _id;
};

// Tracked because its constructor hands `this` to the sprite request as the callback's owner, and
// the answer may come later.
class PauseScreenCategoryEntity : public IEntity, public ModuleList<PauseScreenModuleEntity>, public Tracked {
public:
    PauseScreenCategoryEntity() = default;
    explicit PauseScreenCategoryEntity(const PauseScreenCategoryRecord& record);

    const std::string& Id() const override { return _id; }

    // Already includes the remote decision, so read this one and not the record's flag.
    bool available = false;
    // Copied in the authored order.
    std::vector<PauseScreenModuleType> moduleTypes;
    std::string name;  ///< Like `info`, in the language of the first request.
    std::string info;
    Asset<Sprite> iconSprite;  ///< Absent until it has loaded.

private:
    std::string _id;
};

class PauseScreenModuleRepository : public EntityCachingRepository<PauseScreenModuleRecord, PauseScreenModuleEntity> {
public:
    /// By the name of the module's type.
    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<PauseScreenModuleEntity> CreateEntity(const PauseScreenModuleRecord& record) const override;
    Shared<PauseScreenModuleEntity> FailedToLoad(const std::string& id) const override;
};

// Ids are asset names here, unlike the type names that the module repository takes.
class PauseScreenCategoryRepository
    : public EntityCachingRepository<PauseScreenCategoryRecord, PauseScreenCategoryEntity> {
public:
    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<PauseScreenCategoryEntity> CreateEntity(const PauseScreenCategoryRecord& record) const override;
    Shared<PauseScreenCategoryEntity> FailedToLoad(const std::string& id) const override;
};

}  // namespace Data::Repositories::PauseScreenRepository
