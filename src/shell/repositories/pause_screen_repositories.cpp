/*
 * Loads the tabs and cards of the pause screen and turns their authored records into entities. A
 * category entity settles its availability and texts when it is constructed, from the remote
 * configuration and the localization, and requests its icon through a callback. When a record
 * fails to load, the repositories log it and supply a default entity.
 */
#include "shell/repositories/pause_screen_repositories.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "platform/texts/texts.h"
#include "shell/publisher/remotes.h"

namespace Data::Repositories::PauseScreenRepository {

REGISTER_ASSET(PauseScreenModuleRecord);
REGISTER_ASSET(PauseScreenCategoryRecord);

void PauseScreenModuleRecord::Describe(Fields& fields) {
    fields("type", type);
}

void PauseScreenCategoryRecord::Describe(Fields& fields) {
    fields("available", available);
    fields("nameKey", nameKey);
    fields("infoKey", infoKey);
    fields("iconSpriteReference", iconSpriteReference);
    fields("moduleTypes", moduleTypes);
}

void PauseScreenCategoryRecord::LoadSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(iconSpriteReference, callback, true);
}

PauseScreenCategoryEntity::PauseScreenCategoryEntity(const PauseScreenCategoryRecord& record)
    : moduleTypes(record.moduleTypes), _id(record.Id()) {
    const bool showsAchievements = std::ranges::count(moduleTypes, PauseScreenModuleType::Achievements) > 0;
    // A category that lists the Achievements module ignores its authored flag and follows the
    // remote switch, where only 1 turns it on. The choice is made once per entity.
    available = showsAchievements ? Remotes::Config().achievementsEnabled == 1 : record.available;
    // A blank key leaves the text empty, so nothing is looked up for it.
    if (!IsBlank(record.nameKey)) name = Localize(record.nameKey);
    if (!IsBlank(record.infoKey)) info = Localize(record.infoKey);
    // The lambda writes into this entity, which is therefore passed along as the callback's owner.
    record.LoadSprite({this, [this](Asset<Sprite> sprite) { iconSprite = sprite; }});
}

void PauseScreenModuleRepository::Get(const std::string& id, OnLoad onLoad) {
    // The id is the type's name, so "Achievements" leads to
    // "PauseScreen/Modules/PauseScreenModuleAchievements.asset".
    Load(id, "PauseScreen/Modules/PauseScreenModule" + id + ".asset", true, onLoad);
}

Shared<PauseScreenModuleEntity> PauseScreenModuleRepository::CreateEntity(const PauseScreenModuleRecord& record) const {
    return MakeShared<PauseScreenModuleEntity>(record);
}

Shared<PauseScreenModuleEntity> PauseScreenModuleRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load Module Record {}!", id);
    return MakeShared<PauseScreenModuleEntity>();
}

void PauseScreenCategoryRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "PauseScreen/Categories/" + id + ".asset", true, onLoad);
}

Shared<PauseScreenCategoryEntity> PauseScreenCategoryRepository::CreateEntity(
    const PauseScreenCategoryRecord& record) const {
    return MakeShared<PauseScreenCategoryEntity>(record);
}

Shared<PauseScreenCategoryEntity> PauseScreenCategoryRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load Category Record!");
    // A default category has `available` false and no modules, so a failed load reads as an
    // unavailable tab.
    return MakeShared<PauseScreenCategoryEntity>();
}

}  // namespace Data::Repositories::PauseScreenRepository
