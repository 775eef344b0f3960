/*
 * Reads switchable sounds from content and decides whether world sounds may be heard at the
 * moment.
 */
#include "audio_input/object_sounds/sound_event.h"

#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_data.h"
#include "engine/data/fields.h"

void SoundEvent::Describe(Fields& fields) {
    fields.Optional("sound", sound);
    fields("soundEnabled", soundEnabled);
}

void CallbackSoundEvents::Describe(Fields& fields) {
    fields("onPlaybackStarted", onPlaybackStarted);
    fields("onFirst", onFirst);
    fields("movementRotationStarted", movementRotationStarted);
    fields("onReached", onReached);
    fields("onEnded", onEnded);
}

// Goes by the last state the music system reports; with no music system the answer is false and
// world sounds stay silent.
bool WorldSoundsAudible() {
    return MusicSystem::I && MusicSystem::I->LastAudioState() == SoundManager::AudioStates::Gameplay;
}
