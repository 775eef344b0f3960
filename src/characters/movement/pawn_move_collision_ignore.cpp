/*
 * Lets chosen kinds of pawn through an obstacle by switching off the collision between the two
 * colliders on contact.
 */
#include "characters/movement/pawn_move_collision_ignore.h"

#include "characters/config/pawn_data.h"
#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace World {

REGISTER_COMPONENT(PawnMoveCollisionIgnore);

void PawnMoveCollisionIgnore::Describe(Fields& fields) {
    fields("pawnIgnoreFilter", pawnIgnoreFilter);
}

void PawnMoveCollisionIgnore::OnCreated() {
    _collider = GetComponent<Collider>();
}

// Each bit of the pawn's type must be in the filter: with filter 6, type 2 passes but type 3 does
// not. An empty filter lets nobody through.
bool PawnMoveCollisionIgnore::Ignore(Ref<Pawn> pawn) const {
    const int filter = static_cast<int>(pawnIgnoreFilter);
    return filter != 0 && (static_cast<int>(pawn->PawnData()->type) & ~filter) == 0;
}

void PawnMoveCollisionIgnore::LetThrough(const Collision& collision) {
    const Ref<Pawn> pawn = collision.collider->GetComponent<Pawn>();
    if (_collider && pawn && Ignore(pawn)) Physics::IgnoreCollision(_collider, collision.collider);
}

}  // namespace World
