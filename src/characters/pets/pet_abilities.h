#pragma once

#include <optional>
#include <vector>

#include "characters/pets/pet_ability_behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_entity.h"
#include "foundation/processes/process_handle.h"
#include "world/level/attackable.h"

class Player;
class Transform;
class PetAoeObject;
namespace Data::Repositories::PetsRepository {
class PetAbilityEntity;
}
namespace Pets {
class Pet;
class PetProjectile;
}  // namespace Pets

using PetTargets = std::vector<Ref<Interfaces::IAttackable>>;

/// What a charged ability does when it is cast. The base puts the owner effects on the player for the ability's time,
/// or raises the pet's own damage; the others do more first and end with it.
class PetBaseAbility : public Tracked {
public:
    using PetAbilityEntity = Data::Repositories::PetsRepository::PetAbilityEntity;

    explicit PetBaseAbility(float firstAttackDelay) : _firstAttackDelay(firstAttackDelay) {}
    ~PetBaseAbility() override = default;

    /// When the pet is destroyed.
    virtual void Teardown();
    /// When the pet is hidden.
    virtual void OnDeactivated();
    /// `targets` are those that the cast reached, if it reached any; enemy effects go on them.
    virtual Routine CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                std::optional<PetTargets> targets);

    AbilityState State = AbilityState::Charge;
    bool EffectActive() const { return _effectActive; }

protected:
    Routine BaseCast(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet, std::optional<PetTargets> targets);
    Routine EffectHandle(Ref<Pets::Pet> pet);
    /// Ends the last cast: the pet's own boost, and the owner effects once, if a living player received them.
    void TakeOffOwnerEffects(const Ref<Pets::Pet>& pet);

    float _firstAttackDelay;  ///< Seconds of game time.
    ProcessHandle _effectTimeHandleProcess{"PetBaseAbility/EffectHandle"};
    ProcessHandle _baseCastAbilityProcess{"PetAbility/BaseCastAbility"};
    bool _effectActive = false;
    Shared<PetAbilityEntity> _abilityEntity;
    Ref<Pets::Pet> _castingPet;
};

/// Heals the player at once, then casts as the base does.
class PetHealAbility : public PetBaseAbility {
public:
    PetHealAbility(Ref<Player> player, float firstAttackDelay) : PetBaseAbility(firstAttackDelay), _player(player) {}

    Routine CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                        std::optional<PetTargets> targets) override;

private:
    Ref<Player> _player;
};

/// Lays an area that hurts what is inside it once a second for the ability's time.
class PetAoeAbility : public PetBaseAbility {
public:
    PetAoeAbility(Template<PetAoeObject> aoeAbility, Ref<Transform> spawnPivot, float firstAttackDelay);

    void Teardown() override;
    Routine CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                        std::optional<PetTargets> targets) override;

private:
    void DestroyArea();
    void Tick(const PetAbilityEntity& ability);

    PetTargets _attackables;
    LayerMask _attackableLayerMask;
    LayerMask _interactableLayerMask;
    Template<PetAoeObject> _aoeAbility;
    Ref<Transform> _spawnPivot;
    Ref<PetAoeObject> aoeSpawnedObject;
};

/// Shoots one ability projectile at each of several targets, one after another.
class PetMultishotAbility : public PetBaseAbility {
public:
    PetMultishotAbility(Template<Pets::PetProjectile> projectile, Ref<Transform> spawnPosition, float shotDelay,
                        float firstAttackDelay);
    ~PetMultishotAbility() override;

    void Teardown() override;
    Routine CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                        std::optional<PetTargets> targets) override;
    void SpawnProjectile(const Shared<PetAbilityEntity>& abilityEntity, const Ref<Interfaces::IAttackable>& target);
    void RemoveFromProjectile(Ref<Pets::PetProjectile> projectile);
    /// Up to `necessaryAmount` targets in reach; resource nodes of one building site come after the others.
    PetTargets FindTargets(float range, int necessaryAmount, const Ref<Pets::Pet>& pet) const;

private:
    PetTargets _attackables;
    LayerMask _attackableLayerMask;
    LayerMask _interactableLayerMask;
    Template<Pets::PetProjectile> _projectile;
    Ref<Transform> _spawnPosition;
    float _shotDelay;  ///< Seconds of game time.
    std::vector<Ref<Pets::PetProjectile>> _spawnedProjectiles;
};
