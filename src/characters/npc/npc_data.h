#pragma once

#include <optional>
#include <vector>

#include "characters/config/pawn_data.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "shell/config/resource_info.h"

class Material;

/// How a creature answers a target or a hit.
ENUM(AttackResponseType, Fight, Flee);
/// The one special attack of a boss.
ENUM(SpecialAttackType, Spin, Smash, Charge, Laser);

/// The behaviour tuning of a non-player kind. Distances compared by the behaviours are squared and stored with it.
class NPCBehaviourData : public AssetObject {
public:
    bool IsBoss() const { return isBoss; }
    AttackResponseType AttackResponse() const { return attackResponse; }
    bool IsSpecialAttackEnabled() const { return isSpecialAttackEnabled; }

    void Describe(Fields& fields) override;

    bool isBoss = false;
    AttackResponseType attackResponse = AttackResponseType::Fight;
    RangeF fleeAngleRange{-30, 30};  ///< Degrees.
    RangeF fleeDistanceRange{2, 5};
    RangeF decisionCooldown{1, 5};  ///< Seconds between idle facing decisions.
    float homeReturnDelay = 2;      ///< Seconds.
    float nodeReachedRange = 1.5f;
    bool combat = true;
    bool distractable = true;
    bool moveWhileAttacking = true;
    bool isSpecialAttackEnabled = false;
    float specialAttackDamageMultiplier = 1;
    SpecialAttackType specialAttackType = SpecialAttackType::Spin;
    float specialAttackRange = 1.2f;
    float specialAttackDuration = 8;  ///< Seconds.
    float specialAttackCooldown = 8;  ///< Seconds.
    float bossDamageFrequency = 0.25f;
    float chargeSpeed = 1;
    float specialAttackInteractionRange = 1;
    float specialAttackDizzyDuration = 5;  ///< Seconds.
    float specialAttackRangeSqr = 0;       ///< Stored with the asset: `specialAttackRange` squared.
    float nodeReachedRangeSqr = 0;         ///< Stored with the asset: `nodeReachedRange` squared.
};

/// A non-player kind: its behaviour tuning, its looks and its loot.
class NPCData : public Data::Pawns::PawnData {
public:
    const Asset<NPCBehaviourData>& BehaviourData() const { return behaviourData; }
    const Optional<Asset<Material>>& OverrideMaterials() const { return overrideMaterials; }
    /// The table in force, which `Setup` sets.
    const Optional<std::vector<Products>>& LootDrops() const { return _lootDrops; }
    void SetLootDrops(Optional<std::vector<Products>> lootDrops) { _lootDrops = std::move(lootDrops); }

    /// At least the mean aggro range + 1.
    float ChaseDistance() const;
    float ChaseDistanceSqr() const { return ChaseDistance() * ChaseDistance(); }
    float HomeRange() const { return homeRange; }
    float HomeRangeSqr() const { return homeRange * homeRange; }
    /// 0 for no limit.
    float HomeDistanceMax() const { return homeDistanceMax; }
    float HomeDistanceMaxSqr() const { return homeDistanceMax * homeDistanceMax; }

    /// Spawners call it before they spawn a character of the kind.
    void Setup() { SetLoot(); }
    /// The remote record of the kind's `pawnName` wins over the authored table.
    void SetLoot();
    /// "key,amount;key,amount" for each option. An entry without an amount part is skipped.
    static Optional<std::vector<Products>> ParseLootDrops(const std::vector<std::string>& lootDropStrings);

    void Describe(Fields& fields) override;

    Asset<NPCBehaviourData> behaviourData;
    Optional<Asset<Material>> overrideMaterials;
    Optional<std::vector<Products>> lootDrops;
    float chaseDistance = 5;
    float homeRange = 1;
    float homeDistanceMax = 5;

private:
    Optional<std::vector<Products>> _lootDrops;
};
