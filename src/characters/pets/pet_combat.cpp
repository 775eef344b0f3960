/*
 * Looks for targets around the pet on physics steps and fires volleys of projectiles at them. A
 * step that passes CanAttack fills the target list, stamps the attack time, plays the effects, may
 * raise the charge event and then spawns one projectile per target, at once or after a delay. The
 * state of the pet's ability can hold volleys back.
 */
#include "characters/pets/pet_combat.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/pets/pet_abilities.h"
#include "characters/pets/pet_ability.h"
#include "characters/pets/pet_movement.h"
#include "characters/pets/pet_projectile.h"
#include "characters/pets/pet_target_validator.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace Pets {

REGISTER_COMPONENT(PetCombat);

namespace {

constexpr int ATTACK_VARIANTS = 3;

}  // namespace

void PetCombat::Describe(Fields& fields) {
    fields("petProjectileTemplate", petProjectileTemplate);
    fields("attackRadius", attackRadius);
    fields("attackDelay", attackDelay);
    fields("maxTargetsPerHit", maxTargetsPerHit);
    fields("projectileSpawnDelay", projectileSpawnDelay);
    fields("projectileSpawnPivot", projectileSpawnPivot);
    fields.Optional("attackStartFX", attackStartFX);
    fields("useAdvancedAttacks", useAdvancedAttacks);
    fields.Inspect("additionalDamageMultiplier", _additionalDamageMultiplier);
    fields.Inspect("lastAttackTime", _lastAttackTime);
}

void PetCombat::Initialize(Ref<Pet> pet) {
    PetComponent::Initialize(pet);
    _attackableLayerMask = AssetManager::Assets().layers.attackable;
    _interactableLayerMask = AssetManager::Assets().layers.interactable;
}

bool PetCombat::CanAttack() const {
    // The comparison is strict: with a delay of 0.5 and a volley at 10.0, the next may start on
    // the first step after 10.5. Without a game manager the pet holds its fire.
    return Time::Now() - _lastAttackTime > attackDelay && GameManager::I && GameManager::I->GameStarted() &&
           CheckPetAbilityNotCasting();
}

bool PetCombat::CheckPetAbilityNotCasting() const {
    // A pet without an ability or behaviour counts as not casting, so it can still attack.
    if (!_pet || !_pet->Ability() || !_pet->Ability()->AbilityBehaviour()) return true;
    const AbilityState state = _pet->Ability()->AbilityBehaviour()->State;
    return state == AbilityState::Charge || state == AbilityState::AfterCast;
}

void PetCombat::OnPhysicsStep() {
    if (!_pet || !CanAttack()) return;
    RecalculateTargets();
    // Leaving before the time stamp means an empty search costs no cooldown, and the pet fires on
    // the first step that finds a target.
    if (_foundTargets.empty()) return;

    _lastAttackTime = Time::Now();
    PlayAttackEffects();
    // Raised once per volley, not per target, so shooting at three targets charges the ability as
    // much as shooting at one.
    if (Remotes::Config().petAbilitiesEnabled == 1) EventManager::Events.chargePetAbility.Raise();
    if (projectileSpawnDelay > 0) {
        // Each volley's shots leave on their own, even when the next volley starts before they do.
        StartRoutine(SpawnProjectileDelayed());
    } else {
        SpawnProjectile();
    }
}

void PetCombat::RecalculateTargets() {
    _foundTargets.clear();
    // Attackables come first and so take the slots first. With a limit of 3, two attackables and
    // four interactables in range give two attackables and one interactable.
    AddToFoundTargets(PetTargetValidator::GetTargetsInRadius(GetTransform(), attackRadius, _attackableLayerMask));
    AddToFoundTargets(PetTargetValidator::GetTargetsInRadius(GetTransform(), attackRadius, _interactableLayerMask));
}

void PetCombat::AddToFoundTargets(const std::vector<Ref<Interfaces::IAttackable>>& targets) {
    for (const auto& target : targets) {
        if (MaxTargetsReached()) return;
        _foundTargets.push_back(target);
    }
}

bool PetCombat::MaxTargetsReached() const {
    return static_cast<int>(_foundTargets.size()) >= maxTargetsPerHit;
}

void PetCombat::PlayAttackEffects() {
    AdvanceAttackAnimationIndex();
    const Ref<Animator> animator = _pet->Movement()->GetAnimator();
    // The variant is set before the trigger, so that it is already in place when the attack
    // animation starts.
    animator->SetInteger(AnimHash::ACTION_TYPE, _attackAnimationIndex);
    animator->SetTrigger(AnimHash::ATTACK);
    if (attackStartFX) attackStartFX->Play();
}

void PetCombat::AdvanceAttackAnimationIndex() {
    // The index advances before it is used, so advanced attacks run 1, 2, 0, 1 and so on.
    _attackAnimationIndex = useAdvancedAttacks ? (_attackAnimationIndex + 1) % ATTACK_VARIANTS : 0;
}

Routine PetCombat::SpawnProjectileDelayed() {
    RecalculateTargets();
    // This wait is in unscaled time while CanAttack counts game time, so slow motion stretches the
    // gap between volleys but not this delay.
    co_yield Wait::UnscaledSeconds(projectileSpawnDelay);
    SpawnProjectile();
}

void PetCombat::SpawnProjectile() {
    // Read when the shots leave, so after a delay they start from where the pet is by then.
    const Vector3 origin = projectileSpawnPivot->Position();
    for (const auto& target : _foundTargets) {
        const Ref<PetProjectile> projectile = Instantiate(petProjectileTemplate, origin, Quat::IDENTITY);
        projectile->SetAdditionalDamageMultiplier(_additionalDamageMultiplier);
        projectile->Move(target);
    }
    SoundManager::I->PetProjectileSpawn(origin);
}

}  // namespace Pets
