#pragma once

#include <string>
#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "characters/pets/pet_ability_behaviour.h"
#include "daily/booster_wheel/bonus_types.h"
#include "engine/assets/asset.h"
#include "foundation/utilities/optional.h"
#include "shell/config/rarity_type.h"
#include "shell/repositories/repository.h"

class Sprite;
namespace Pets {
class Pet;
}
namespace Data::Repositories::EffectsRepository::Effects::Records {
class EffectRecord;
}

namespace Data::Repositories::PetsRepository {

/// One change that an ability puts on a character: an attribute modifier or an effect.
struct EffectOrAttribute {
    bool IsEffect() const { return type == ModifierType::Effect; }
    bool IsAttribute() const { return type == ModifierType::Attribute; }
    void Describe(Fields& fields);

    ModifierType type = ModifierType::Attribute;
    Asset<EffectsRepository::Effects::Records::EffectRecord> effect;
    ::Pawns::Attributes::AttributeModifier attribute;
};

class PetAbilityEntity;

/// The charged ability of a pet kind.
class PetAbilityRecord : public AssetObject {
public:
    float Range() const { return range.Enabled() ? range.Value() : 0; }
    float AbilityTime() const { return abilityTime.Enabled() ? abilityTime.Value() : 0; }
    /// The authored count for a multishot, else 1.
    int ProjectiliesCount() const { return IsMultishot() ? projectiliesCount : 1; }
    bool IsMultishot() const { return abilityType == PetAbilityBehaviour::Multishot; }
    bool IsAoe() const { return abilityType == PetAbilityBehaviour::Aoe; }
    /// A new entity of a record. The remote text is not read: abilities have no remote records.
    static Shared<PetAbilityEntity> GetEntity(const Asset<PetAbilityRecord>& record,
                                              const std::string& remoteData = {});

    void Describe(Fields& fields) override;

    PetAbilityBehaviour abilityType = PetAbilityBehaviour::Base;
    bool aroundPet = false;  ///< Aoe: the area follows the pet.
    bool onSelf = false;
    Optional<float> range;  ///< World units.
    int hitsToCharge = 0;   ///< Volleys, 0 to 255.
    float abilityMultiplier = 0;
    Optional<float> abilityTime;  ///< Seconds.
    std::vector<EffectOrAttribute> effectsToOwner;
    std::vector<EffectOrAttribute> effectsToEnemy;
    PetEffect effectToSelf = PetEffect::None;
    int projectiliesCount = 0;
    int boostFxIndex = -1;  ///< Into the player's pet-boost effects; -1 shows none.
};

/// The run-time copy of an ability record. The effect lists are the record's own.
class PetAbilityEntity : public IEntity {
public:
    explicit PetAbilityEntity(const Asset<PetAbilityRecord>& record, const std::string& remoteData = {});

    const std::string& Id() const override { return _id; }
    bool OnSelf() const { return _record->onSelf; }
    float Range() const { return _record->Range(); }
    float AbilityMultiplier() const { return _record->abilityMultiplier; }
    int HitsToCharge() const { return _record->hitsToCharge; }
    float AbilityTime() const { return _record->AbilityTime(); }
    const std::vector<EffectOrAttribute>& EffectsToOwner() const { return _record->effectsToOwner; }
    const std::vector<EffectOrAttribute>& EffectsToEnemy() const { return _record->effectsToEnemy; }
    PetEffect EffectsToSelf() const { return _record->effectToSelf; }
    PetAbilityBehaviour AbilityType() const { return _record->abilityType; }
    int ProjectiliesCount() const { return _record->ProjectiliesCount(); }
    bool AroundPet() const { return _record->aroundPet; }
    int BoostFxIndex() const { return _record->boostFxIndex; }

private:
    Asset<PetAbilityRecord> _record;
    std::string _id;
};

/// A pet kind; its id is the asset's name.
class PetRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    void Describe(Fields& fields) override;

    RarityType rarityType = RarityType::Common;
    Template<Pets::Pet> petTemplate;
    Asset<Sprite> sprite;
    Asset<PetAbilityRecord> ability;  ///< Absent for a pet that only shoots.
};

/// The run-time pet: a new one for every request.
class PetEntity : public IEntity {
public:
    explicit PetEntity(const Asset<PetRecord>& record);

    const std::string& Id() const override { return _record->Id(); }
    RarityType GetRarityType() const { return _record->rarityType; }
    const Template<Pets::Pet>& PetTemplate() const { return _record->petTemplate; }
    const Asset<Sprite>& GetSprite() const { return _record->sprite; }
    /// Absent for a pet without an ability.
    const Shared<PetAbilityEntity>& Ability() const { return _ability; }

    /// Listed in the catalogue's permanent pets, by exact name.
    bool IsPermanent() const;
    bool IsUnlocked() const;
    // Pets have no levels.
    int GetLevel() const { return 0; }
    void LevelUp() {}
    bool IsMaxLevel() const { return false; }
    bool CanLevelUp() const { return true; }

private:
    Asset<PetRecord> _record;
    Shared<PetAbilityEntity> _ability;
};

}  // namespace Data::Repositories::PetsRepository
