/*
 * Lists the settings for the field system and turns volume settings into mixer levels by way of
 * volumeCurve. The mixer and its parameter names must be filled in before either volume method is
 * called.
 */
#include "audio_input/sound/sound_manager_settings.h"

#include "audio_input/music/music_sequencer.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"

void SoundManagerSettings::Describe(Fields& fields) {
    fields("debugSoundSystem", debugSoundSystem);
    fields("masterMix", masterMix);
    fields("buttonsOut", buttonsOut);
    fields("gibsOut", gibsOut);
    fields("counterOut", counterOut);
    fields("counter2Out", counter2Out);
    fields("pawnOut", pawnOut);
    // The key repeats the member's spelling; changing one side alone would part it from data
    // stored under this name.
    fields("custsceneOut", custsceneOut);
    fields("sounds", sounds);
    fields("ui", ui);
    fields("music", music);
    fields("volumeCurve", volumeCurve);
    fields("musicSequencers", musicSequencers);
}

void SoundManagerSettings::AdjustMusicVolume(float volume) const {
    masterMix->SetFloat(music, volumeCurve.Evaluate(volume));
}

// Effects and interface are separate mixer parameters driven by one setting, so both must be
// written to stay level.
void SoundManagerSettings::AdjustSoundVolume(float volume) const {
    masterMix->SetFloat(sounds, volumeCurve.Evaluate(volume));
    masterMix->SetFloat(ui, volumeCurve.Evaluate(volume));
}

void SoundManagerSettings::SoundManagerDebug(std::string_view message) const {
    if (debugSoundSystem) Log::Error(message);
}
