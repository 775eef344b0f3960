/*
 * Plays three layers of a boss piece together and sets the volumes of the two extra ones frame by
 * frame. Triggers only open a short time window; OnFrame turns it into a level and writes the
 * volumes, then lets the player's health steer a mixer parameter. Starting and stopping also ask
 * MusicSystem to crossfade between the playlist's line and the boss line.
 */
#include "audio_input/music/music_sequencer.h"

#include "audio_input/music/music_system.h"
#include "characters/combat/pawn_health.h"
#include "characters/player/player.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"

REGISTER_ASSET(SequnecerPlaylist);
REGISTER_COMPONENT(MusicSequencer);

namespace {

constexpr float TRIGGER_SECONDS = 0.5f;
constexpr float FALL_PER_FRAME = 0.01f;

}  // namespace

void SequencerData::Describe(Fields& fields) {
    fields("Clip", Clip);
    fields("Volume", Volume);
}

void FilterModData::Describe(Fields& fields) {
    fields("fade", fade);
    fields("mixerParam", mixerParam);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
}

// With the default range, a curve value of 0.5 sets the parameter to 8715, halfway between 630 and
// 16800.
void FilterModData::RideParameter(AudioMixer& mixer, float controller) const {
    mixer.SetFloat(mixerParam, Math::Lerp(minValue, maxValue, fade.Evaluate(controller)));
}

void SequnecerPlaylist::Describe(Fields& fields) {
    fields("mixerOverrides", mixerOverrides);
    fields("Main", Main);
    fields("Layer1", Layer1);
    fields("Layer2", Layer2);
}

void MusicSequencer::SequencerModifier::Trigger() {
    ModCooldown = Time::Now() + TRIGGER_SECONDS;
}

void MusicSequencer::SequencerModifier::Ride() {
    // The steps count frames, not seconds: combat climbs from 0 to 1 in about 10 frames and
    // movement in about 100, and both need about 100 to sink back.
    ModValue = Math::Clamp01(ModValue + (ModCooldown > Time::Now() ? risePerFrame : -FALL_PER_FRAME));
}

void MusicSequencer::Describe(Fields& fields) {
    fields("playlist", playlist);
    fields("outputs", outputs);
}

// The order must match `outputs`, since StartPlayback pairs the two by index.
std::array<Asset<AudioClip>, 3> MusicSequencer::LayerClips() const {
    return {playlist->Main.Clip, playlist->Layer1.Clip, playlist->Layer2.Clip};
}

void MusicSequencer::LoadSequencerMusic() {
    for (const Asset<AudioClip>& clip : LayerClips()) Audio::Preload(clip);
}

void MusicSequencer::UnLoadSequencerMusic() {
    for (const Asset<AudioClip>& clip : LayerClips()) Audio::Unload(clip);
}

void MusicSequencer::StartPlayback() {
    // A second start does nothing, so running layers are not restarted.
    if (std::exchange(_sequencerPlaying, true)) return;
    _player = Sound::Hearer().As<Player>();
    MusicSystem::I->ExecuteBossCrossfade(true);
    const std::array<Asset<AudioClip>, 3> clips = LayerClips();
    for (std::size_t layer = 0; layer < outputs.size(); ++layer) {
        if (outputs[layer]) outputs[layer]->SetClip(clips[layer]);
    }
    // Playing waits until every clip is set, so that the layers start together and stay aligned.
    for (const Ref<AudioSource>& output : outputs) {
        if (output && output->Clip()) output->Play();
    }
}

void MusicSequencer::StopPlayback() {
    if (!std::exchange(_sequencerPlaying, false)) return;
    _player = nullptr;
    MusicSystem::I->ExecuteBossCrossfade(false);
    for (const Ref<AudioSource>& output : outputs) {
        if (!output || !output->Clip()) continue;
        output->Stop();
        output->SetClip(nullptr);
    }
}

void MusicSequencer::OnFrame() {
    if (!_sequencerPlaying) return;
    movement.Ride();
    combat.Ride();
    if (outputs[1]) outputs[1]->SetVolume(movement.ModValue * playlist->Layer1.Volume);
    if (outputs[2]) outputs[2]->SetVolume(combat.ModValue * playlist->Layer2.Volume);
    // This comes after the volumes, so the layers still move without a player or an override.
    if (!_player || playlist->mixerOverrides.empty()) return;
    playlist->mixerOverrides.at(0).RideParameter(*SoundManager::I->Settings().masterMix, GethealthModValue());
}

float MusicSequencer::GethealthModValue() const {
    const PawnHealth& health = *_player->Health();
    // Avoids a division by zero; the filter then sits at the start of its curve.
    if (health.HealthFull() == 0) return 0;
    return Math::Clamp01(static_cast<float>(health.HealthCurrent()) / static_cast<float>(health.HealthFull()));
}
