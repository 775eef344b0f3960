/*
 * Holds one cost, read by Vehicle to charge it and by VehicleUI to show it.
 */
#pragma once

#include "engine/assets/asset.h"
#include "shell/config/resource_info.h"

/// The fare of a boat.
class VehicleTravelData : public AssetObject {
public:
    const ResourceInfo& TravelCost() const { return travelCost; }
    void Describe(Fields& fields) override;

private:
    ResourceInfo travelCost;
};
