/*
 * Fills in the shared curves and the default sprite for a particle flight, and works out what a
 * counter gains per landing.
 */
#include "ui/rewards/particle_settings.h"

#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"

ParticleSettings::ParticleSettings(Ref<RectTransform> target, Asset<Sprite> sprite, float delay, float duration,
                                   float callbackOffset, float force, float damping, float targetScale)
    : target(target),
      sprite(std::move(sprite)),
      velocityCurve(AssetManager::Curves().particleVelocity),
      scaleCurve(AssetManager::Curves().particleScale),
      delay(delay),
      duration(duration),
      callbackOffset(callbackOffset),
      force(force),
      damping(damping),
      targetScale(targetScale) {}

ParticleSettings::ParticleSettings(Ref<RectTransform> target, float delay, float duration, float callbackOffset,
                                   float force, float damping, float targetScale)
    : ParticleSettings(target, AssetManager::Assets().prestigeSprite, delay, duration, callbackOffset, force, damping,
                       targetScale) {}

int ResourceFlySettings::Step() const {
    // A reward of 100 with a cap of 40 gives 100 / 40 = 2, so 40 landings add 80 and the final
    // correction adds 20. A reward of 25 steps by 1. A zero or negative reward or cap also yields
    // 1, which avoids dividing by zero.
    const int particles = std::min(rewardAmount, maxObjectCount);
    return particles < 1 ? 1 : rewardAmount / particles;
}
