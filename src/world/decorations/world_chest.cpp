/*
 * Hides the chest in two steps: Hide triggers the closing animation, and the animation's "Disable"
 * event then calls DisableObject, which returns the chest to its pool.
 */
#include "world/decorations/world_chest.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "shell/pools/pool_manager.h"

REGISTER_COMPONENT(WorldChest);

void WorldChest::Describe(Fields& fields) {
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
}

void WorldChest::Validate(std::vector<std::string>& problems) {
    animator->RequireParameters({"Close"}, problems);
    animator->RequireEvents({"Disable"}, problems);
}

void WorldChest::OnCreated() {
    animatorEventHandler->AddCustomEvent("Disable", {this, &WorldChest::DisableObject});
}

void WorldChest::Hide(Template<WorldChest> poolTemplate) {
    // Kept until the event fires, since DisableObject takes no argument and needs the template to
    // find the pool.
    _template = poolTemplate;
    animator->SetTrigger(AnimHash::CLOSE);
}

void WorldChest::DisableObject() {
    PoolManager::Return(_template, this);
}
