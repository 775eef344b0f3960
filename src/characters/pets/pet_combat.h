#pragma once

#include <vector>

#include "characters/pets/pet.h"
#include "engine/scene/layers.h"
#include "world/level/attackable.h"

class ParticleSystem;

namespace Pets {

class PetProjectile;

/// Shoots at up to `maxTargetsPerHit` targets around the pet, every physics step once its delay has passed, and
/// charges the pet's ability with each volley.
class PetCombat : public PetComponent {
public:
    void Initialize(Ref<Pet> pet) override;

    float AdditionalDamageMultiplier() const { return _additionalDamageMultiplier; }
    void SetAdditionalDamageMultiplier(float value) { _additionalDamageMultiplier = value; }
    Ref<Transform> ProjectileSpawnPivot() const { return projectileSpawnPivot; }
    const Template<PetProjectile>& PetProjectileTemplate() const { return petProjectileTemplate; }
    void SetPetProjectileTemplate(Template<PetProjectile> projectile) { petProjectileTemplate = std::move(projectile); }

    bool CanAttack() const;
    /// True while no ability is being cast.
    bool CheckPetAbilityNotCasting() const;

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;
    void AddToFoundTargets(const std::vector<Ref<Interfaces::IAttackable>>& targets);
    bool MaxTargetsReached() const;
    void RecalculateTargets();
    void PlayAttackEffects();
    void AdvanceAttackAnimationIndex();
    void SpawnProjectile();
    Routine SpawnProjectileDelayed();

    Template<PetProjectile> petProjectileTemplate;
    float attackRadius = 2;
    float attackDelay = 0.5f;  ///< Game seconds between volleys.
    int maxTargetsPerHit = 3;
    float projectileSpawnDelay = 0.5f;  ///< Unscaled seconds from the animation to the shots.
    Ref<Transform> projectileSpawnPivot;
    Ref<ParticleSystem> attackStartFX;  ///< May be absent.
    bool useAdvancedAttacks = false;

    float _additionalDamageMultiplier = 0;
    std::vector<Ref<Interfaces::IAttackable>> _foundTargets;
    float _lastAttackTime = -1e9f;  ///< Seconds of game time.
    LayerMask _attackableLayerMask;
    LayerMask _interactableLayerMask;
    int _attackAnimationIndex = 0;
};

}  // namespace Pets
