#pragma once

#include <cstddef>
#include <vector>

/// Stereo sound in memory: left and right values in turn, each within -1..1.
struct Samples {
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::vector<float> values;

    std::size_t Frames() const { return values.size() / CHANNELS; }
    static std::size_t FramesIn(float seconds) { return static_cast<std::size_t>(seconds * RATE + 0.5); }
};
