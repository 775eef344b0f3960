/*
 * Answers lookups on a level without changing it: the nearest resource, refinery, portal, pile or
 * enemy, an element by index or type, and the level's progress. The data comes from lists that the
 * level keeps, `_caches` for placed elements and `_activePawns` for pawns. Searches by distance
 * hand a list and a filter to `FindClosest`, while portals sought by kind mostly go through
 * `FirstActive`, where list order decides.
 */
#include <algorithm>

#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/object_ext.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_type.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_planet_data.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "travel/portals/portal.h"
#include "world/construction/construction.h"
#include "world/level/closest.h"
#include "world/level/level.h"
#include "world/level/level_caches.h"
#include "world/pickups/pickup.h"
#include "world/resources/resource.h"

namespace {

// Both progress counts use this test, so the completed sites are a subset of the total. Of 10
// sites with 2 complete from the start and 1 other set to be ignored, 7 count.
bool CountsTowardsProgress(const Ref<Construction>& site) {
    return site && !site->CompletedInitially() && !site->IgnoreLevelProgress();
}

bool ShowsChallenges(const Portal& portal) {
    return portal.ScreenToShow().Enabled() && portal.ScreenToShow().Value() == GameScreenType::Challenges;
}

// Gives the first match in list order, whatever its distance, or null when no active portal
// qualifies.
template <class Test>
Ref<SceneObject> FirstActive(const std::vector<Ref<Portal>>& portals, Test qualifies) {
    for (const Ref<Portal>& portal : portals) {
        if (portal && portal->ActiveInHierarchy() && qualifies(*portal)) return portal->GetObject();
    }
    return nullptr;
}

}  // namespace

const OrderedMap<int, Ref<Construction>>& Level::ConstructionsCache() const {
    return _caches->levelConstructionsCache;
}

const OrderedMap<RefineryType, std::vector<Ref<Refinery>>>& Level::RefineryCache() const {
    return _caches->levelRefineryCache;
}

const std::vector<Ref<Level::LimitedRefinery>>& Level::LimitedRefineryCache() const {
    return _caches->levelLimitedRefineryCache;
}

const std::vector<Ref<Level::TravelWaypoint>>& Level::TravelWaypointCache() const {
    return _caches->travelWaypointCache;
}

const std::vector<Ref<Portal>>& Level::PortalCache() const {
    return _caches->levelPortalCache;
}

// Null when the level has no node of this type. With `onlyGatherable`, a node with no health left
// is passed over even if it is still active.
Ref<Resource> Level::GetClosestResource(Vector3 worldPoint, ResourceType resourceType, bool onlyGatherable) const {
    const auto* nodes = _caches->levelResourceCache.Find(resourceType);
    if (!nodes) return nullptr;
    // A reversed copy is searched, so where `FindClosest` settles a tie by list order, it meets
    // the later cache entry first.
    return FindClosest(std::vector(nodes->rbegin(), nodes->rend()), worldPoint, [&](const Resource& node) {
        return node.ActiveInHierarchy() && (!onlyGatherable || node.HealthCurrent() > 0);
    });
}

// The first refinery of each type speaks for its type, active or not, and the first type that
// offers the product wins. A cached list must not be empty, since `front` is taken without a
// check.
RefineryType Level::GetRefineryTypeWithProduct(ResourceType productResourceType) const {
    const auto givesIt = [&](const ProductInfo& product) {
        return AssetManager::Assets().GetProductDataResourceType(product.productKey) == productResourceType;
    };
    for (const auto& [type, refineries] : RefineryCache()) {
        if (std::ranges::any_of(refineries.front()->Data()->GetProductsCurrent(), givesIt)) return type;
    }
    return RefineryType::None;
}

Ref<Refinery> Level::GetClosestRefinery(Vector3 worldPoint, RefineryType refineryType) const {
    const auto* refineries = RefineryCache().Find(refineryType);
    if (!refineries) return nullptr;
    return FindClosest(std::vector(refineries->rbegin(), refineries->rend()), worldPoint,
                       std::mem_fn(&Refinery::ActiveInHierarchy));
}

// Takes the first one listed even when it is inactive, whereas `GetClosestRefinery` considers
// active ones only.
Ref<Refinery> Level::GetRefineryByType(RefineryType refineryType) const {
    const auto* refineries = RefineryCache().Find(refineryType);
    return refineries ? refineries->front() : nullptr;
}

bool Level::ContainsRefineryByType(RefineryType refineryType) const {
    return RefineryCache().contains(refineryType);
}

// Only these three resources lead to a challenge portal; for others the portals are not even
// looked at.
Ref<SceneObject> Level::GetChallengePortal(ResourceType resourceType) const {
    if (!ObjectExt::EqualsAny(resourceType, ResourceType::GradientCrystal, ResourceType::PuffinTree,
                              ResourceType::Fireflies)) {
        return nullptr;
    }
    return FirstActive(PortalCache(), ShowsChallenges);
}

// Inactive portals count here, so this can be true while `GetChallengePortal` returns null.
bool Level::ContainsChallengePortal() const {
    return std::ranges::any_of(PortalCache(),
                               [](const Ref<Portal>& portal) { return portal && ShowsChallenges(*portal); });
}

// A challenge portal takes precedence. Otherwise the first connected dungeon that lists the
// resource settles the answer, which is null when no active portal leads there.
Ref<SceneObject> Level::GetDungeonWithSpecificResource(ResourceType resourceType) const {
    if (const Ref<SceneObject> challengePortal = GetChallengePortal(resourceType)) return challengePortal;
    for (const Asset<LevelPlanetData>& dungeon : _levelPlanetData->connectedDungeon) {
        if (!CollectionExt::Contains(dungeon->resources, resourceType)) continue;
        return FirstActive(PortalCache(), [&](const Portal& portal) { return portal.LevelId() == dungeon->Id(); });
    }
    return nullptr;
}

Ref<SceneObject> Level::GetClosestPortal(Vector3 worldPoint) const {
    const Ref<Portal> closest = FindClosest(PortalCache(), worldPoint, [](const Portal& portal) {
        return portal.ActiveInHierarchy() && portal.Active() && portal.ScreenToShow().Enabled() &&
               !ShowsChallenges(portal);
    });
    // A level's sole portal is returned even when the filter refused it, provided that its object
    // is active: a lone challenge portal is found this way, but two of them are not.
    if (closest || PortalCache().size() != 1) return ObjectExt::GetSceneObject(closest);
    return FirstActive(PortalCache(), [](const Portal&) { return true; });
}

Ref<Portal> Level::GetPortal(const std::string& targetKey) const {
    return CollectionExt::FirstOrValue(
        PortalCache(), [&](const Ref<Portal>& portal) { return portal && portal->LevelId() == targetKey; });
}

Ref<SceneObject> Level::GetClosestPickable(Vector3 worldPoint, ResourceType resourceType) const {
    std::vector<Ref<Pickup>> piles;
    for (const auto& [pile, given] : _caches->levelPickupCache) {
        if (given == resourceType) piles.push_back(pile);
    }
    return ObjectExt::GetSceneObject(FindClosest(piles, worldPoint, std::mem_fn(&Pickup::ActiveInHierarchy)));
}

Ref<Pickup> Level::GetPickup(int targetIndex) const {
    for (const auto& [pile, given] : _caches->levelPickupCache) {
        if (pile && pile->ElementIndex() == targetIndex) return pile;
    }
    return nullptr;
}

// Judges a pawn by the loot listed in its data, where one matching product in one option is
// enough. Pawns whose data is not `NPCData`, or whose loot is switched off, are passed over.
Ref<SceneObject> Level::GetClosestEnemyResources(Vector3 worldPoint, ResourceType resourceType) const {
    const AssetData& assets = AssetManager::Assets();
    const auto drops = [&](const Pawn& pawn) {
        const Asset<NPCData> kind = pawn.PawnData().As<NPCData>();
        if (!pawn.ActiveInHierarchy() || !kind || !kind->lootDrops.Enabled()) return false;
        return std::ranges::any_of(kind->lootDrops.Value(), [&](const Products& option) {
            return std::ranges::any_of(option.products, [&](const ProductInfo& product) {
                return assets.GetProductDataResourceType(product.productKey) == resourceType;
            });
        });
    };
    return ObjectExt::GetSceneObject(FindClosest(_activePawns, worldPoint, drops));
}

Ref<SceneObject> Level::GetClosestEnemy(Vector3 worldPoint, const Asset<NPCData>& npcDataToCompare) const {
    const auto sameKind = [&](const Pawn& pawn) {
        return pawn.ActiveInHierarchy() && pawn.PawnData().Get() == npcDataToCompare.Get();
    };
    return ObjectExt::GetSceneObject(FindClosest(_activePawns, worldPoint, sameKind));
}

// Inactive waypoints count as well, as the filter accepts whatever it is given.
Ref<Level::TravelWaypoint> Level::GetClosestTravelWaypoint(Vector3 worldPoint) const {
    return FindClosest(TravelWaypointCache(), worldPoint, [](const TravelWaypoint&) { return true; });
}

Ref<Construction> Level::GetConstruction(int constructionIndex) const {
    return ConstructionsCache().ValueOr(constructionIndex);
}

Ref<ObjectiveReachTrigger> Level::GetObjectiveReachTrigger(int triggerIndex) const {
    return _caches->objectiveReachTriggerCache.ValueOr(triggerIndex);
}

int Level::GetTotalConstructionCountTowardsLevelProgress() const {
    return static_cast<int>(std::ranges::count_if(
        ConstructionsCache(), [](const auto& entry) { return CountsTowardsProgress(entry.second); }));
}

int Level::GetCompletedConstructionCountTowardsLevelProgress() const {
    return static_cast<int>(std::ranges::count_if(ConstructionsCache(), [](const auto& entry) {
        return CountsTowardsProgress(entry.second) && entry.second->Completed();
    }));
}

// The built share and the pickup share are averaged, weighted by their totals. With 4 of 8 sites
// built and 24 tracked pickups at 0.25, the result is (0.5 * 8 + 0.25 * 24) / 32 = 0.3125. It is 0
// until the level is initialised, and also when there is nothing to count.
float Level::GetCurrentProgressPercentage() const {
    if (!_initialized) return 0;
    const float total = static_cast<float>(GetTotalConstructionCountTowardsLevelProgress());
    const float built = total > 0 ? Math::Clamp01(GetCompletedConstructionCountTowardsLevelProgress() / total) : 0;
    const auto& tracker = _levelPlanetData->dungeonPickupTrackerData;
    if (!tracker) return built;
    const Data::Trackers::PickupTrackStatusCollection pickups = tracker->CreatePickupTrackStatusCollection();
    const float tracked = static_cast<float>(pickups.GetTotalPickupAmount());
    if (total > 0 && tracked > 0)
        return (built * total + pickups.GetProgressionPercentage() * tracked) / (total + tracked);
    if (tracked > 0) return pickups.GetProgressionPercentage();
    return built;
}
