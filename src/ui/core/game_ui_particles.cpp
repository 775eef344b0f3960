/*
 * Flies reward sprites across the canvas to a target. ResourceFly turns a start position into
 * canvas coordinates and caps the count, SpawnParticleCircle starts the ParticleBurst routine, and
 * that starts one ParticleFlight for each sprite, `spacing` seconds apart. A flight borrows an
 * image from the pool, lets it drift, draws it to the target and gives it back. Landings report
 * through `onUpdate`, and the last one through `onComplete` too.
 */
#include "ui/core/game_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/canvas_ext.h"
#include "progression/prestige/character_panel.h"
#include "shell/pools/pool_manager.h"
#include "ui/rewards/particle_settings.h"

namespace {

/// A curve's value at a share of its length, from 0 to 1.
float Share(const Curve& curve, float progress) {
    // With a curve 2 long, a progress of 0.25 reads it at 0.5. The clamp cuts off curves that
    // overshoot 0 or 1.
    return Math::Clamp01(curve.Evaluate(curve.Duration() * progress));
}

}  // namespace

Vector2 GameUI::InterfaceToCanvas(Vector3 position) const {
    return CanvasExt::WorldToCanvas(position, uiCamera, canvasRect);
}

Vector2 GameUI::WorldToCanvas(Vector3 position) const {
    return CanvasExt::WorldToCanvas(position, _worldCamera, canvasRect);
}

Ref<RectTransform> GameUI::GetPrestigeParticlePoint() const {
    // Without a character panel, particles head for the canvas itself.
    return characterPanel ? characterPanel->FlyPivot() : canvasRect;
}

void GameUI::SpawnParticleCircle(const ParticleSettings& settings, int amount, Vector2 startAnchoredPosition,
                                 float spacing, Action<> onUpdate, Action<> onComplete) {
    StartRoutine(
        ParticleBurst(settings, amount, startAnchoredPosition, spacing, std::move(onUpdate), std::move(onComplete)));
}

void GameUI::SpawnParticleCircle(const ParticleSettings& settings, int amount, Vector3 startWorldPosition,
                                 float spacing, Action<> onUpdate, Action<> onComplete) {
    SpawnParticleCircle(settings, amount, WorldToCanvas(startWorldPosition), spacing, std::move(onUpdate),
                        std::move(onComplete));
}

void GameUI::ResourceFly(const ResourceFlySettings& settings, bool fromWorldPoint) {
    const Vector2 start =
        fromWorldPoint ? WorldToCanvas(settings.startWorldPosition) : InterfaceToCanvas(settings.startWorldPosition);
    // A reward of 500 with a maximum of 20 sends 20 particles, so `onUpdate` counts landings and
    // not units of the reward.
    const int amount = std::min(settings.rewardAmount, settings.maxObjectCount);
    SpawnParticleCircle(settings.particleSettings, amount, start, ResourceFlySettings::SPACING, settings.onUpdate,
                        settings.onComplete);
}

// The settings are taken by value because the routine outlives the call that started it.
Routine GameUI::ParticleBurst(ParticleSettings settings, int amount, Vector2 start, float spacing, Action<> onUpdate,
                              Action<> onComplete) {
    // Measured once for the whole burst: a target that moves later is not followed.
    const Vector2 target = InterfaceToCanvas(settings.target->Position());
    // Counts from 1 because the last particle is launched after the loop: an amount of 5 gives
    // four here and one below. An amount of 0 still launches that one.
    for (int launched = 1; launched < amount; ++launched) {
        StartRoutine(ParticleFlight(settings, start, target, onUpdate));
        co_yield Wait::UnscaledSeconds(spacing);
    }
    const Action<> onLastLanding(this, [onUpdate, onComplete] {
        onUpdate();
        onComplete();
    });
    StartRoutine(ParticleFlight(settings, start, target, onUpdate || onComplete ? onLastLanding : nullptr));
}

Routine GameUI::ParticleFlight(ParticleSettings settings, Vector2 position, Vector2 target, Action<> onLand) {
    SoundManager::I->ParticleSpawn();
    const Ref<Image> image = PoolManager::Spawn<Image>(particleTemplate);
    const Ref<RectTransform> rect = image->GetRectTransform();
    image->SetSprite(settings.sprite);
    rect->SetParent(particleHolder, false);
    rect->SetLocalRotation(Quat::IDENTITY);
    // A pooled image may still have the scale at which its last flight ended.
    rect->SetLocalScale(Vec3::ONE);
    rect->SetLocalPosition({position, 0});

    // The velocity is a way per frame.
    Vector2 velocity = Random::InsideUnitCircle() * settings.force;
    const auto drifted = [&] {
        // The cap stops a long frame from reversing the drift: a damping of 10 over 0.2 seconds
        // would take away twice the velocity.
        velocity -= velocity * std::min(settings.damping * Time::UnscaledDelta(), 1.0f);
        return position + velocity;
    };
    for (float time = 0; time < settings.delay; time += Time::UnscaledDelta()) {
        position = drifted();
        rect->SetAnchoredPosition(position);
        co_yield Wait::NextFrame();
    }

    for (float progress = 0; progress < 1;) {
        // A duration of 0 completes the flight in a single step instead of dividing by zero.
        progress += settings.duration > 0 ? Time::UnscaledDelta() / settings.duration : 1;
        // Blends drift with homing: at a progress of 0.25 the step is three quarters drift and one
        // quarter the pull towards the target, which the velocity curve sets.
        position = Lerp(drifted(), Lerp(position, target, Share(settings.velocityCurve, progress)), progress);
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale(Vector3(Math::Lerp(1, settings.targetScale, Share(settings.scaleCurve, progress))));
        // An offset of 0.1 reports the landing from a progress of 0.9. Emptying `onLand` as it is
        // called keeps later frames from reporting it again.
        if (onLand && progress >= 1 - settings.callbackOffset) {
            SoundManager::I->ParticleLand();
            Guarded("A particle's landing", std::exchange(onLand, nullptr));
        }
        co_yield Wait::NextFrame();
    }
    PoolManager::Return(particleTemplate, image);
}
