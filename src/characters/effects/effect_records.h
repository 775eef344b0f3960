#pragma once

#include "characters/attributes/attribute_types.h"
#include "characters/effects/debuff_types.h"
#include "engine/assets/asset.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "shell/config/resource_type.h"

namespace Data::Repositories::EffectsRepository::Effects::Records {

/// The configuration of a lasting condition on a character.
class EffectRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    /// The name of the record's class, under which active effects are grouped.
    std::string Type() const;
    virtual ::Core::ValueType GetValueType() const { return ::Core::ValueType::Flat; }
    /// A percentage as a fraction.
    virtual float Value() const { return 0; }

    void Describe(Fields& fields) override;

    Optional<float> lifeTime;  ///< Seconds; untimed unless enabled.

protected:
    /// Turns an authored number into what `Value` answers.
    float Applied(float authored) const {
        return GetValueType() == ::Core::ValueType::Percentage ? authored / 100 : authored;
    }
};

/// An effect that raises an amount, flat or by a percentage.
class IncreaseEffectRecord : public EffectRecord {
public:
    ::Core::ValueType GetValueType() const override { return valueType; }
    float Value() const override { return Applied(value); }
    void Describe(Fields& fields) override;

    ::Core::ValueType valueType = ::Core::ValueType::Flat;
    float value = 0;
};

/// More loot of one product.
class BountyEffectRecord : public IncreaseEffectRecord {
public:
    void Describe(Fields& fields) override;

    std::string productDataResourceKey;
};

/// More from every node of one resource.
class GatherIncreaseEffectRecord : public IncreaseEffectRecord {
public:
    void Describe(Fields& fields) override;

    ResourceType resourceType = ResourceType::None;
};

/// More from the nodes of rainbow resources.
class RainbowFarmerEffectRecord : public IncreaseEffectRecord {};

/// Damage over time, which may also stop movement, actions or regeneration.
class DebuffEffectRecord : public EffectRecord {
public:
    bool Has(DebuffEffectOptions option) const { return (static_cast<int>(options) & static_cast<int>(option)) != 0; }
    ::Core::ValueType GetValueType() const override { return damageType; }
    float Value() const override { return Applied(damage); }
    void Describe(Fields& fields) override;

    PawnDebuffType type = PawnDebuffType::Fire;
    DebuffEffectOptions options = DebuffEffectOptions::None;
    float damageInterval = 0;  ///< Seconds; 0 deals no damage.
    ::Core::ValueType damageType = ::Core::ValueType::Flat;
    float damage = 0;
};

/// Keeps one kind of debuff off.
class ImmunityEffectRecord : public EffectRecord {
public:
    void Describe(Fields& fields) override;

    PawnDebuffType immunityType = PawnDebuffType::Fire;
};

/// Only bosses attack the player.
class PacifistEffectRecord : public EffectRecord {};

/// More damage to resource nodes, drawn anew at every read.
class ResourceDamageIncreaseEffectRecord : public EffectRecord {
public:
    ::Core::ValueType GetValueType() const override { return valueType; }
    float Value() const override { return Applied(value.GetRandom()); }
    void Describe(Fields& fields) override;

    ::Core::ValueType valueType = ::Core::ValueType::Flat;
    RangeF value;
};

/// One respawn at the place of death.
class SecondLifeEffectRecord : public EffectRecord {};

/// The player falls asleep after this many idle seconds.
class SleepyHeadEffectRecord : public EffectRecord {
public:
    float Value() const override { return flatValue; }
    void Describe(Fields& fields) override;

    float flatValue = 0;
};

/// Attackers take a share of the damage they deal.
class SpikedArmorEffectRecord : public EffectRecord {
public:
    ::Core::ValueType GetValueType() const override { return ::Core::ValueType::Percentage; }
    float Value() const override { return Applied(percentageValue); }
    void Describe(Fields& fields) override;

    float percentageValue = 0;
};

}  // namespace Data::Repositories::EffectsRepository::Effects::Records
