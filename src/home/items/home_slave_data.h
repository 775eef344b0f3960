#pragma once

#include "home/items/home_item_data.h"

class HomeSlaveBase;
class SlaveData;
class ToolData;

/// One step of a worker's upgrade line; entry 0 of a line is where the worker starts.
struct HomeSlaveUpgrade {
    void Describe(Fields& fields);

    int requiredTier = 0;  ///< From 1: the worker tier from which it can be bought.
    int requiredTickets = 0;
    std::vector<ResourceInfo> requirements;
};

struct HomeSlaveToolUpgrade : HomeSlaveUpgrade {
    void Describe(Fields& fields);

    Asset<ToolData> tool;
};

struct HomeSlaveCapacityUpgrade : HomeSlaveUpgrade {
    void Describe(Fields& fields);

    int capacity = 0;
};

struct HomeSlaveRangeUpgrade : HomeSlaveUpgrade {
    void Describe(Fields& fields);

    int range = 0;  ///< Rings of tiles around the base.
};

/// A step of an upgrade line, and whether the index was past its end.
template <class T>
struct SlaveUpgradeStep {
    const T& step;
    bool maxedOut = false;
};

/// A worker with its base.
class HomeSlaveData : public HomeItemData {
public:
    HomeSlaveData() { info.rotationAngle = 60; }

    const Asset<SlaveData>& GetSlaveData() const { return slaveData; }
    int UpgradesPerTier() const { return upgradesPerTier; }
    /// The lengths of the three lines added up, their starting entries included.
    int UpgradesTotal() const;
    const std::vector<HomeSlaveToolUpgrade>& ToolUpgrades() const { return toolUpgrades; }
    const std::vector<HomeSlaveCapacityUpgrade>& CapacityUpgrades() const { return capacityUpgrades; }
    const std::vector<HomeSlaveRangeUpgrade>& RangeUpgrades() const { return rangeUpgrades; }
    /// Past the end of a line: its last entry, maxed out. A line holds at least one entry.
    SlaveUpgradeStep<HomeSlaveToolUpgrade> GetToolUpgrade(int upgrade) const;
    SlaveUpgradeStep<HomeSlaveCapacityUpgrade> GetCapacityUpgrade(int upgrade) const;
    SlaveUpgradeStep<HomeSlaveRangeUpgrade> GetRangeUpgrade(int upgrade) const;
    /// Loads "SlaveBases/" + `baseTemplateAddress`.
    void GetBaseTemplate(Action<Template<HomeSlaveBase>> callback) const;
    void GetPreviewTemplate(Action<Template<SceneObject>> callback) const override;

    void Describe(Fields& fields) override;

private:
    const HomeShopInfo* Info() const override { return &info; }

    std::string baseTemplateAddress;  ///< Under "SlaveBases/".
    Asset<SlaveData> slaveData;
    HomeShopInfo info;
    int upgradesPerTier = 6;
    std::vector<HomeSlaveToolUpgrade> toolUpgrades;
    std::vector<HomeSlaveCapacityUpgrade> capacityUpgrades;
    std::vector<HomeSlaveRangeUpgrade> rangeUpgrades;
};
