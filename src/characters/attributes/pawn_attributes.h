/*
 * Holds one live attribute object per supported type, reachable in two ways: by a named accessor,
 * or by type through a list of pointers to the same objects. A change made through either way is
 * therefore seen by the other. Modifiers enter and leave under a string key, which lets a source
 * be swapped without touching what other sources added. Bases come from a BaseAttributes set and
 * can be replaced while modifiers are in place.
 */
#pragma once

#include <array>

#include "characters/attributes/attribute.h"
#include "characters/effects/debuff_types.h"
#include "characters/pawn/pawn_component.h"

namespace Pawns::Attributes {

/// The live attributes of a character. Modifiers are keyed by their source, and all are lost at death.
class PawnAttributes : public PawnComponent {
public:
    using Modifiers = std::span<const AttributeModifier>;

    int ExecutionOrder() const override { return -2; }
    void Initialize(Ref<Pawn> pawn) override;
    // Neither the attack type nor the killer matters here; the reset runs for any death.
    void OnDeath(AttackType attackType, Ref<Pawn> killer) override { ResetAttributes(); }

    /// Takes new bases; the modifiers stay.
    void UpdateAttributes(const BaseAttributes& baseAttributes);
    void ResetAttributes();

    // The modifier's own type picks the attribute, so one source can add modifiers of several
    // types under a single key.
    void Add(const std::string& key, const AttributeModifier& modifier);
    void Add(const std::string& key, Modifiers modifiers);
    // Hands the attribute the same pair of key and modifier that Add builds, so pass the values
    // that were added, not just the key.
    void Remove(const std::string& key, const AttributeModifier& modifier);
    void Remove(const std::string& key, Modifiers modifiers);
    // Goes through all attributes, so the caller need not know which types the key was used for.
    void RemoveAll(const std::string& key);
    /// Takes back and then applies; the half whose key is empty is left out.
    void Modify(const std::string& oldKey, const std::string& newKey, Modifiers newModifiers);
    // Takes back only the listed old modifiers, while the overload above strips everything stored
    // under the old key. Use this one when the key may hold other modifiers that have to stay.
    void Modify(const std::string& oldKey, Modifiers oldModifiers, const std::string& newKey, Modifiers newModifiers);

    /// Null for `GatherSpeed`, which no character has.
    IAttribute* GetAttribute(AttributeModifierType type);
    /// The animator's speed during the use of a tool.
    float GetAnimationSpeed() const;
    /// The share of a debuff's damage that is resisted.
    float GetDebuffResistance(Data::PawnDebuffType debuffType) const;

    // The accessors return references to the members themselves, valid for as long as this
    // component lives. Damage and Health are IntAttribute, the rest are Attribute.
    IntAttribute& Damage() { return _damage; }
    IntAttribute& Health() { return _health; }
    Attribute& GroundMovementSpeedMultiplier() { return _groundMovementSpeedMultiplier; }
    Attribute& WaterMovementSpeedMultiplier() { return _waterMovementSpeedMultiplier; }
    Attribute& KnockbackResistance() { return _knockbackResistance; }
    Attribute& KnockbackUp() { return _knockbackUp; }
    Attribute& KnockbackBack() { return _knockbackBack; }
    Attribute& FireResistance() { return _fireResistance; }
    Attribute& PoisonResistance() { return _poisonResistance; }
    Attribute& FreezeResistance() { return _freezeResistance; }
    Attribute& CurseResistance() { return _curseResistance; }
    Attribute& CombatStun() { return _combatStun; }
    Attribute& AttackRange() { return _attackRange; }
    Attribute& AttackDuration() { return _attackDuration; }
    Attribute& AttackSpeed() { return _attackSpeed; }
    Attribute& AggroRange() { return _aggroRange; }

private:
    // The type given to each member is what GetAttribute searches for and what selects its base in
    // UpdateAttributes, so no two members may share one: the search stops at the first match and
    // would never reach the second.
    IntAttribute _damage{AttributeModifierType::Damage};
    IntAttribute _health{AttributeModifierType::Health};
    Attribute _groundMovementSpeedMultiplier{AttributeModifierType::MovementIncreaseOnGround};
    Attribute _waterMovementSpeedMultiplier{AttributeModifierType::MovementIncreaseInWater};
    Attribute _knockbackResistance{AttributeModifierType::KnockbackResistance};
    Attribute _knockbackUp{AttributeModifierType::KnockbackUp};
    Attribute _knockbackBack{AttributeModifierType::KnockbackBack};
    Attribute _fireResistance{AttributeModifierType::FireResistance};
    Attribute _poisonResistance{AttributeModifierType::PoisonResistance};
    Attribute _freezeResistance{AttributeModifierType::FreezeResistance};
    Attribute _curseResistance{AttributeModifierType::CurseResistance};
    Attribute _combatStun{AttributeModifierType::CombatStun};
    Attribute _attackRange{AttributeModifierType::AttackRange};
    Attribute _attackDuration{AttributeModifierType::AttackDuration};
    Attribute _attackSpeed{AttributeModifierType::AttackSpeed};
    Attribute _aggroRange{AttributeModifierType::AggroRange};
    // A new attribute needs an entry here and a larger size. Left out, it would still work through
    // its accessor, but would get no base, no reset and no keyed modifiers. A size larger than the
    // list would leave null pointers at the end, which the loops dereference without a check. The
    // pointers refer to this object's own members, so a copied component would still point into
    // its source.
    const std::array<IAttribute*, 16> _attributes{&_damage,
                                                  &_health,
                                                  &_groundMovementSpeedMultiplier,
                                                  &_waterMovementSpeedMultiplier,
                                                  &_knockbackResistance,
                                                  &_knockbackUp,
                                                  &_knockbackBack,
                                                  &_fireResistance,
                                                  &_poisonResistance,
                                                  &_freezeResistance,
                                                  &_curseResistance,
                                                  &_combatStun,
                                                  &_attackRange,
                                                  &_attackDuration,
                                                  &_attackSpeed,
                                                  &_aggroRange};
};

}  // namespace Pawns::Attributes
