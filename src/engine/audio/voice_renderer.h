#pragma once

#include <span>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"
#include "engine/core/task.h"

/// Makes voices heard: it keeps their clips on a device and gives each playing voice a channel.
class VoiceRenderer {
public:
    explicit VoiceRenderer(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

    bool Connected() const { return _device->Connected(); }
    /// Brings the device in line with the voices. A voice must be passed once more after it is over.
    void Update(std::span<const Shared<Voice>> voices, std::span<const Asset<AudioClip>> preloaded,
                float listenerVolume, float deltaTime);

private:
    struct ClipData {
        AudioDevice::BufferId buffer = 0;  ///< 0 while the clip is being synthesised.
        Task synthesis;
        std::shared_ptr<Samples> samples;
        bool wanted = false;
    };

    struct Channel {
        AudioDevice::ChannelId id;
        AudioDevice::ChannelSettings settings;
    };

    /// True once the clip is on the device.
    bool Prepare(const Asset<AudioClip>& clip);
    void DropUnwantedStreams();
    void UpdateChannel(const Voice& voice, float listenerVolume);
    void StartChannels(std::span<const Shared<Voice>> voices, float listenerVolume, bool streamsReady);

    std::unique_ptr<AudioDevice> _device;
    std::unordered_map<Asset<AudioClip>, ClipData> _clips;
    std::unordered_map<const Voice*, Channel> _channels;
};
