/*
 * Plays a character's sounds by index, either on its own source or through the shared playback at
 * its position. Only sounds on its own source are cut when the character is deactivated.
 */
#include "audio_input/object_sounds/pawn_audio.h"

#include "audio_input/sound/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(PawnAudio);

void PawnAudio::Describe(Fields& fields) {
    fields("sounds", sounds);
    fields.Optional("dedicatedOutput", dedicatedOutput);
    fields("useDedicated", useDedicated);
    fields.Method("PlayPawnSound", &PawnAudio::PlayPawnSound);
}

void PawnAudio::PlayPawnSound(int soundId) {
    // The index is checked before the list is read.
    if (!PlaybackEnabled() || !HasSound(soundId) || !sounds[soundId].Sounds()) return;
    if (useDedicated && dedicatedOutput) {
        Sound::DedicatedSourcePlay(dedicatedOutput, sounds[soundId].sound);
    } else {
        DefaultPlay(soundId);
    }
}

void PawnAudio::DefaultPlay(int soundId) {
    // Checked again because this can be called directly, without PlayPawnSound's conditions.
    if (HasSound(soundId)) Sound::PlaySound(sounds[soundId].sound, this);
}

bool PawnAudio::PlaybackEnabled() const {
    return WorldSoundsAudible() && ActiveInHierarchy();
}

void PawnAudio::SetupDedicatedAudio() {
    dedicatedOutput = GetComponent<AudioSource>();
    if (!dedicatedOutput) dedicatedOutput = GetObject()->AddComponent<AudioSource>();
    // Keeps the source quiet until a sound is asked for.
    dedicatedOutput->SetPlayOnStart(false);
}

void PawnAudio::OnDeactivated() {
    if (dedicatedOutput) dedicatedOutput->Stop();
}
