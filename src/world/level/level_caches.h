#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "shell/config/resource_type.h"
#include "world/level/level.h"

/// The placed elements of a level by kind, for its queries.
struct LevelCaches : Tracked {
    /// Files an element under every kind that it is.
    void Add(Ref<LevelElement> element);

    OrderedMap<ResourceType, std::vector<Ref<Resource>>> levelResourceCache;
    OrderedMap<RefineryType, std::vector<Ref<Refinery>>> levelRefineryCache;
    std::vector<Ref<Level::LimitedRefinery>> levelLimitedRefineryCache;
    /// With the resource that each gives, or `None`; a pile is listed once its product has loaded.
    OrderedMap<Ref<Pickup>, ResourceType> levelPickupCache;
    std::vector<Ref<Portal>> levelPortalCache;
    OrderedMap<int, Ref<Construction>> levelConstructionsCache;
    OrderedMap<int, Ref<ObjectiveReachTrigger>> objectiveReachTriggerCache;
    std::vector<Ref<Level::TravelWaypoint>> travelWaypointCache;

private:
    void AddPickup(Ref<Pickup> pickup);
};
