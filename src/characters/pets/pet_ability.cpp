/*
 * Turns counted hits into ability casts. Each chargePetAbility event reaches CountHits, and once
 * the charge is full the next one starts a chain: prepare delay, animation and cast effects, an
 * optional cast time, then Cast. Cast hands the real work to a behaviour chosen in Initialize by
 * the ability's type, and starts the timers for the pet's changed look and for the finished event.
 * The behaviour's State is shared by both sides: CountHits sets it to Casting, and the behaviour
 * later moves it on.
 */
#include "characters/pets/pet_ability.h"

#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/pets/pet_abilities.h"
#include "characters/pets/pet_aoe_object.h"
#include "characters/pets/pet_combat.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_projectile.h"
#include "characters/pets/pet_records.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(PetAbility);

namespace {

constexpr int CAST_ACTION = 3;

}  // namespace

PetAbility::PetAbility() = default;
// Defined here, where PetBaseAbility is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PetAbility::~PetAbility() = default;

void PetAbility::Describe(Fields& fields) {
    fields("petProjectile", petProjectile);
    fields("petAoeObject", petAoeObject);
    fields("afterAbilityDelay", afterAbilityDelay);
    fields.Optional("castFX", castFX);
    fields.Optional("castFxObjects", castFxObjects);
    fields("castFxStartDelay", castFxStartDelay);
    fields("castFxTime", castFxTime);
    fields("castTime", castTime);
    fields("afterCastFX", afterCastFX);
    fields("multishotDelay", multishotDelay);
    fields("prepareDelay", prepareDelay);
    fields("useScale", useScale);
    fields("scaleValue", scaleValue);
    fields("scaleTime", scaleTime);
    fields.Optional("scaleFX", scaleFX);
    fields.Optional("disabledParticles", disabledParticles);
    fields.Inspect("hitsCount", HitsCount);
    fields.Inspect("isScaled", _isScaled);
    fields.Method("CastAbility", &PetAbility::CastAbility);
}

void PetAbility::Initialize(Ref<Pets::Pet> pet, Shared<PetAbilityEntity> ability) {
    if (castFX) {
        for (const auto& effect : castFxObjects) {
            effect->Stop();
            // Without a set time the effect fills what is left of the cast: a cast time of 2 with
            // a start delay of 0.5 gives 1.5 seconds.
            effect->settings.duration = castFxTime.Enabled() ? castFxTime.Value() : castTime - castFxStartDelay;
            effect->settings.delay += castFxStartDelay;
        }
    }
    if (scaleFX) scaleFX->Stop();

    PetComponent::Initialize(pet);
    _ability = std::move(ability);
    const Ref<Pets::PetCombat> combat = pet->Combat();
    // Kept so that SetFXandScale can give the pet its usual projectile back when the ability's
    // look ends.
    _defaultProjectile = combat->PetProjectileTemplate();
    _attackableLayerMask = AssetManager::Assets().layers.attackable;
    _interactableLayerMask = AssetManager::Assets().layers.interactable;

    // The area and multishot types take their templates from petAoeObject and petProjectile, so a
    // pet with such an ability needs the matching one set. Types without a case of their own get
    // the plain base cast.
    switch (_ability->AbilityType()) {
        case PetAbilityBehaviour::Aoe:
            _behaviour = std::make_unique<PetAoeAbility>(petAoeObject.Value(), combat->ProjectileSpawnPivot(),
                                                         afterAbilityDelay);
            break;
        case PetAbilityBehaviour::Heal:
            _behaviour = std::make_unique<PetHealAbility>(Player::Current(), afterAbilityDelay);
            break;
        case PetAbilityBehaviour::Multishot:
            _behaviour = std::make_unique<PetMultishotAbility>(petProjectile.Value(), combat->ProjectileSpawnPivot(),
                                                               multishotDelay, afterAbilityDelay);
            break;
        default: _behaviour = std::make_unique<PetBaseAbility>(afterAbilityDelay); break;
    }
    // Removed before it is added, so that a repeated Initialize does not make one event count
    // twice.
    EventManager::Events.chargePetAbility.Remove(this, &PetAbility::CountHits);
    EventManager::Events.chargePetAbility.Add(this, &PetAbility::CountHits);
}

bool PetAbility::IsAbilityReady() const {
    return _ability && HitsCount >= _ability->HitsToCharge();
}

// Filling the charge and casting are separate calls. With 3 hits needed, the first three raise
// progress to 1/3, 2/3 and 1, and the fourth casts and resets the count. With 0 needed the first
// call casts, and the division is never reached. Only AfterCast blocks counting, so hits that
// arrive during Casting already fill the next charge.
void PetAbility::CountHits() {
    if (!_behaviour || _behaviour->State == AbilityState::AfterCast) return;
    const int needed = _ability->HitsToCharge();
    if (HitsCount < needed) {
        ++HitsCount;
        EventManager::Events.petAbilitySetProgress.Raise(static_cast<float>(HitsCount) / static_cast<float>(needed));
        return;
    }
    _behaviour->State = AbilityState::Casting;
    CastAbility();
    EventManager::Events.onPetAbilityCasting.Raise();
    HitsCount = 0;
}

void PetAbility::CastAbility() {
    if (!_behaviour) return;
    // A cast still in its prepare delay is replaced, so two quick calls lead to one cast.
    _prepare.Stop();
    _prepare = StartRoutine(AbilityPrepare());
}

Routine PetAbility::AbilityPrepare() {
    co_yield Wait::Seconds(prepareDelay);
    PlayAttackEffects();
    // Only the delayed path plays afterCastFX; with a cast time of 0 it is left out.
    if (castTime != 0) {
        _delayedCastingProcess.Run(DelayedCast());
    } else {
        Cast();
    }
}

Routine PetAbility::DelayedCast() {
    co_yield Wait::Seconds(castTime);
    Cast();
    if (afterCastFX.Enabled()) afterCastFX.Value()->Play();
}

void PetAbility::Cast() {
    SetFXandScale(false);
    // No targets are passed; the behaviours that need some look for them. The routine has its own
    // handle, so it runs beside the duration timer below.
    _abilityCastingProcess.Run(_behaviour->CastAbility(_ability, _pet, std::nullopt));
    // The finished event comes after the ability time, or at once if there is none. The time
    // counts from here, not from when the behaviour finds a target.
    if (_ability->AbilityTime() > 0) {
        _abilityDurationProcess.Run(AbilityDurationHandler());
    } else {
        EventManager::Events.onPetAbilityFinished.Raise();
    }
}

Routine PetAbility::AbilityDurationHandler() {
    // A started second is waited out in full: a time of 2.5 gives three waits.
    for (int i = 0; _ability->AbilityTime() > static_cast<float>(i); ++i) co_yield Wait::Seconds(1);
    EventManager::Events.onPetAbilityFinished.Raise();
}

Routine PetAbility::ScaledTimer() {
    _isScaled = true;
    const int seconds = static_cast<int>(std::ceil(_ability->AbilityTime()));
    for (int i = 0; i < seconds; ++i) co_yield Wait::Seconds(1);
    _isScaled = false;
    SetFXandScale(true);
}

// Called with false, it grows the pet, swaps its projectile and starts ScaledTimer, which calls it
// again with true to undo this. Only the false call starts the timer, so the pair ends there.
void PetAbility::SetFXandScale(bool normal) {
    if (!useScale) return;
    const Ref<Transform> body = _pet->GetTransform();
    const Ref<Pets::PetCombat> combat = _pet->Combat();
    Tween::Scale(body, normal ? Vec3::ONE : scaleValue, scaleTime);
    if (scaleFX && normal) scaleFX->Stop();
    if (scaleFX && !normal) scaleFX->Play();
    // A pet without an ability projectile keeps shooting its usual one while it is scaled.
    if (petProjectile.Enabled()) combat->SetPetProjectileTemplate(normal ? _defaultProjectile : petProjectile.Value());
    for (const auto& particle : disabledParticles) particle->SetActive(normal);
    if (!normal) _scaledProcess.Run(ScaledTimer());
}

void PetAbility::PlayAttackEffects() {
    const Ref<Animator> animator = _pet->Movement()->GetAnimator();
    // The action type is set before the trigger, so that the attack animation starts with the cast
    // already selected.
    animator->SetInteger(AnimHash::ACTION_TYPE, CAST_ACTION);
    animator->SetTrigger(AnimHash::ATTACK);
    if (!castFX) return;
    castFX->Play();
    SoundManager::I->PetAbilityCast();
}

// Stops charging and the steps of a cast under way. The duration timer is left out on purpose of
// both callers: after a mere deactivation it still raises the finished event, and only Teardown
// kills it.
void PetAbility::StopAbility() {
    EventManager::Events.chargePetAbility.Remove(this, &PetAbility::CountHits);
    _prepare.Stop();
    _abilityCastingProcess.Kill();
    _delayedCastingProcess.Kill();
    _scaledProcess.Kill();
}

void PetAbility::OnDeactivated() {
    StopAbility();
    if (_behaviour) _behaviour->OnDeactivated();
}

void PetAbility::Teardown() {
    StopAbility();
    // The duration timer reads the ability, so it must not outlive the pet.
    _abilityDurationProcess.Kill();
    if (_behaviour) _behaviour->Teardown();
}
