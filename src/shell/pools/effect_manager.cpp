/*
 * Runs each spawned effect as a routine on the host component: it waits out the delay, places or
 * copies the object, starts it, raises the start event, waits for the end, raises the end event
 * and can pass the object to the trash. Play and Stop skip the routine and act on the particle
 * systems at once. Initialize must come first, since Spawn starts nothing without a host.
 */
#include "shell/pools/effect_manager.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "shell/pools/trash_manager.h"

namespace {

std::vector<Ref<ParticleSystem>> ParticlesOf(Ref<SceneObject> object) {
    return object ? object->GetComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>();
}

bool AnyParticlesAlive(Ref<SceneObject> object) {
    return std::ranges::any_of(ParticlesOf(object), [](const auto& particles) { return particles->IsPlaying(); });
}

/// An object of the scene is used as it stands; a template is copied.
Ref<SceneObject> Place(Ref<SceneObject> original, const EffectPlace& place) {
    if (!original->GetScene()) return Instantiate(original, place.position, place.rotation, place.parent);
    const Ref<Transform> transform = original->GetTransform();
    if (transform->Parent() != place.parent) transform->SetParent(place.parent);
    return original;
}

// Both arguments are copies because the routine runs on in later frames, when the caller's own may
// be gone.
Routine EffectSequence(Effect effect, EffectPlace place, bool trashOnEnd) {
    if (effect.delay > 0) co_yield Wait::Seconds(effect.delay);
    // Checked after the delay, during which the object or the parent may have been destroyed.
    if (!effect.effect || place.parent.GetLifetime().Ended()) co_return;

    const Ref<SceneObject> object = Place(effect.effect, place);
    // An object already on sees no change from SetActive, so its particles are started by hand.
    if (object->IsActive()) {
        EffectManager::Play(object);
    } else {
        object->SetActive(true);
    }
    effect.events.onStart.Raise();

    if (effect.duration != 0) {
        co_yield Wait::Seconds(effect.duration);
    } else {
        // The check comes before the wait, so even an object without particles lasts one frame,
        // and a destroyed one ends the loop.
        for (bool alive = true; alive;) {
            alive = AnyParticlesAlive(object);
            co_yield Wait::NextFrame();
        }
    }
    // An object destroyed during the wait raises no end event.
    if (!object) co_return;

    effect.events.onEnd.Raise();
    if (trashOnEnd) TrashManager::Trash(object, true);
}

}  // namespace

void EffectEvents::Describe(Fields& fields) {
    fields("onStart", onStart);
    fields("onEnd", onEnd);
}

void Effect::Describe(Fields& fields) {
    fields.Optional("effect", effect);
    fields("delay", delay);
    fields("duration", duration);
    fields("events", events);
}

EffectPlace::EffectPlace(const Vector3& position, const Vector3& eulerDegrees, Ref<Transform> parent)
    : EffectPlace(position, Quat::Euler(eulerDegrees), parent) {}

void EffectManager::Initialize(Ref<Component> host, Ref<Transform> holder) {
    gameManager = host;
    effectHolder = holder;
}

bool EffectManager::Spawn(const Effect& effect, const EffectPlace& place, bool trashOnEnd) {
    if (!effect.effect) {
        Log::Error("Effect you are trying to spawn is null");
        return false;
    }
    if (!gameManager) return false;

    // Empty means that no parent was named. One that was named but has since been destroyed is
    // kept, so that the sequence ends instead of showing the effect under the holder.
    const bool parentGiven = !place.parent.GetLifetime().Empty();
    const EffectPlace where(place.position, place.rotation, parentGiven ? place.parent : effectHolder);
    gameManager->StartRoutine(EffectSequence(effect, where, trashOnEnd));
    return true;
}

void EffectManager::Spawn(std::span<const Effect> effects, const EffectPlace& place, bool trashOnEnd) {
    for (const Effect& effect : effects) Spawn(effect, place, trashOnEnd);
}

void EffectManager::Play(std::span<const Effect> effects) {
    for (const Effect& effect : effects) Play(effect);
}

void EffectManager::Play(Ref<SceneObject> object) {
    for (const auto& particles : ParticlesOf(object)) particles->Play();
}

void EffectManager::Stop(std::span<const Effect> effects) {
    for (const Effect& effect : effects) Stop(effect);
}

void EffectManager::Stop(Ref<SceneObject> object) {
    for (const auto& particles : ParticlesOf(object)) particles->Stop();
}
