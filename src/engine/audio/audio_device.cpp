#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    ALuint filter = 0;
    std::set<ALuint> sources;
    std::set<ALuint> buffers;
};

namespace {

constexpr int MAX_CHANNELS = 128;
/// Long enough for the mixer to have ramped a cut channel down to silence.
constexpr float CUT_SECONDS = 0.1f;

std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    auto handles = std::make_unique<AudioDevice::Handles>();
    handles->device.reset(device);
    attributes.insert(attributes.end(), {ALC_STEREO_SOURCES, MAX_CHANNELS, 0});
    handles->context.reset(alcCreateContext(device, attributes.data()));
    if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
    return std::make_unique<AudioDevice>(std::move(handles));
}

/// The device's filter is a two-pole shelf that is set by its gain at 5 kHz. Giving it the gain that a two-pole
/// low-pass has there puts its corner at the wanted cut-off.
float ShelfGain(float cutoff) {
    constexpr float REFERENCE_HERTZ = 5000;
    return 1 / std::sqrt(1 + std::pow(REFERENCE_HERTZ / std::max(cutoff, 10.0f), 4.0f));
}

bool IsPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool IsPlayedBy(ALuint buffer, const std::set<ALuint>& sources) {
    return std::ranges::any_of(sources, [&](ALuint source) {
        ALint attached = 0;
        alGetSourcei(source, AL_BUFFER, &attached);
        return static_cast<ALuint>(attached) == buffer;
    });
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Samples::RATE});
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
    alGenFilters(1, &_handles->filter);
    alFilteri(_handles->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioDevice::~AudioDevice() {
    for (ALuint source : _handles->sources) alDeleteSources(1, &source);
    for (ALuint buffer : _handles->buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &_handles->filter);
    alcMakeContextCurrent(nullptr);
}

bool AudioDevice::Connected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_handles->device.get(), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

Samples AudioDevice::Render(float seconds) {
    Samples output{std::vector<float>(Samples::FramesIn(seconds) * Samples::CHANNELS)};
    alcRenderSamplesSOFT(_handles->device.get(), output.values.data(), static_cast<ALCsizei>(output.Frames()));
    return output;
}

AudioDevice::BufferId AudioDevice::Upload(const Samples& samples) {
    std::vector<std::int16_t> packed(samples.values.size());
    std::ranges::transform(samples.values, packed.begin(), [](float value) {
        return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, packed.data(), static_cast<ALsizei>(std::span(packed).size_bytes()),
                 Samples::RATE);
    _handles->buffers.insert(buffer);
    return buffer;
}

void AudioDevice::Discard(BufferId buffer) {
    _discarded.push_back(buffer);
}

AudioDevice::ChannelId AudioDevice::OpenChannel(BufferId buffer, float position, const ChannelSettings& settings) {
    if (_handles->sources.size() >= MAX_CHANNELS) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    _handles->sources.insert(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, position);
    Apply(source, settings);
    return source;
}

void AudioDevice::Start(std::span<const ChannelId> channels) {
    if (!channels.empty()) alSourcePlayv(static_cast<ALsizei>(channels.size()), channels.data());
}

void AudioDevice::Apply(ChannelId channel, const ChannelSettings& settings) {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop);
    alFilterf(_handles->filter, AL_LOWPASS_GAINHF, ShelfGain(settings.lowPass));
    alSourcei(channel, AL_DIRECT_FILTER, static_cast<ALint>(_handles->filter));
}

void AudioDevice::LetFinish(ChannelId channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _retired.push_back({channel, std::numeric_limits<float>::infinity()});
}

void AudioDevice::Cut(ChannelId channel) {
    alSourcef(channel, AL_GAIN, 0);
    _retired.push_back({channel, CUT_SECONDS});
}

void AudioDevice::Collect(float deltaTime) {
    for (RetiredChannel& retired : _retired) retired.secondsLeft -= deltaTime;
    std::erase_if(_retired, [&](const RetiredChannel& retired) {
        if (retired.secondsLeft > 0 && IsPlaying(retired.channel)) return false;
        alDeleteSources(1, &retired.channel);
        _handles->sources.erase(retired.channel);
        return true;
    });
    std::erase_if(_discarded, [&](BufferId buffer) {
        if (IsPlayedBy(buffer, _handles->sources)) return false;
        alDeleteBuffers(1, &buffer);
        _handles->buffers.erase(buffer);
        return true;
    });
}
