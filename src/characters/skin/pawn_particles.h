#pragma once

#include "characters/effects/debuff_types.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/scene/component.h"
#include "shell/pools/effect_manager.h"

class ParticleSystem;

/// The particle effects of a skin; a set that is not authored is empty. The spawn, change and death sets are
/// templates to spawn, the others are nodes of the skin to play and stop.
class PawnParticles : public Component {
public:
    using Effects = std::span<const Effect>;

    Effects SpawnEffects() const { return spawnEffects; }
    Effects ChangeEffects() const { return changeEffects; }
    Effects DeathDefaultEffects() const { return deathDefaultEffects; }
    Effects DeathSharkEffects() const { return deathSharkEffects; }
    Effects SleepEffects() const { return sleepEffects; }
    Effects FireEffects() const { return fireEffects; }
    Effects PoisonEffects() const { return poisonEffects; }
    Effects CurseEffects() const { return curseEffects; }
    Effects FreezeEffects() const { return freezeEffects; }
    Effects BoostedEffects() const { return boostedEffects; }
    Effects InstantHealEffects() const { return instantHealEffects; }
    Effects HealEffects() const { return healEffects; }
    Effects ProtectionShieldEffects() const { return protectionShieldEffects; }
    Effects PetBoostEffects() const { return petBoostEffects; }
    Effects GetDebuffTypeParticles(Data::PawnDebuffType type) const;

    /// Sets the mode of all active particle systems below, and remembers what they had.
    void SetScalingMode(ParticleScaling mode);
    void SetScalingModeToDefault();

    void Describe(Fields& fields) override;

private:
    std::vector<Effect> spawnEffects, changeEffects, deathDefaultEffects, deathSharkEffects, sleepEffects, fireEffects,
        poisonEffects, curseEffects, freezeEffects, boostedEffects, instantHealEffects, healEffects,
        protectionShieldEffects, petBoostEffects;

    std::vector<std::pair<Ref<ParticleSystem>, ParticleScaling>> _defaultScalingModes;
};
