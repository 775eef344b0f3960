/*
 * Ties the authored planet assets to their data fields and answers questions about them. Describe
 * names the stored fields; RemoteUpdate can then replace the dungeon links with those from the
 * catalogue's overrides, and DungeonConnected reads whichever list is in place. A planet's
 * identity comes from its level record, so both the override lookup and the dungeon comparison
 * depend on that record.
 */
#include "shell/levels/level_planet_data.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "purchases/offers/offer_types.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "travel/maps/trackers/pickup_tracking.h"

REGISTER_ASSET(RPMData);
REGISTER_ASSET(LevelPlanetData);

void RPMValue::Describe(Fields& fields) {
    fields("resourceType", resourceType);
    fields("value", value);
}

void RPMData::Describe(Fields& fields) {
    fields("rpmValues", rpmValues);
}

// Each text names a field of the authored data, so its spelling, as in groundClippingThresshold,
// has to match that data.
void LevelPlanetData::Describe(Fields& fields) {
    fields("levelRecord", levelRecord);
    fields("type", type);
    fields("musicDataReference", musicDataReference);
    fields("connectedDungeon", connectedDungeon);
    fields("resources", resources);
    fields("radius", radius);
    fields("gravity", gravity);
    fields("groundClippingThresshold", groundClippingThresshold);
    fields("available", available);
    fields("title", title);
    fields("description", description);
    fields("planetIconReference", planetIconReference);
    fields("loadingBackgroundReference", loadingBackgroundReference);
    fields("axeMaxUpgradeLevel", axeMaxUpgradeLevel);
    fields("pickaxeMaxUpgradeLevel", pickaxeMaxUpgradeLevel);
    fields("swordMaxUpgradeLevel", swordMaxUpgradeLevel);
    fields("chestplateMaxUpgradeLevel", chestplateMaxUpgradeLevel);
    fields("helmetMaxUpgradeLevel", helmetMaxUpgradeLevel);
    fields.Optional("dungeonPickupTrackerData", dungeonPickupTrackerData);
    fields.Optional("rpmData", rpmData);
    fields("levelDamage", levelDamage);
}

const std::string& LevelPlanetData::Id() const {
    // The method returns a reference, so the empty id needs storage that outlives the call.
    static const std::string none;
    return levelRecord ? levelRecord->id : none;
}

void LevelPlanetData::LoadSprite(Action<Asset<Sprite>> callback) const {
    AssetManager::LoadAsset<Sprite>(planetIconReference, callback, true);
}

void LevelPlanetData::RemoteUpdate() {
    if (!levelRecord) return Log::Error("Level Planet Data {} has no Level Record", Name());

    const AssetData& catalogue = AssetManager::Assets();
    const auto remote = catalogue.LevelPlanetDataOverrides().find(Id());
    // A planet that the overrides do not name keeps its authored dungeons.
    if (remote == catalogue.LevelPlanetDataOverrides().end()) return;

    // The remote list replaces the authored one and does not add to it: an empty list removes all
    // dungeons, and keys without planet data are dropped.
    connectedDungeon.clear();
    for (const std::string& key : remote->second) {
        if (auto dungeon = catalogue.GetLevelPlanetData(key)) connectedDungeon.push_back(std::move(dungeon));
    }
}

int LevelPlanetData::GetMaxUpgradeLevel(UpgradeType upgrade) const {
    switch (upgrade) {
        case UpgradeType::Axe: return axeMaxUpgradeLevel;
        case UpgradeType::Pickaxe: return pickaxeMaxUpgradeLevel;
        case UpgradeType::Sword: return swordMaxUpgradeLevel;
        case UpgradeType::Chestplate: return chestplateMaxUpgradeLevel;
        case UpgradeType::Helmet: return helmetMaxUpgradeLevel;
    }
    // Reached by a value that no case names; the two overloads below cover this with their
    // default.
    return 0;
}

int LevelPlanetData::GetMaxUpgradeLevel(ToolType tool) const {
    switch (tool) {
        case ToolType::Axe: return axeMaxUpgradeLevel;
        case ToolType::Pickaxe: return pickaxeMaxUpgradeLevel;
        case ToolType::Sword: return swordMaxUpgradeLevel;
        default: return 0;
    }
}

int LevelPlanetData::GetMaxUpgradeLevel(ArmorType armor) const {
    switch (armor) {
        case ArmorType::Chestplate: return chestplateMaxUpgradeLevel;
        case ArmorType::Helmet: return helmetMaxUpgradeLevel;
        default: return 0;
    }
}

bool LevelPlanetData::DungeonConnected(const std::string& dungeonKey) const {
    // An empty asset in the list is passed over before its id is read. For a type other than
    // Default the answer is false even if the list holds the key.
    const auto isThatDungeon = [&](const auto& dungeon) { return dungeon && dungeon->Id() == dungeonKey; };
    return type == PlanetType::Default && std::ranges::any_of(connectedDungeon, isThatDungeon);
}
