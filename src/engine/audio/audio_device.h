#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/samples.h"

/// An open sound output. It resamples, filters and mixes the channels that play on it. One exists at a time.
class AudioDevice {
public:
    using BufferId = unsigned;
    using ChannelId = unsigned;

    /// What can change while a channel plays.
    struct ChannelSettings {
        float gain = 1;
        float pitch = 1;
        float lowPass = Samples::RATE;  ///< Cut-off in hertz.
        bool loop = false;

        bool operator==(const ChannelSettings&) const = default;
    };

    /// The system's default output; null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// An output that plays only into `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    /// False once the output was unplugged.
    bool Connected() const;
    /// Mixes the next stretch of a loopback device.
    Samples Render(float seconds);

    BufferId Upload(const Samples& samples);
    /// The buffer goes as soon as no channel plays it.
    void Discard(BufferId buffer);

    /// A channel that stands `position` seconds into the buffer, ready for `Start`; 0 when the device has no more.
    ChannelId OpenChannel(BufferId buffer, float position, const ChannelSettings& settings);
    /// Starts the channels on the same sample.
    void Start(std::span<const ChannelId> channels);
    void Apply(ChannelId channel, const ChannelSettings& settings);
    /// Gives up a channel, which plays to its end.
    void LetFinish(ChannelId channel);
    /// Gives up a channel and fades it out at once, without a click.
    void Cut(ChannelId channel);

    /// Frees the channels and buffers that have fallen silent.
    void Collect(float deltaTime);

private:
    struct RetiredChannel {
        ChannelId channel;
        float secondsLeft;
    };

    std::unique_ptr<Handles> _handles;
    std::vector<RetiredChannel> _retired;
    std::vector<BufferId> _discarded;
};
