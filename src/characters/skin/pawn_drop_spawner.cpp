/*
 * Lets the base spawner drop an object on an update only when the wearer's state allows it.
 * ShouldDrop reads the pawn's speed and the animator's special flag through the skin, and a skin
 * without a pawn drops nothing.
 */
#include "characters/skin/pawn_drop_spawner.h"

#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"

REGISTER_COMPONENT(PawnDropSpawner, ObjectSpawner);

namespace {

constexpr float LEAST_SPEED = 0.1f;

}  // namespace

void PawnDropSpawner::Describe(Fields& fields) {
    ObjectSpawner::Describe(fields);
    fields("skin", skin);
    fields("spawnOnSpecialAttack", spawnOnSpecialAttack);
    fields("spawnOnlyWhenMoving", spawnOnlyWhenMoving);
}

void PawnDropSpawner::OnUpdate(float deltaTime, bool force) {
    if (SpawnAvailable() && ShouldDrop()) SpawnObject(spawnParent);
}

bool PawnDropSpawner::ShouldDrop() const {
    const Ref<Pawn> pawn = skin->GetPawn();
    if (!pawn) return false;
    if (spawnOnlyWhenMoving && Magnitude(pawn->Movement()->LocalVelocity()) < LEAST_SPEED) return false;
    // With spawnOnSpecialAttack off, drops pause for as long as the animator's flag is set.
    return spawnOnSpecialAttack || !skin->GetAnimator()->GetBool(AnimHash::SPECIAL);
}
