#pragma once

#include <memory>
#include <vector>

#include "characters/pets/pet.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "foundation/utilities/optional.h"

class ParticleSystem;
class PetAoeObject;
class PetBaseAbility;
namespace Data::Repositories::PetsRepository {
class PetAbilityEntity;
}
namespace Pets {
class PetProjectile;
}

/// Charges the pet's ability with each volley and casts it once enough have been counted; during the ability the pet
/// may grow, glow and shoot another projectile.
class PetAbility : public Pets::PetComponent {
public:
    using PetAbilityEntity = Data::Repositories::PetsRepository::PetAbilityEntity;

    PetAbility();
    ~PetAbility() override;

    /// Only for a pet whose entity has an ability.
    void Initialize(Ref<Pets::Pet> pet, Shared<PetAbilityEntity> ability);
    using PetComponent::Initialize;
    void CountHits();
    bool IsAbilityReady() const;
    void CastAbility();

    int HitsCount = 0;
    PetBaseAbility* AbilityBehaviour() const { return _behaviour.get(); }
    bool IsScaling() const { return _isScaled; }
    bool HasCastFX() const { return static_cast<bool>(castFX); }
    bool HasScaleFX() const { return static_cast<bool>(scaleFX); }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void StopAbility();
    Routine AbilityPrepare();
    Routine DelayedCast();
    void Cast();
    Routine AbilityDurationHandler();
    Routine ScaledTimer();
    void SetFXandScale(bool normal);
    void PlayAttackEffects();

    Optional<Template<Pets::PetProjectile>> petProjectile;
    Optional<Template<PetAoeObject>> petAoeObject;
    float afterAbilityDelay = 0;  ///< Seconds of game time.
    Ref<ParticleSystem> castFX;   ///< May be absent.
    std::vector<Ref<ParticleSystem>> castFxObjects;
    float castFxStartDelay = 0;  ///< Seconds of game time.
    Optional<float> castFxTime;
    float castTime = 0;  ///< 0 casts at once.
    Optional<Ref<ParticleSystem>> afterCastFX;
    float multishotDelay = 0;   ///< Seconds of game time.
    float prepareDelay = 0.7f;  ///< Seconds of game time.
    bool useScale = false;
    Vector3 scaleValue{1.2f, 1.2f, 1.2f};
    float scaleTime = 0.6f;       ///< Seconds of game time.
    Ref<ParticleSystem> scaleFX;  ///< May be absent.
    std::vector<Ref<ParticleSystem>> disabledParticles;

    std::unique_ptr<PetBaseAbility> _behaviour;
    bool _isScaled = false;
    Shared<PetAbilityEntity> _ability;
    LayerMask _attackableLayerMask;
    LayerMask _interactableLayerMask;
    Template<Pets::PetProjectile> _defaultProjectile;
    RoutineToken _prepare;
    ProcessHandle _abilityCastingProcess{"PetAbility/Casting"};
    ProcessHandle _delayedCastingProcess{"PetAbility/DelayedCasting"};
    ProcessHandle _scaledProcess{"PetAbility/ScaleTiming"};
    ProcessHandle _abilityDurationProcess{"PetAbility/AbilityDurationHandle"};
};
