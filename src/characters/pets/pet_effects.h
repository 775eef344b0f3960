#pragma once

#include <vector>

#include "engine/core/ref.h"

class Pawn;
class Player;
namespace Data::Repositories::PetsRepository {
struct EffectOrAttribute;
}

/// How pets hurt and what their abilities put on characters.
namespace Pets::PetEffects {

using Entries = std::vector<Data::Repositories::PetsRepository::EffectOrAttribute>;

inline constexpr const char* PetEffectToPlayer = "PetEffectToPlayer";
inline constexpr const char* PetEffectToEnemy = "PetEffectToEnemy";

/// A roll of the `Damage` range of the player's sword, at least 1; 1 without a sword. `attributeWhenUnset`: a sword
/// without such a range gives the player's own damage instead.
float SwordDamage(Ref<Player> player, bool attributeWhenUnset);
void PutOnEnemy(Pawn& pawn, const Entries& entries);
void PutOnOwner(Pawn& player, const Entries& entries);
void TakeOffOwner(Pawn& player, const Entries& entries);

}  // namespace Pets::PetEffects
