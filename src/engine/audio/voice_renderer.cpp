/*
 * Keeps an audio device in step with the voices, once per Update. Clips are prepared first, then
 * existing channels are adjusted or closed, then new ones are opened and started together, and
 * finally streamed clips that nobody asked for are discarded. _clips holds the buffers and
 * _channels links each sounding voice to its channel; StartChannels relies on Prepare having made
 * the clip's entry in the same Update.
 */
#include "engine/audio/voice_renderer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace {

AudioDevice::ChannelSettings SettingsOf(const Voice& voice, float listenerVolume) {
    AudioDevice::ChannelSettings settings{
        .gain = voice.volume * listenerVolume, .pitch = voice.pitch, .loop = voice.loop};
    if (voice.output) {
        settings.gain *= voice.output->Gain();
        settings.lowPass = voice.output->LowPassCutoff();
    }
    return settings;
}

}  // namespace

void VoiceRenderer::Update(std::span<const Shared<Voice>> voices, std::span<const Asset<AudioClip>> preloaded,
                           float listenerVolume, float deltaTime) {
    _device->Collect(deltaTime);
    for (const Asset<AudioClip>& clip : preloaded) Prepare(clip);

    bool streamsReady = true;
    for (const Shared<Voice>& voice : voices) {
        // Paused voices count too: one clip that is not ready holds back every streamed voice that
        // has yet to start.
        if (!voice->Over() && !Prepare(voice->clip)) streamsReady = false;
        UpdateChannel(*voice, listenerVolume);
    }
    StartChannels(voices, listenerVolume, streamsReady);
    DropUnwantedStreams();
}

bool VoiceRenderer::Prepare(const Asset<AudioClip>& clip) {
    // Creates the entry on first use. A streamed clip then takes several calls: one starts the
    // task, later ones find it running, and the first after it is done uploads the samples.
    ClipData& data = _clips[clip];
    data.wanted = true;
    if (data.buffer != 0) return true;

    if (!clip->Streamed()) {
        data.buffer = _device->Upload(clip->GetSamples());
    } else if (!data.synthesis) {
        data.samples = std::make_shared<Samples>();
        // The task shares ownership of the samples, so they stay valid for it even if the entry is
        // erased.
        data.synthesis =
            Task::Run([clip, samples = data.samples](CancellationToken) { *samples = clip->GetSamples(); });
    } else if (data.synthesis.Done()) {
        data.buffer = _device->Upload(*data.samples);
        data.samples.reset();
    }
    return data.buffer != 0;
}

void VoiceRenderer::DropUnwantedStreams() {
    for (auto entry = _clips.begin(); entry != _clips.end();) {
        auto& [clip, data] = *entry;
        // The exchange comes first so that the flag is cleared for every clip, and Prepare must
        // set it again in the next Update. Clips that are not streamed stay, wanted or not.
        if (std::exchange(data.wanted, false) || !clip->Streamed()) {
            ++entry;
            continue;
        }
        if (data.buffer != 0) _device->Discard(data.buffer);
        entry = _clips.erase(entry);
    }
}

void VoiceRenderer::UpdateChannel(const Voice& voice, float listenerVolume) {
    const auto found = _channels.find(&voice);
    if (found == _channels.end()) return;
    Channel& channel = found->second;

    if (voice.state == Voice::State::Playing) {
        const AudioDevice::ChannelSettings settings = SettingsOf(voice, listenerVolume);
        // The device is called only when a setting has changed.
        if (std::exchange(channel.settings, settings) != settings) _device->Apply(channel.id, settings);
        return;
    }
    // The device runs a little behind the frame clock, so a finished voice still has its last moment to play.
    if (voice.state == Voice::State::Finished) {
        _device->LetFinish(channel.id);
    } else {
        // Pausing cuts the channel as well. On resuming, StartChannels opens a new one at the
        // voice's position.
        _device->Cut(channel.id);
    }
    // The key is a bare pointer. Left behind, it could match a later voice at the same address,
    // which would then never be given a channel.
    _channels.erase(found);
}

/// Streamed voices wait for each other, so that the layers of a piece start on the same sample.
void VoiceRenderer::StartChannels(std::span<const Shared<Voice>> voices, float listenerVolume, bool streamsReady) {
    std::vector<AudioDevice::ChannelId> opened;
    for (const Shared<Voice>& voice : voices) {
        if (voice->state != Voice::State::Playing || _channels.contains(voice.Get())) continue;
        if (voice->clip->Streamed() && !streamsReady) continue;

        const AudioDevice::ChannelSettings settings = SettingsOf(*voice, listenerVolume);
        const AudioDevice::ChannelId id =
            _device->OpenChannel(_clips.at(voice->clip).buffer, static_cast<float>(voice->position), settings);
        // An id of 0 means no channel was opened. The remaining voices are tried again in the next
        // Update, while those already opened still start.
        if (id == 0) break;
        _channels.emplace(voice.Get(), Channel{id, settings});
        opened.push_back(id);
    }
    _device->Start(opened);
}
