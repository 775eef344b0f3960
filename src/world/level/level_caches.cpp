/*
 * Sorts level elements into lists and maps by kind as they are handed in one by one, so that a
 * query can look at one kind alone. What a pickup gives is known from its product data, so its
 * entry is made in a callback from the asset manager, not directly in Add.
 */
#include "world/level/level_caches.h"

#include "progression/objectives/objective_reach_trigger.h"
#include "refining/limited/limited_refinery.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/portals/portal.h"
#include "world/construction/construction.h"
#include "world/pickups/pickup.h"
#include "world/resources/resource.h"

namespace {

/// With one universal tool, all three forges stand for that tool's.
RefineryType FiledType(const Refinery& refinery) {
    const RefineryType type = refinery.Data()->refineryType;
    const bool makesTools = type == RefineryType::Axe || type == RefineryType::Pickaxe || type == RefineryType::Sword;
    if (!makesTools || Remotes::Config().useUniversalTool != 1) return type;
    // With a universal Sword, an Axe forge and a Pickaxe forge are both filed under Sword, so a
    // lookup here must ask for Sword to find them. Values other than Sword and Pickaxe count as
    // Axe.
    switch (static_cast<ToolType>(Remotes::Config().universalToolType)) {
        case ToolType::Sword: return RefineryType::Sword;
        case ToolType::Pickaxe: return RefineryType::Pickaxe;
        default: return RefineryType::Axe;
    }
}

}  // namespace

void LevelCaches::Add(Ref<LevelElement> element) {
    if (const auto node = element.As<Resource>()) levelResourceCache[node->GetResourceData()->type].push_back(node);
    if (const auto pickup = element.As<Pickup>()) AddPickup(pickup);
    // emplace keeps the first entry, so a second site with the same index is not filed. The
    // triggers below follow the same rule, while the vectors take duplicates.
    if (const auto site = element.As<Construction>()) levelConstructionsCache.emplace(site->ElementIndex(), site);
    if (const auto refinery = element.As<Refinery>()) levelRefineryCache[FiledType(*refinery)].push_back(refinery);
    if (const auto portal = element.As<Portal>()) levelPortalCache.push_back(portal);
    if (const auto refinery = element.As<Level::LimitedRefinery>()) levelLimitedRefineryCache.push_back(refinery);
    if (const auto waypoint = element.As<Level::TravelWaypoint>()) travelWaypointCache.push_back(waypoint);
    if (const auto trigger = element.As<ObjectiveReachTrigger>())
        objectiveReachTriggerCache.emplace(trigger->Index(), trigger);
}

void LevelCaches::AddPickup(Ref<Pickup> pickup) {
    AssetManager::Assets().GetProductData(
        pickup->Product().productKey, {this, [this, pickup](Asset<ProductData> product) {
                                           // A product that is null or has no resource data still
                                           // gets its pickup listed, under None.
                                           const bool isResource = product && product->resourceData;
                                           levelPickupCache.emplace(
                                               pickup, isResource ? product->resourceData->type : ResourceType::None);
                                       }});
}
