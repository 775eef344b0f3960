/*
 * Exposes a character's name and its loot options under one-letter keys.
 */
#include "characters/loot/pawn_loot_data.h"

#include "engine/data/fields.h"

void PawnLootData::Describe(Fields& fields) {
    fields("n", pawnName);
    fields("l", lootDrops);
}
