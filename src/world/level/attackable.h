#pragma once

#include "characters/combat/attack_type.h"
#include "characters/config/pawn_types.h"
#include "engine/core/ref.h"

class Pawn;

namespace Interfaces {

/// Something that tools and attacks can hit: a character, its skin or a resource node.
class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual bool Alive() const = 0;
    virtual Data::Pawns::Gang GetGang() const = 0;
    /// Absent for what is no character.
    virtual Ref<Pawn> GetPawn() = 0;
    virtual void Damage(float damage, AttackType attackType, Ref<Pawn> attacker) = 0;
};

}  // namespace Interfaces
