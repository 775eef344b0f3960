#pragma once

#include "engine/core/scene_event.h"
#include "world/level/level.h"

class GroundTileData;
class HomeItemData;
class HomeRefineryData;
class HomeResourceData;
class HomeSlaveData;
class LevelPlanetData;
struct ResourceInfo;

/// The level of the player's home planet, "LevelHome". Its tiles, editor and worker bases report every edit through
/// its events.
class HomeLevel : public Level {
public:
    /// The current level when it is the home planet.
    static Ref<HomeLevel> Current();

    Routine Initialize(Shared<LevelData> levelData) override;
    const Asset<GroundTileData>& GenericTileData() const { return genericTileData; }

    SceneEvent<Asset<LevelPlanetData>> OnPlanetTravel;
    SceneEvent<ResourceInfo> OnResourceCollect;
    SceneEvent<> OnHomeTileBuild;
    SceneEvent<> OnHomeTileDestroy;
    SceneEvent<Asset<HomeItemData>> OnHomeItemBuild;
    SceneEvent<Asset<HomeItemData>> OnHomeItemDestroy;
    SceneEvent<Asset<HomeResourceData>> OnHomeResourceUpgrade;
    SceneEvent<Asset<HomeResourceData>> OnHomeResourceDowngrade;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeTool;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeTool;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeRange;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeRange;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeCapacity;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeCapacity;
    SceneEvent<Asset<HomeRefineryData>> OnHomeRefineryUpgradeProduction;
    SceneEvent<Asset<HomeRefineryData>> OnHomeRefineryUpgradeConversion;

    void Describe(Fields& fields) override;

private:
    Asset<GroundTileData> genericTileData;
};
