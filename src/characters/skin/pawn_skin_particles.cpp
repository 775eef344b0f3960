// The particles that a skin shows.

#include "characters/equipment/accessory_spawner.h"
#include "characters/skin/pawn_particles.h"
#include "characters/skin/pawn_skin.h"

namespace {

// The effect gets a position and rotation read from point at the moment of the call, not the
// transform itself.
void SpawnAt(PawnParticles::Effects effects, const Transform& point, bool trashOnEnd) {
    EffectManager::Spawn(effects, {point.Position(), point.Rotation()}, trashOnEnd);
}

}  // namespace

// The entrance ends healing as well. The effects and the flag have to go together: with _isHealing
// left at true, the next StartHeal would play nothing.
void PawnSkin::PlayEntrance(bool change) {
    SpawnAt(change ? pawnParticles->ChangeEffects() : pawnParticles->SpawnEffects(), *centerPoint,
            static_cast<bool>(GetTransform()->Parent()));
    EffectManager::Stop(pawnParticles->InstantHealEffects());
    EffectManager::Stop(pawnParticles->HealEffects());
    _isHealing = false;
}

// Shark is the one attack type with effects of its own; every other type takes the default ones.
void PawnSkin::OnDeath(AttackType attackType) {
    const bool eaten = attackType == AttackType::Shark;
    SpawnAt(eaten ? pawnParticles->DeathSharkEffects() : pawnParticles->DeathDefaultEffects(), *centerPoint, true);
    if (accessorySpawner) accessorySpawner->Clear();
}

void PawnSkin::Sleep() {
    EffectManager::Play(pawnParticles->SleepEffects());
    if (accessorySpawner) accessorySpawner->Sleep();
}

void PawnSkin::WakeUp() {
    EffectManager::Stop(pawnParticles->SleepEffects());
    if (accessorySpawner) accessorySpawner->WakeUp();
}

void PawnSkin::StartBoost() {
    EffectManager::Play(pawnParticles->BoostedEffects());
}

void PawnSkin::StopBoost() {
    EffectManager::Stop(pawnParticles->BoostedEffects());
}

// _isHealing is a flag, not a count: a second StartHeal in a row finds it true and plays nothing,
// and one StopHeal then ends healing however many starts came before.
void PawnSkin::StartHeal() {
    if (!std::exchange(_isHealing, true)) EffectManager::Play(pawnParticles->HealEffects());
}

void PawnSkin::StopHeal() {
    if (std::exchange(_isHealing, false)) EffectManager::Stop(pawnParticles->HealEffects());
}

void PawnSkin::EnableCurse(bool enable) {
    if (enable) {
        EffectManager::Play(pawnParticles->CurseEffects());
    } else {
        EffectManager::Stop(pawnParticles->CurseEffects());
    }
}

void PawnSkin::EnableProtectionShield() {
    EffectManager::Play(pawnParticles->ProtectionShieldEffects());
}

void PawnSkin::DisableProtectionShield() {
    EffectManager::Stop(pawnParticles->ProtectionShieldEffects());
}

// Curse is left out here and in DeactivateDebuff because EnableCurse plays and stops its effects.
// The two conditions must stay alike, or an effect would be started and not stopped.
void PawnSkin::ActivateDebuff(Data::PawnDebuffType debuffType) {
    if (debuffType != Data::PawnDebuffType::Curse)
        EffectManager::Play(pawnParticles->GetDebuffTypeParticles(debuffType));
}

void PawnSkin::DeactivateDebuff(Data::PawnDebuffType debuffType) {
    if (debuffType != Data::PawnDebuffType::Curse)
        EffectManager::Stop(pawnParticles->GetDebuffTypeParticles(debuffType));
}
