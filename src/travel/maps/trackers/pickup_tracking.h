#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"

class LevelPlanetData;
class LevelSave;

namespace Data::Trackers {

/// The pickups of a planet that give one resource and count towards its progress.
struct PickupTrackType {
    void Describe(Fields& fields);
    const std::vector<int>& PickupIndexes() const { return pickupIndexes; }

    ResourceType resource = ResourceType::None;
    std::vector<int> pickupIndexes;  ///< Element indexes of pickups in the planet's level.
};

/// How much of one tracked resource has been collected.
struct PickupTrackStatus {
    PickupTrackStatus() = default;
    PickupTrackStatus(ResourceType resource, std::vector<int> saveIndexes, int currentAmount, int totalAmount)
        : Resource(resource),
          SaveIndexes(std::move(saveIndexes)),
          CurrentAmount(currentAmount),
          TotalAmount(totalAmount) {}
    bool Completed() const { return CurrentAmount >= TotalAmount; }

    ResourceType Resource = ResourceType::None;
    std::vector<int> SaveIndexes;
    int CurrentAmount = 0;  ///< Product amount of the collected pickups.
    int TotalAmount = 0;    ///< Product amount of all tracked pickups.
};

/// One status per tracked resource, in the tracker's order.
struct PickupTrackStatusCollection {
    int GetCompletedPickupAmount() const;
    int GetTotalPickupAmount() const;
    /// Completed over total, 0..1; 0 without anything to collect.
    float GetProgressionPercentage() const;
    /// The fraction as a whole percentage, halves to even.
    int GetProgressionPercentageRounded() const;

    std::vector<PickupTrackStatus> Pickups;
};

/// Which pickups of a planet count, grouped by the resource that they give.
class PlanetPickupTrackerData : public AssetObject {
public:
    /// Localised; empty without a key.
    std::string NameKey() const;
    const Asset<LevelPlanetData>& PlanetData() const { return planetData; }
    bool IsTargetPlanetSameAsCurrent() const;
    PickupTrackStatusCollection CreatePickupTrackStatusCollection() const;
    PickupTrackStatus CreatePickupTrackStatus(const PickupTrackType& trackType) const;

    void Describe(Fields& fields) override;

    std::string nameKey;
    Asset<LevelPlanetData> planetData;
    std::vector<PickupTrackType> pickupTrackTypes;

private:
    /// The save of the tracked planet: the current level's, or one read from the disk.
    Shared<LevelSave> TrackedSave() const;
};

}  // namespace Data::Trackers
