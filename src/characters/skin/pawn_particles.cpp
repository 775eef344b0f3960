/*
 * Hands out a skin's authored effect sets and can override the scaling mode of its particle
 * systems for a while. The sets are returned as views into this component's vectors, so they must
 * not be kept beyond its life.
 */
#include "characters/skin/pawn_particles.h"

#include "engine/data/fields.h"
#include "engine/render/particle_system.h"

REGISTER_COMPONENT(PawnParticles);

void PawnParticles::Describe(Fields& fields) {
    fields("spawnEffects", spawnEffects);
    fields("changeEffects", changeEffects);
    fields("deathDefaultEffects", deathDefaultEffects);
    fields("deathSharkEffects", deathSharkEffects);
    fields("sleepEffects", sleepEffects);
    fields("fireEffects", fireEffects);
    fields("poisonEffects", poisonEffects);
    fields("curseEffects", curseEffects);
    fields("freezeEffects", freezeEffects);
    fields("boostedEffects", boostedEffects);
    fields("instantHealEffects", instantHealEffects);
    fields("healEffects", healEffects);
    fields("protectionShieldEffects", protectionShieldEffects);
    fields("petBoostEffects", petBoostEffects);
}

PawnParticles::Effects PawnParticles::GetDebuffTypeParticles(Data::PawnDebuffType type) const {
    switch (type) {
        case Data::PawnDebuffType::Fire: return fireEffects;
        case Data::PawnDebuffType::Poison: return poisonEffects;
        case Data::PawnDebuffType::Freeze: return freezeEffects;
        case Data::PawnDebuffType::Curse: return curseEffects;
        // Other kinds get an empty set, which callers can loop over without a check.
        default: return {};
    }
}

void PawnParticles::SetScalingMode(ParticleScaling mode) {
    // The record starts afresh, so pair each call with SetScalingModeToDefault: a second call in a
    // row would remember the first one's mode as the default.
    _defaultScalingModes.clear();
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        _defaultScalingModes.emplace_back(system, std::exchange(system->settings.scaling, mode));
    }
}

void PawnParticles::SetScalingModeToDefault() {
    for (const auto& [system, mode] : _defaultScalingModes) {
        if (system) system->settings.scaling = mode;
    }
}
