/*
 * Plays a trigger's, platform's or spawner's sounds from several sources: activation, wired enter
 * and exit events, animation events and the callbacks of an optional mover and rotator. Callbacks
 * are hooked up once, at creation. Most of these paths end in PlaySoundEvent, which applies the
 * gameplay check and the play-once rule; the indexed, UI and spawn paths call the sound functions
 * directly and so skip both.
 */
#include "audio_input/object_sounds/trigger_sound_holder.h"

#include "audio_input/sound/sound_data.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "foundation/animation/animated_movement.h"
#include "foundation/animation/animated_rotation.h"

REGISTER_COMPONENT(TriggerSoundHolder);

void TriggerSoundHolder::Describe(Fields& fields) {
    fields("playOnEnabled", playOnEnabled);
    fields("playOnce", playOnce);
    fields("playOnEnter", playOnEnter);
    fields("playOnExit", playOnExit);
    fields.Optional("animatedMovement", animatedMovement);
    fields.Optional("animatedRotation", animatedRotation);
    fields("movementEvents", movementEvents);
    fields("rotationEvents", rotationEvents);
    fields("soundEvent", soundEvent);
    fields("onEnterSound", onEnterSound);
    fields("onExitSound", onExitSound);
    fields.Method("PlayOnEnter", &TriggerSoundHolder::PlayOnEnter);
    fields.Method("PlayOnExit", &TriggerSoundHolder::PlayOnExit);
    fields.Method("AnimationEventSound", &TriggerSoundHolder::AnimationEventSound);
    fields.Method("AnimationEventSoundByIndex", &TriggerSoundHolder::AnimationEventSoundByIndex);
    fields.Method("AnimationEventSoundByGroupIndex", &TriggerSoundHolder::AnimationEventSoundByGroupIndex);
    fields.Method("UIEventSound", &TriggerSoundHolder::UIEventSound);
}

void TriggerSoundHolder::OnCreated() {
    // Mover and rotator are independent: a holder may have either, both or neither, and each feeds
    // its own set of events.
    if (animatedMovement) {
        auto& callbacks = animatedMovement->callbackModule;
        Subscribe(callbacks.onPlaybackStarted, movementEvents.onPlaybackStarted);
        Subscribe(callbacks.onFirstMovementStarted, movementEvents.onFirst);
        Subscribe(callbacks.onMovementStarted, movementEvents.movementRotationStarted);
        Subscribe(callbacks.onWaypointReached, movementEvents.onReached);
        Subscribe(callbacks.onPlaybackEnded, movementEvents.onEnded);
    }
    if (animatedRotation) {
        auto& callbacks = animatedRotation->callbackModule;
        Subscribe(callbacks.onPlaybackStarted, rotationEvents.onPlaybackStarted);
        Subscribe(callbacks.onFirstRotationStarted, rotationEvents.onFirst);
        Subscribe(callbacks.onRotationStarted, rotationEvents.movementRotationStarted);
        Subscribe(callbacks.onTargetReached, rotationEvents.onReached);
        Subscribe(callbacks.onPlaybackEnded, rotationEvents.onEnded);
    }
}

void TriggerSoundHolder::Subscribe(SceneEvent<>& callback, const SoundEvent& event) {
    // The switch and the sound are tested here, at creation, so an event that is off then is never
    // subscribed. The lambda keeps a reference, so `event` has to outlive the subscription; the
    // callers pass members of this holder.
    if (event.Sounds()) callback.Add(this, [this, &event] { PlaySoundEvent(event); });
}

void TriggerSoundHolder::OnActivated() {
    if (playOnEnabled) PlaySoundEvent(soundEvent);
}

void TriggerSoundHolder::PlaySoundEvent(const SoundEvent& event) {
    // This test comes before the play-once flag, so a trigger behind a menu does not use up the
    // single play.
    if (!WorldSoundsAudible()) return;
    // One flag serves the whole holder: after an enter sound, a `playOnce` holder has no exit
    // sound either.
    if (playOnce && std::exchange(_hasPlayed, true)) return;
    if (event.Sounds()) Sound::PlaySound(event.sound, this);
}

void TriggerSoundHolder::PlayOnEnter() {
    if (playOnEnter) PlaySoundEvent(onEnterSound);
}

void TriggerSoundHolder::PlayOnExit() {
    if (playOnExit) PlaySoundEvent(onExitSound);
}

void TriggerSoundHolder::AnimationEventSound() {
    // On a `playOnEnabled` holder OnActivated already plays this same sound.
    if (!playOnEnabled) PlaySoundEvent(soundEvent);
}

void TriggerSoundHolder::AnimationEventSoundByIndex(int index) {
    // Passing options instead of an object picks the unplaced overload, which ignores the player's
    // distance.
    if (!playOnEnabled) Sound::PlaySound(soundEvent.sound, {.clip = index});
}

void TriggerSoundHolder::AnimationEventSoundByGroupIndex(int index) {
    if (!playOnEnabled) Sound::PlaySound(index == 0 ? onEnterSound.sound : onExitSound.sound, {.clip = index});
}

void TriggerSoundHolder::UIEventSound() {
    // Unplaced and without the gameplay check, so it can be heard while a menu is open.
    Sound::PlaySound(soundEvent.sound);
}

void TriggerSoundHolder::SpawnObjectSound(const Vector3& target) {
    // The manager is needed for its settings, which carry the debug output used below.
    if (!soundEvent.soundEnabled || !SoundManager::I) return;
    const SoundManagerSettings& settings = SoundManager::I->Settings();
    if (!soundEvent.sound) {
        settings.SoundManagerDebug(
            Format("{0} Incomplete SoundEvent Setup! Set SoundType to None or generate placeholder", Name()));
    } else if (soundEvent.sound->clips.empty()) {
        settings.SoundManagerDebug(
            Format("{0} Empty PlaceHolder: {1}{2}", Name(), "SoundEvent", soundEvent.sound->Name()));
    }
    // Also reached after either report above; a missing or empty sound is then simply silent. The
    // sound is placed at `target`, not at this holder.
    Sound::PlaySound(soundEvent.sound, target);
}
