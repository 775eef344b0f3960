/*
 * Carries a pet's shot from launch to impact and then removes it. Move picks a landing point and
 * starts a tween, or goes straight to OnTargetReached when there is no point to fly to. Impact
 * raises an event, then either attacks the one target or searches a sphere and attacks each valid
 * target in it. The damage multiplier and ability data are read only at impact. Each path through
 * impact ends in Destroy, which is what removes the projectile.
 */
#include "characters/pets/pet_projectile.h"

#include "audio_input/object_sounds/pet_ability_audio.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/attackable_dummy.h"
#include "characters/pawn/pawn.h"
#include "characters/pets/pet_effects.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_target_validator.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/kraken/kraken_leg.h"
#include "world/resources/resource.h"

namespace Pets {

REGISTER_COMPONENT(PetProjectile);

using Interfaces::IAttackable;

namespace {

/// Where a shot at the target lands, or none for a target that is hit without a flight.
Ref<Transform> FlightPoint(const Ref<IAttackable>& target) {
    // The order of casts decides the point. A kraken leg is aimed at through its tile detector,
    // the others through their own transform.
    if (const Ref<PawnSkin> skin = target.As<PawnSkin>()) return skin->GetTransform();
    if (const Ref<Resource> resource = target.As<Resource>()) return resource->GetTransform();
    if (const Ref<KrakenLeg> leg = target.As<KrakenLeg>()) return leg->TileDetector();
    if (const Ref<AttackableDummy> dummy = target.As<AttackableDummy>()) return dummy->GetTransform();
    return nullptr;
}

}  // namespace

void PetProjectile::Describe(Fields& fields) {
    fields("flyTime", flyTime);
    fields("splashDamage", splashDamage);
    fields("splashRadius", splashRadius);
    fields.Optional("splashFX", splashFX);
    fields("ignoreSplashFxScale", ignoreSplashFxScale);
    fields.Optional("ultimateSound", ultimateSound);
    fields("destroyInstantly", destroyInstantly);
    fields("destroyDelay", destroyDelay);
    fields("damageMultiplierOverride", damageMultiplierOverride);
}

PetProjectile& PetProjectile::SetAdditionalDamageMultiplier(float value) {
    // Set this before Move, because a target without a flight point is hit inside that call.
    _additionalDamageMultiplier = value;
    return *this;
}

PetProjectile& PetProjectile::SetAbilityData(Shared<PetAbilityEntity> abilityEntity) {
    _abilityEntity = std::move(abilityEntity);
    return *this;
}

void PetProjectile::OnStarted() {
    if (splashFX) splashFX->Stop();
}

float PetProjectile::GetDamageMultiplier() const {
    // An enabled override replaces the remote multiplier, but the additional part is added to
    // either. An override of 2 with an additional 0.5 gives 2.5, whatever the remote value is.
    const float base =
        damageMultiplierOverride.Enabled() ? damageMultiplierOverride.Value() : Remotes::Config().petDamageMultiplier;
    return base + _additionalDamageMultiplier;
}

void PetProjectile::Move(Ref<IAttackable> target) {
    // A missing target still counts as an impact, so the event is raised and a splash shot goes
    // off where the projectile stands.
    if (!target) return OnTargetReached(nullptr);
    _targetTransform = FlightPoint(target);
    if (!_targetTransform) return OnTargetReached(target);
    // The end point is computed once, at launch, so the flight does not follow a target that moves
    // afterwards.
    const Vector3 end = _targetTransform->Position() + _targetTransform->Up();
    Tween::Move(GetTransform(), end, flyTime).OnComplete({this, [this, target] { OnTargetReached(target); }});
}

void PetProjectile::OnTargetReached(Ref<IAttackable> target) {
    // Raised before any damage, so listeners see the projectile ahead of its effect on the target.
    EventManager::Events.OnProjetcileReachedTarget.Raise(this);
    // A splash shot does not hit its target by right: the target takes damage only if the sphere
    // search finds it.
    if (splashDamage) {
        CallSplashDamage();
    } else {
        Attack(target);
    }
}

void PetProjectile::Attack(Ref<IAttackable> target) {
    const Ref<Player> player = Player::Current();
    const float multiplier = GetDamageMultiplier();
    // Both are needed, since the damage is credited to the player and partly derived from the
    // player's sword.
    if (!target || !player) return Destroy();

    if (const Ref<PawnSkin> skin = target.As<PawnSkin>()) {
        // The pet's multiplier scales the sword damage: 0.5 with a sword damage of 40 deals 20.
        skin->DamageByPet(multiplier * PetEffects::SwordDamage(player, true), AttackType::Melee, player);
        // A killed character may already be back in its pool, to start its next life without these.
        const Ref<Pawn> pawn = skin->GetPawn();
        if (_abilityEntity && pawn && pawn->Alive()) PetEffects::PutOnEnemy(*pawn, _abilityEntity->EffectsToEnemy());
    } else if (const Ref<Resource> resource = target.As<Resource>()) {
        // A resource receives the bare multiplier, not a product with the sword damage.
        resource->DamageByPet(player, multiplier);
    } else if (const Ref<KrakenLeg> leg = target.As<KrakenLeg>()) {
        leg->Damage(multiplier * PetEffects::SwordDamage(player, true), AttackType::Melee, player);
    }
    Destroy();
}

void PetProjectile::CallSplashDamage() {
    // Played before the search, so the impact shows even when nothing is in range.
    PlaySplashFX();
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    const auto targets =
        PetTargetValidator::GetTargetsInRadius(GetTransform(), splashRadius, layers.attackable | layers.interactable);
    // Destroy is otherwise reached through Attack, so without this call a splash that finds nobody
    // would leave the projectile in the scene.
    if (targets.empty()) return Destroy();
    for (const auto& target : targets) Attack(target);
}

void PetProjectile::PlaySplashFX() {
    if (!splashFX) return;
    const Ref<Transform> effect = splashFX->GetTransform();
    if (_targetTransform) effect->SetRotation(_targetTransform->Rotation());
    // Detached so that the effect outlives the projectile. This comes before the scaling, so a
    // radius of 3 gives a scale of 3 on each axis, free of the projectile's own scale.
    effect->SetParent(nullptr);
    if (!ignoreSplashFxScale) effect->SetLocalScale(Vec3::ONE * splashRadius);
    SoundManager::I->PetProjectileImpact(effect->Position());
    if (ultimateSound) ultimateSound->Play();
    // With no parent left to take it along, the effect has to remove itself when it stops.
    splashFX->settings.destroyOnStop = true;
    splashFX->Play();
}

void PetProjectile::Destroy() {
    DestroyObject(destroyInstantly ? 0 : destroyDelay);
}

}  // namespace Pets
