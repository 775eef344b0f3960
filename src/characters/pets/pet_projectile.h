#pragma once

#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "world/level/attackable.h"

class ParticleSystem;
class PetAbilityAudio;
namespace Data::Repositories::PetsRepository {
class PetAbilityEntity;
}

namespace Pets {

/// A shot of a pet: flies to a point above its target and hits it, or everything valid around where it lands.
class PetProjectile : public Component {
public:
    using PetAbilityEntity = Data::Repositories::PetsRepository::PetAbilityEntity;

    /// Starts the flight; a target that cannot be flown to is reached at once.
    void Move(Ref<Interfaces::IAttackable> target);
    float GetDamageMultiplier() const;

    float AdditionalDamageMultiplier() const { return _additionalDamageMultiplier; }
    PetProjectile& SetAdditionalDamageMultiplier(float value);
    /// An ability shot puts the ability's enemy effects on the characters it hits.
    PetProjectile& SetAbilityData(Shared<PetAbilityEntity> abilityEntity);

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnTargetReached(Ref<Interfaces::IAttackable> target);
    void Attack(Ref<Interfaces::IAttackable> target);
    void CallSplashDamage();
    void PlaySplashFX();
    void Destroy();

    float flyTime = 0.5f;  ///< Seconds of game time.
    bool splashDamage = false;
    float splashRadius = 0;
    Ref<ParticleSystem> splashFX;  ///< May be absent.
    bool ignoreSplashFxScale = false;
    Ref<PetAbilityAudio> ultimateSound;  ///< May be absent.
    bool destroyInstantly = false;
    float destroyDelay = 0.25f;  ///< Seconds of game time.
    Optional<float> damageMultiplierOverride;

    Ref<Transform> _targetTransform;
    Shared<PetAbilityEntity> _abilityEntity;
    float _additionalDamageMultiplier = 0;
};

}  // namespace Pets
