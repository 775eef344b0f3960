#pragma once

#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/core/action.h"
#include "shell/config/resource_type.h"
#include "shell/levels/level_record.h"
#include "shell/levels/level_types.h"

enum class UpgradeType : int;
class Sprite;

namespace Data::Trackers {
class PlanetPickupTrackerData;
}

struct RPMValue {
    void Describe(Fields& fields);

    ResourceType resourceType = ResourceType::None;
    int value = 0;
};

/// How much of each resource a player gathers in a minute; rewards are scaled by it.
class RPMData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::vector<RPMValue> rpmValues;
};

/// The authored facts of a level's planet.
class LevelPlanetData : public AssetObject {
public:
    const std::string& Id() const;
    void LoadSprite(Action<Asset<Sprite>> callback) const;
    /// Takes the connected dungeons from the remote configuration, where it names this planet.
    void RemoteUpdate();
    /// 0 for a kind that is not upgraded.
    int GetMaxUpgradeLevel(UpgradeType upgrade) const;
    int GetMaxUpgradeLevel(ToolType tool) const;
    int GetMaxUpgradeLevel(ArmorType armor) const;
    /// Only an ordinary planet has dungeons.
    bool DungeonConnected(const std::string& dungeonKey) const;

    void Describe(Fields& fields) override;

    Asset<LevelRecord> levelRecord;
    PlanetType type = PlanetType::Default;
    AssetReference musicDataReference;
    std::vector<Asset<LevelPlanetData>> connectedDungeon;
    std::vector<ResourceType> resources;
    float radius = 1;
    float gravity = 20;
    float groundClippingThresshold = 2;
    bool available = true;
    std::string title;
    std::string description;
    AssetReference planetIconReference;
    AssetReference loadingBackgroundReference;
    int axeMaxUpgradeLevel = 0;
    int pickaxeMaxUpgradeLevel = 0;
    int swordMaxUpgradeLevel = 0;
    int chestplateMaxUpgradeLevel = 0;
    int helmetMaxUpgradeLevel = 0;
    /// Which pickups count towards the planet's progress.
    Asset<Data::Trackers::PlanetPickupTrackerData> dungeonPickupTrackerData;
    Asset<RPMData> rpmData;
    int levelDamage = 0;
};
