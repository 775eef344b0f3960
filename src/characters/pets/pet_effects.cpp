/*
 * Rolls pet damage from the player's sword, and puts lists of ability entries on pawns or takes
 * them off. An entry is handled as an attribute, under a name that differs for enemy and owner, or
 * else as an effect; one with neither is skipped. TakeOffOwner mirrors PutOnOwner and expects the
 * same entries.
 */
#include "characters/pets/pet_effects.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/pets/pet_records.h"
#include "characters/player/player.h"
#include "shell/repositories/tool_repository.h"

namespace Pets::PetEffects {

using Pawns::Attributes::AttributeModifierType;
using Pawns::Attributes::AttributeUtils;

float SwordDamage(Ref<Player> player, bool attributeWhenUnset) {
    const Ref<PawnInventory> inventory = player ? player->Inventory() : nullptr;
    const Ref<Tool>* sword = inventory ? inventory->Tools().Find(ToolType::Sword) : nullptr;
    // Covers a missing player, inventory or sword, and also a sword slot that holds nothing.
    if (!sword || !*sword) return 1;
    const RangeF range =
        AttributeUtils::GetValue((*sword)->Entity()->attributeModifiers, AttributeModifierType::Damage);
    // A maximum of 0 is read as no range set. The player is known to exist here, since the sword
    // was found through it.
    if (attributeWhenUnset && range.max == 0) return static_cast<float>(player->Attributes()->Damage().Value());
    // The floor applies after the roll, so a roll of 0.4 gives 1.
    return std::max(range.GetRandom(), 1.0f);
}

void PutOnEnemy(Pawn& pawn, const Entries& entries) {
    for (const auto& entry : entries) {
        if (entry.IsAttribute()) {
            pawn.Attributes()->Add(PetEffectToEnemy, entry.attribute);
        } else if (entry.effect) {
            pawn.Effects()->Add(entry.effect);
        }
    }
}

void PutOnOwner(Pawn& player, const Entries& entries) {
    for (const auto& entry : entries) {
        if (entry.IsAttribute()) {
            player.Attributes()->Add(PetEffectToPlayer, entry.attribute);
        } else if (entry.effect) {
            player.Effects()->Add(entry.effect);
        }
    }
}

void TakeOffOwner(Pawn& player, const Entries& entries) {
    for (const auto& entry : entries) {
        if (entry.IsAttribute()) {
            player.Attributes()->Remove(PetEffectToPlayer, entry.attribute);
        } else if (entry.effect) {
            player.Effects()->Remove(entry.effect);
        }
    }
}

}  // namespace Pets::PetEffects
