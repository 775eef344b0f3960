/*
 * Takes the character off its level's active list on entry and puts it back at teardown, provided
 * it has a level.
 */
#include "characters/behaviours/locked_behaviour.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/npc/npc.h"
#include "world/level/level.h"

void LockedBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    if (npc->GetLevel()) npc->GetLevel()->RemoveActivePawn(npc);
}

void LockedBehaviour::Teardown() {
    if (_npc && _npc->GetLevel()) _npc->GetLevel()->AddActivePawn(_npc);
}
