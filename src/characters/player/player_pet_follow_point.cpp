/*
 * Gives the pet a point to follow and lets other code attach that point to a new parent.
 */
#include "characters/player/player_pet_follow_point.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"

REGISTER_COMPONENT(PlayerPetFollowPoint);

void PlayerPetFollowPoint::Describe(Fields& fields) {
    fields("followTransform", followTransform);
    fields("player", player);
}

Ref<Transform> PlayerPetFollowPoint::PlayerTransform() const {
    return player->SkinTransform();
}

// Should be false before `PlayerTransform` is used, which dereferences `player` unchecked.
bool PlayerPetFollowPoint::HasMissingReferences() const {
    return !followTransform || !player || !player->SkinSet();
}

void PlayerPetFollowPoint::SetParent(Ref<Transform> parent) {
    GetTransform()->SetParent(parent, false);
    // Places the point exactly at the parent's origin.
    GetTransform()->SetLocalPosition(Vec3::ZERO);
}
