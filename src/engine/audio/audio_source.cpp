#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/data/fields.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("output", output);
    fields("volume", volume).AtLeast(0);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnStart", playOnStart);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnFieldsChanged() {
    UpdateOwnVoice();
}

void AudioSource::OnActivated() {
    if (playOnStart) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::Play() {
    StopOwnClip();
    _ownVoice = StartVoice(clip);
    UpdateOwnVoice();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    StartVoice(oneShot);
}

Shared<Voice> AudioSource::StartVoice(const Asset<AudioClip>& played) {
    if (!played || !Enabled() || !ActiveInHierarchy()) return nullptr;
    std::erase_if(_voices, [](const Shared<Voice>& voice) { return voice->Over(); });
    return _voices.emplace_back(Audio::Start({.clip = played, .output = output, .volume = volume, .pitch = pitch}));
}

void AudioSource::Stop() {
    for (const Shared<Voice>& voice : _voices) {
        if (!voice->Over()) voice->state = Voice::State::Stopped;
    }
}

void AudioSource::StopOwnClip() {
    if (_ownVoice && !_ownVoice->Over()) _ownVoice->state = Voice::State::Stopped;
}

void AudioSource::Pause() {
    for (const Shared<Voice>& voice : _voices) {
        if (voice->state == Voice::State::Playing) voice->state = Voice::State::Paused;
    }
}

void AudioSource::UnPause() {
    for (const Shared<Voice>& voice : _voices) {
        if (voice->state == Voice::State::Paused) voice->state = Voice::State::Playing;
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](const auto& voice) { return voice->state == Voice::State::Playing; });
}

float AudioSource::PlayPosition() const {
    return _ownVoice && !_ownVoice->Over() ? static_cast<float>(_ownVoice->position) : 0;
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    if (value != clip) StopOwnClip();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Math::Clamp01(value);
    UpdateOwnVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = std::max(value, 0.0f);
    UpdateOwnVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    UpdateOwnVoice();
}

void AudioSource::SetOutput(Asset<AudioMixerGroup> value) {
    output = std::move(value);
    UpdateOwnVoice();
}

void AudioSource::UpdateOwnVoice() {
    if (!_ownVoice) return;
    _ownVoice->output = output;
    _ownVoice->volume = volume;
    _ownVoice->pitch = pitch;
    _ownVoice->loop = loop;
}
