/*
 * Plays sound assets on pooled or given sources and does the volume arithmetic for them. The
 * overloads narrow down step by step: an object becomes a position, a position becomes a distance
 * to the player and then a volume, and PlayOnce finally configures the source and fires the clip.
 * The unplaced overloads skip the distance and use the asset's own volume. The remaining functions
 * measure loudness, read the mute setting and limit repeats.
 */
#include "audio_input/sound/sound.h"

#include "audio_input/sound/sound_data.h"
#include "audio_input/sound/sound_source_pooler.h"
#include "characters/player/player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace {

constexpr float FULL_VOLUME_DISTANCE = 2;

bool HasClips(const Asset<SoundData>& sound) {
    return sound && !sound->clips.empty();
}

Asset<AudioClip> ChooseClip(SoundData& sound, const SoundOptions& options) {
    // `clip` wins when both indexes are given. The check comes first because GetClipIndex would
    // turn a bad index into the first clip.
    if (options.clip) return sound.HasClip(*options.clip) ? sound.GetClipIndex(*options.clip) : nullptr;
    return options.clipOrFirst ? sound.GetClipIndex(*options.clipOrFirst) : sound.GetNewRandomClip();
}

void Configure(AudioSource& source, const AudioSourceData& data, float volume, float pitchDeviation) {
    source.SetVolume(volume);
    // A pitch of 1 with a deviation of 0.2 gives a value from 1 to 1.2, never a lower one.
    source.SetPitch(pitchDeviation == 0 ? data.pitch : Random::Range(data.pitch, data.pitch + pitchDeviation));
    source.SetOutput(data.output);
}

void PlayOnce(Ref<AudioSource> source, SoundData& sound, float volume, const SoundOptions& options) {
    if (!source) return;
    Configure(*source, sound.sourceData, volume, options.pitchDeviation);
    source->PlayOneShot(ChooseClip(sound, options));
}

Ref<AudioSource> PooledSource() {
    return SoundSourcePooler::I ? SoundSourcePooler::I->FindIdleSource() : nullptr;
}

}  // namespace

void Sound::PlaySound(const Asset<SoundData>& sound, const SoundOptions& options) {
    PlaySound(PooledSource(), sound, options);
}

void Sound::PlaySound(const Asset<SoundData>& sound, const Vector3& point, const SoundOptions& options) {
    if (!HasClips(sound)) return;
    const std::optional<float> distance = PlayerDistance(point);
    // Decided before a pooled source is looked for, so sounds out of earshot take none from the
    // pool.
    if (!distance || *distance >= sound->sourceData.maxDistance) return;
    PlayOnce(PooledSource(), *sound, DistanceVolume(sound->sourceData, *distance), options);
}

void Sound::PlaySound(const Asset<SoundData>& sound, Ref<SceneEntity> coords, const SoundOptions& options) {
    if (coords) PlaySound(sound, coords->GetTransform()->Position(), options);
}

void Sound::PlaySound(Ref<AudioSource> source, const Asset<SoundData>& sound, const SoundOptions& options) {
    if (HasClips(sound)) PlayOnce(source, *sound, sound->sourceData.volume, options);
}

void Sound::ForcePlay(Ref<AudioSource> source, const Asset<SoundData>& sound, float pitchDeviation) {
    PlaySound(source, sound, {.pitchDeviation = pitchDeviation, .clip = 0});
}

void Sound::DedicatedSourcePlay(Ref<AudioSource> source, const Asset<SoundData>& sound) {
    if (!HasClips(sound)) return;
    Configure(*source, sound->sourceData, sound->sourceData.volume, 0);
    // Set as the source's clip rather than fired as a one-shot, so it replaces the clip the source
    // had.
    source->SetClip(sound->GetNewRandomClip());
    source->Play();
}

Ref<SceneEntity> Sound::Hearer() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
}

std::optional<float> Sound::PlayerDistance(const Vector3& point) {
    const Ref<SceneEntity> player = Hearer();
    if (!player) return std::nullopt;
    return Distance(player->GetTransform()->Position(), point);
}

float Sound::DistanceVolume(const AudioSourceData& data, float distance) {
    // The ends are given in reverse, so nearer means louder. With volume 0.8 and range 15, a
    // distance of 8.5 lies halfway between 15 and 2 and gives 0.4.
    return data.volume * Math::InverseLerp(data.maxDistance, FULL_VOLUME_DISTANCE, distance);
}

bool Sound::Muted() {
    // Without a save manager or settings, sound counts as not muted.
    return SaveManager::I && SaveManager::I->Settings() && SaveManager::I->Settings()->SoundMuted();
}

void Sound::LimitedRetrigger(float& lastTimePlayed, float threshold, const Action<>& action) {
    if (Time::Now() <= lastTimePlayed + threshold) return;
    // The time is noted only after the action has run, and a refused call leaves it alone, so
    // frequent calls do not push the next play back.
    action();
    lastTimePlayed = Time::Now();
}

float Sound::GetDecibels(float value) {
    // Expects an amplitude ratio above 0: 1 gives 0 and 0.5 gives -6.02.
    return static_cast<float>(Math::Round(20 * std::log10(static_cast<double>(value)), 2));
}

float Sound::GetDecibelsFullScale(const AudioClip& clip) {
    if (clip.Streamed()) return 0;
    const Samples samples = clip.GetSamples();
    double sumOfSquares = 0;
    for (float value : samples.values) sumOfSquares += value * value;
    // The root mean square of the samples is set against 0.1: a result of 0.1 gives 0 decibels,
    // and 0.5 gives 13.98.
    return GetDecibels(static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(samples.values.size())) / 0.1));
}
