/*
 * Finds what a pet may hit around a point. A sphere query gives colliders, each is traced to its
 * attackable owner, and rules by kind then accept or refuse it. The hit buffer is static and
 * shared, so a nested query would overwrite the one in progress.
 */
#include "characters/pets/pet_target_validator.h"

#include <algorithm>

#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/npc/npc.h"
#include "characters/pawn/pawn.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "shell/config/resource_data.h"
#include "shell/repositories/tool_repository.h"
#include "world/resources/resource.h"

namespace Pets {

using Interfaces::IAttackable;

std::vector<Ref<IAttackable>> PetTargetValidator::GetTargetsInRadius(Ref<Transform> transform, float radius,
                                                                     LayerMask layerMask) {
    // Drops the references of the previous query, which could otherwise linger past a shorter
    // result.
    Hits.fill(nullptr);
    const std::vector<Ref<Collider>> found = Physics::OverlapSphere(transform->Position(), radius, layerMask);
    // The cut comes before validation: of 25 colliders the last 5 are never looked at, even if
    // some of the first 20 are refused.
    const std::size_t count = std::min(found.size(), MOST_HITS);
    std::copy_n(found.begin(), count, Hits.begin());

    std::vector<Ref<IAttackable>> targets;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Ref<IAttackable> target = IsValidTarget(Hits[i])) targets.push_back(target);
    }
    return targets;
}

Ref<IAttackable> PetTargetValidator::IsValidTarget(const Ref<Collider>& collider) {
    if (!collider) return nullptr;
    // The collider may sit on a child object, so the attackable is searched up the hierarchy.
    const Ref<IAttackable> target = collider->GetComponentInParents<IAttackable>();
    if (!target) return nullptr;
    if (const Ref<PawnSkin> skin = target.As<PawnSkin>()) return CanAttackPawn(*skin) ? target : nullptr;
    if (const Ref<Resource> resource = target.As<Resource>()) return CanAttackResource(*resource) ? target : nullptr;
    // Other kinds of attackable have no further condition.
    return target;
}

bool PetTargetValidator::CanAttackPawn(PawnSkin& skin) {
    // Relies on the order of the Gang values: Player and everything declared with a lower value is
    // refused.
    if (skin.GetGang() <= Data::Pawns::Gang::Player) return false;
    const Ref<NPC> npc = skin.GetPawn().As<NPC>();
    // An idle NPC is refused, so pets do not start fights by themselves.
    return npc && !npc->Idle();
}

bool PetTargetValidator::CanAttackResource(Resource& resource) {
    const Ref<Player> player = Player::Current();
    const Ref<PawnInventory> inventory = player ? player->Inventory() : nullptr;
    if (!inventory) return false;
    const Ref<Tool>* tool = inventory->Tools().Find(resource.GetResourceData()->toolType);
    if (!tool || !*tool) return false;
    const auto& entity = *(*tool)->Entity();
    // For a required tier of 3, a tool of level 2 fails and one of level 3 passes; a golden tool
    // passes at any level.
    return entity.level >= resource.GetResourceData()->CurrentLevelData().toolTier || entity.isGolden;
}

}  // namespace Pets
