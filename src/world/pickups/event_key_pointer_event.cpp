/*
 * Looks up the product of a pile and turns the player's guide towards its resource, once the level
 * is ready if `pointOnStart` is set, or whenever `PointToPickup` is called.
 */
#include "world/pickups/event_key_pointer_event.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"
#include "world/pickups/pickup.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(EventKeyPointerEvent);

void EventKeyPointerEvent::Describe(Fields& fields) {
    fields("pickup", pickup);
    fields("pointOnStart", pointOnStart);
    fields.Method("PointToPickup", &EventKeyPointerEvent::PointToPickup);
}

void EventKeyPointerEvent::OnStarted() {
    if (pointOnStart) StartRoutine(PointOncePlayerExists());
}

// An object that is active from the start has its first frame while the level is still loading.
Routine EventKeyPointerEvent::PointOncePlayerExists() {
    // Both conditions are needed: `PointToPickup` dereferences the current level and takes its
    // player straight away.
    co_yield Wait::Until([] { return LevelManager::CurrentLevel && LevelManager::CurrentLevel->Initialized(); });
    PointToPickup();
}

void EventKeyPointerEvent::PointToPickup() {
    // The player is taken now, while the product may arrive later. A product that could not be
    // found leaves the guide as it was.
    const auto point = [player = LevelManager::CurrentLevel->GetPlayer()](Asset<ProductData> product) {
        if (product) player->GetResourceGuide()->Activate(player->SkinTransform(), product->resourceData);
    };
    AssetManager::Assets().GetProductData(pickup->Product().productKey, "LevelResources", {this, point});
}
