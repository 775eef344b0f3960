/*
 * Carries out pet abilities as routines: a plain boost, a heal, a damaging area and a volley of
 * shots. The three special casts do their own work first and then run BaseCast on a separate
 * handle, which puts effects on the player and the reached enemies and starts the timer that takes
 * the owner effects off. State tells the owner of the ability when hits count again. The entity
 * and pet of the last cast are remembered so that its effects can be undone, whether by the timer,
 * by the next cast, or when the pet is hidden or destroyed.
 */
#include "characters/pets/pet_abilities.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/combat/pawn_health.h"
#include "characters/pets/pet.h"
#include "characters/pets/pet_aoe_object.h"
#include "characters/pets/pet_combat.h"
#include "characters/pets/pet_effects.h"
#include "characters/pets/pet_projectile.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_target_validator.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_particles.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/effect_manager.h"
#include "world/construction/construction.h"
#include "world/level/level.h"
#include "world/resources/resource.h"

namespace {

// Rounds up, so an ability time of 2.5 is waited out as 3 whole seconds.
int WholeSeconds(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

/// A cast that was under way when the player died or lost the skin changes nothing on the player.
bool CanReceive(const Ref<Player>& player) {
    return player && player->Alive() && player->SkinSet();
}

// Enemies take the player's sword damage times the multiplier, while resources get only the
// multiplier and work out their own damage. Other kinds of attackable are left unharmed.
void DamageArea(const Ref<Interfaces::IAttackable>& target, const Ref<Player>& player, float multiplier) {
    if (const Ref<PawnSkin> skin = target.As<PawnSkin>()) {
        skin->DamageByPet(Pets::PetEffects::SwordDamage(player, false) * multiplier, AttackType::Melee, player);
    } else if (const Ref<Resource> resource = target.As<Resource>()) {
        resource->DamageByPet(player, multiplier);
    }
}

// Attackable targets come before interactable ones. FindTargets takes from the front, so this
// order is also its preference.
PetTargets TargetsAround(Ref<Transform> centre, float range, LayerMask attackable, LayerMask interactable) {
    PetTargets targets = Pets::PetTargetValidator::GetTargetsInRadius(centre, range, attackable);
    const PetTargets more = Pets::PetTargetValidator::GetTargetsInRadius(centre, range, interactable);
    targets.insert(targets.end(), more.begin(), more.end());
    return targets;
}

// Gives -1 for anything that is not a resource inside a construction; callers must not treat two
// -1 results as the same site.
int SiteIndexOf(const Ref<Interfaces::IAttackable>& target) {
    const Ref<Resource> resource = target.As<Resource>();
    const Ref<Construction> site = resource ? resource->GetComponentInParents<Construction>(true) : nullptr;
    return site ? site->ElementIndex() : -1;
}

}  // namespace

// The base cast

void PetBaseAbility::Teardown() {
    // The timers stop first, so that neither can change State or the effects after the clean-up
    // below.
    _effectTimeHandleProcess.Kill();
    _baseCastAbilityProcess.Kill();
    TakeOffOwnerEffects(_castingPet);
}

void PetBaseAbility::OnDeactivated() {
    _effectTimeHandleProcess.Kill();
    _baseCastAbilityProcess.Kill();
    TakeOffOwnerEffects(_castingPet);
}

Routine PetBaseAbility::CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                    std::optional<PetTargets> targets) {
    co_yield BaseCast(std::move(abilityEntity), pet, std::move(targets));
}

Routine PetBaseAbility::BaseCast(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                 std::optional<PetTargets> targets) {
    // The effects of an earlier cast come off before they are put on again, so only one set is ever on.
    _effectTimeHandleProcess.Kill();
    // Must run before the two fields below are overwritten: it undoes the earlier cast by reading
    // that cast's entity and pet.
    TakeOffOwnerEffects(_castingPet);
    _abilityEntity = abilityEntity;
    _castingPet = pet;
    const Ref<Player> player = Player::Current();

    if (abilityEntity->OnSelf()) {
        if (abilityEntity->EffectsToSelf() == PetEffect::Damage) {
            pet->Combat()->SetAdditionalDamageMultiplier(abilityEntity->AbilityMultiplier());
        }
    } else if (targets) {
        // Resources have no pawn and are passed over, as are the player and enemies that the cast
        // has already killed.
        for (const auto& target : *targets) {
            const Ref<PawnSkin> skin = target.As<PawnSkin>();
            const Ref<Pawn> pawn = skin ? skin->GetPawn() : nullptr;
            if (pawn && !pawn.Is<Player>() && pawn->Alive()) {
                Pets::PetEffects::PutOnEnemy(*pawn, abilityEntity->EffectsToEnemy());
            }
        }
    }

    if (CanReceive(player)) {
        Pets::PetEffects::PutOnOwner(*player, abilityEntity->EffectsToOwner());
        // Records that the player really received the effects, so that TakeOffOwnerEffects removes
        // them once and not after a cast that the player missed.
        _effectActive = true;
        const auto boosts = player->Skin()->GetPawnParticles()->PetBoostEffects();
        const int index = abilityEntity->BoostFxIndex();
        if (index >= 0 && index < static_cast<int>(boosts.size())) {
            // The same boost effect is played once for each owner effect: an ability with two of
            // them plays boosts[index] twice.
            for (std::size_t i = 0; i < abilityEntity->EffectsToOwner().size(); ++i) EffectManager::Play(boosts[index]);
        }
    }
    // The timer starts before the attack delay, so that delay is part of the ability time and not
    // added to it.
    _effectTimeHandleProcess.Run(EffectHandle(pet));

    co_yield Wait::Seconds(_firstAttackDelay);
    // Hits are ignored in AfterCast, so this state lasts only while the effects do. With a delay
    // of 1 and a time of 5, charging is blocked for about the last 4 seconds. If the timer has
    // already ended, charging opens at once. The area and multishot casts set Charge before they
    // run this routine, and a state still at Charge is kept, so their owner effects do not block
    // the next charge.
    State = _effectTimeHandleProcess.Running() && State != AbilityState::Charge ? AbilityState::AfterCast
                                                                                : AbilityState::Charge;
}

Routine PetBaseAbility::EffectHandle(Ref<Pets::Pet> pet) {
    for (int i = 0; i < WholeSeconds(_abilityEntity->AbilityTime()); ++i) co_yield Wait::Seconds(1);
    TakeOffOwnerEffects(pet);
    State = AbilityState::Charge;
}

// May be called repeatedly. Before the first cast there is no entity and nothing to undo, and the
// exchange below lets the owner effects come off only once per cast.
void PetBaseAbility::TakeOffOwnerEffects(const Ref<Pets::Pet>& pet) {
    if (!_abilityEntity) return;
    // The pet's own boost is raised by every cast, the owner's effects only by a cast that a living player received.
    if (_abilityEntity->OnSelf() && _abilityEntity->EffectsToSelf() == PetEffect::Damage && pet) {
        pet->Combat()->SetAdditionalDamageMultiplier(0);
    }
    if (!std::exchange(_effectActive, false)) return;
    if (const Ref<Player> player = Player::Current()) {
        Pets::PetEffects::TakeOffOwner(*player, _abilityEntity->EffectsToOwner());
    }
}

// Heal

Routine PetHealAbility::CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                    std::optional<PetTargets> targets) {
    if (CanReceive(_player)) {
        const auto heal = _player->Skin()->GetPawnParticles()->InstantHealEffects();
        if (!heal.empty()) {
            EffectManager::Play(heal);
            SoundManager::I->PetHealAbility();
        }
        // The heal is a share of the player's sword damage, cut to a whole number: 25 damage with
        // a multiplier of 0.5 gives 12.
        const float amount = Pets::PetEffects::SwordDamage(_player, false) * abilityEntity->AbilityMultiplier();
        _player->Health()->AddHealth(static_cast<int>(amount), AttackType::None, nullptr);
    }
    // Runs on its own handle, so this routine can finish on the next frame while the base cast
    // goes on, and Teardown or OnDeactivated can still stop it.
    _baseCastAbilityProcess.Run(BaseCast(abilityEntity, pet, std::move(targets)));
    co_yield Wait::NextFrame();
}

// Area

PetAoeAbility::PetAoeAbility(Template<PetAoeObject> aoeAbility, Ref<Transform> spawnPivot, float firstAttackDelay)
    : PetBaseAbility(firstAttackDelay),
      _attackableLayerMask(AssetManager::Assets().layers.attackable),
      _interactableLayerMask(AssetManager::Assets().layers.interactable),
      _aoeAbility(std::move(aoeAbility)),
      _spawnPivot(spawnPivot) {}

void PetAoeAbility::Teardown() {
    DestroyArea();
    PetBaseAbility::Teardown();
}

// Clearing the reference makes a second call harmless and lets Tick see that the area is gone.
void PetAoeAbility::DestroyArea() {
    if (aoeSpawnedObject) aoeSpawnedObject->Destroy();
    aoeSpawnedObject = nullptr;
}

Routine PetAoeAbility::CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                   std::optional<PetTargets> targets) {
    // A new cast replaces an area that an interrupted cast may have left behind.
    DestroyArea();
    _attackables.clear();
    const Ref<Player> player = Player::Current();
    if (abilityEntity->AroundPet()) {
        aoeSpawnedObject = Instantiate(_aoeAbility, _spawnPivot->Position(), _spawnPivot->Rotation());
        aoeSpawnedObject->Initialize(pet, player, true);
    } else {
        Ref<Transform> spawnPoint = _spawnPivot;
        // The search is needed only when there is no spawn pivot. It then tries once a frame until
        // a random pick is an enemy or a resource; other kinds are rejected and drawn again.
        while (!spawnPoint) {
            const PetTargets found = TargetsAround(pet->GetTransform(), abilityEntity->Range(), _attackableLayerMask,
                                                   _interactableLayerMask);
            if (!found.empty()) {
                const auto& target = found[Random::Range(0, static_cast<int>(found.size()))];
                if (target.Is<PawnSkin>() || target.Is<Resource>()) spawnPoint = target.As<Component>()->GetTransform();
            }
            if (!spawnPoint) co_yield Wait::NextFrame();
        }
        aoeSpawnedObject = Instantiate(_aoeAbility, spawnPoint->Position(), spawnPoint->Rotation());
        aoeSpawnedObject->Initialize(pet, player, false);
    }
    aoeSpawnedObject->SetTime(abilityEntity->AbilityTime());

    // The first tick lands at once and the rest follow a second apart. A time of 2.5 gives ticks
    // at 0, 1 and 2, so three in all.
    for (int ticks = 0; abilityEntity->AbilityTime() > static_cast<float>(ticks); ++ticks) {
        Tick(*abilityEntity);
        co_yield Wait::Seconds(1);
    }
    State = AbilityState::Charge;
    // The owner effects begin only now, after the last tick, and enemy effects go on the targets
    // found by that tick, not on those that left the area earlier.
    _baseCastAbilityProcess.Run(BaseCast(abilityEntity, pet, _attackables));
    DestroyArea();
    co_yield Wait::NextFrame();
}

void PetAoeAbility::Tick(const PetAbilityEntity& ability) {
    // Targets are looked up afresh on every tick, so those that walk in are hit and those that
    // walk out are spared. Clearing before the check keeps old targets from reaching BaseCast when
    // the area is gone.
    _attackables.clear();
    if (!aoeSpawnedObject) return;
    _attackables =
        TargetsAround(aoeSpawnedObject->GetTransform(), ability.Range(), _attackableLayerMask, _interactableLayerMask);
    const Ref<Player> player = Player::Current();
    for (const auto& target : _attackables) {
        // An earlier hit in this loop may have removed a later target, hence the check for each
        // one.
        if (target) DamageArea(target, player, ability.AbilityMultiplier());
    }
}

// Multishot

PetMultishotAbility::PetMultishotAbility(Template<Pets::PetProjectile> projectile, Ref<Transform> spawnPosition,
                                         float shotDelay, float firstAttackDelay)
    : PetBaseAbility(firstAttackDelay),
      _attackableLayerMask(AssetManager::Assets().layers.attackable),
      _interactableLayerMask(AssetManager::Assets().layers.interactable),
      _projectile(std::move(projectile)),
      _spawnPosition(spawnPosition),
      _shotDelay(shotDelay) {
    // The event is how a landed shot leaves the list that CastAbility waits on. Teardown and the
    // destructor both unsubscribe, so the event does not keep calling a behaviour that is gone.
    EventManager::Events.OnProjetcileReachedTarget.Add(this, &PetMultishotAbility::RemoveFromProjectile);
}

PetMultishotAbility::~PetMultishotAbility() {
    EventManager::Events.OnProjetcileReachedTarget.Remove(this, &PetMultishotAbility::RemoveFromProjectile);
}

void PetMultishotAbility::Teardown() {
    EventManager::Events.OnProjetcileReachedTarget.Remove(this, &PetMultishotAbility::RemoveFromProjectile);
    PetBaseAbility::Teardown();
}

Routine PetMultishotAbility::CastAbility(Shared<PetAbilityEntity> abilityEntity, Ref<Pets::Pet> pet,
                                         std::optional<PetTargets> targets) {
    _attackables.clear();
    // Holds the cast back until something is in reach, trying once a frame. The targets passed in
    // are not used; this cast finds its own.
    while (_attackables.empty()) {
        _attackables = FindTargets(abilityEntity->Range(), abilityEntity->ProjectiliesCount(), pet);
        co_yield Wait::NextFrame();
    }
    _spawnedProjectiles.clear();
    // The shots are spread over time, so a target can vanish before its turn. SpawnProjectile then
    // skips it, though the delay still passes.
    for (const auto& target : _attackables) {
        SpawnProjectile(abilityEntity, target);
        co_yield Wait::Seconds(_shotDelay);
    }
    // A shot that was destroyed on its way counts as landed.
    co_yield Wait::Until([this] {
        std::erase_if(_spawnedProjectiles, [](const Ref<Pets::PetProjectile>& shot) { return !shot; });
        return _spawnedProjectiles.empty();
    });
    State = AbilityState::Charge;
    _baseCastAbilityProcess.Run(BaseCast(abilityEntity, pet, _attackables));
    co_yield Wait::NextFrame();
}

void PetMultishotAbility::SpawnProjectile(const Shared<PetAbilityEntity>& abilityEntity,
                                          const Ref<Interfaces::IAttackable>& target) {
    if (!target) return;
    const Vector3 origin = _spawnPosition->Position();
    const Ref<Pets::PetProjectile> projectile = Instantiate(_projectile, origin, Quat::IDENTITY);
    // Listed before it moves, so that a shot that arrives at once is already there to be removed.
    _spawnedProjectiles.push_back(projectile);
    projectile->SetAbilityData(abilityEntity).SetAdditionalDamageMultiplier(abilityEntity->AbilityMultiplier());
    projectile->Move(target);
    SoundManager::I->PetProjectileSpawn(origin);
}

// A projectile that is not in this cast's list, such as one from an earlier volley, changes
// nothing.
void PetMultishotAbility::RemoveFromProjectile(Ref<Pets::PetProjectile> projectile) {
    std::erase(_spawnedProjectiles, projectile);
}

// Spreads the shots over different building sites before doubling up on one. Say the targets are A
// and B on site 1, C on site 2 and D on no site. For 3 shots the result is A, C, D, with B
// deferred; for 4 shots B is added at the end. The first target is taken whatever the amount.
PetTargets PetMultishotAbility::FindTargets(float range, int necessaryAmount, const Ref<Pets::Pet>& pet) const {
    const PetTargets found = TargetsAround(pet->GetTransform(), range, _attackableLayerMask, _interactableLayerMask);
    if (found.empty()) return {};
    PetTargets chosen{found.front()};
    std::vector<Ref<Interfaces::IAttackable>> deferred;
    const auto full = [&chosen, necessaryAmount] { return static_cast<int>(chosen.size()) >= necessaryAmount; };
    for (std::size_t i = 1; i < found.size() && !full(); ++i) {
        const int site = SiteIndexOf(found[i]);
        // The check for 0 or more keeps targets without a site, all -1, from counting as
        // neighbours.
        const bool sameSite =
            site >= 0 && std::ranges::any_of(chosen, [site](const auto& c) { return SiteIndexOf(c) == site; });
        if (sameSite) {
            deferred.push_back(found[i]);
        } else {
            chosen.push_back(found[i]);
        }
    }
    for (std::size_t i = 0; i < deferred.size() && !full(); ++i) chosen.push_back(deferred[i]);
    return chosen;
}
