/*
 * Adds a synthetic room to interleaved samples. AddReverb runs one Room per channel over that
 * channel's frames in order; a Room sums its feedback echoes and passes the sum through its
 * diffusers. Both are built on DelayLine, whose state carries over from sample to sample, so a
 * Room serves one channel and one pass.
 */
#include "engine/audio/synthesis/reverb.h"

#include <array>
#include <cmath>

#include "engine/audio/samples.h"

namespace {

// Delays in frames, without common factors so that their echoes do not line up.
constexpr std::array ECHO_DELAYS{1051, 1187, 1301, 1427, 1549, 1663};
constexpr std::array DIFFUSER_DELAYS{541, 331, 211};
// Extra frames on every delay of the second channel, so that the two ears hear different echoes.
constexpr int STEREO_SPREAD = 37;

// A ring buffer: Oldest gives the value pushed as many pushes ago as the line has frames. Read it
// before Push, which overwrites that slot.
class DelayLine {
public:
    explicit DelayLine(int frames) : _values(static_cast<std::size_t>(frames)) {}

    float Oldest() const { return _values[_next]; }

    void Push(float value) {
        // Arithmetic on the denormal numbers of a dying tail is very slow.
        _values[_next] = std::abs(value) < 1e-12f ? 0 : value;
        if (++_next == _values.size()) _next = 0;
    }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

/// One ear's room: parallel echoes that lose their treble, smeared by a chain of all-pass filters.
class Room {
public:
    Room(float tailSeconds, int extraDelay) {
        for (int delay : ECHO_DELAYS) {
            const float passes = tailSeconds * Samples::RATE / static_cast<float>(delay + extraDelay);
            // The feedback makes an echo fall to 0.001, which is -60 dB, by the end of the tail.
            // If 10 passes fit into the tail, each keeps 0.001^(1/10), about 0.5; longer delays
            // make fewer passes and so lose more on each.
            _echoes.push_back({DelayLine(delay + extraDelay), std::pow(0.001f, 1 / passes)});
        }
        for (int delay : DIFFUSER_DELAYS) _diffusers.emplace_back(delay + extraDelay);
    }

    float Process(float input) {
        float sum = 0;
        for (Echo& echo : _echoes) {
            const float delayed = echo.line.Oldest();
            // Averaging two neighbouring values is a gentle low-pass, so treble fades faster with
            // each pass.
            echo.line.Push(input + (delayed + echo.previous) * 0.5f * echo.feedback);
            echo.previous = delayed;
            sum += delayed;
        }
        for (DelayLine& line : _diffusers) {
            const float delayed = line.Oldest();
            // The same 0.5 is fed back here and subtracted below; the two must stay equal for the
            // filter to pass all frequencies at equal strength.
            const float fed = sum + delayed * 0.5f;
            line.Push(fed);
            sum = delayed - fed * 0.5f;
        }
        return sum / ECHO_DELAYS.size();
    }

private:
    struct Echo {
        DelayLine line;
        float feedback;
        float previous = 0;
    };

    std::vector<Echo> _echoes;
    std::vector<DelayLine> _diffusers;
};

}  // namespace

float ReverbTail(float strength) {
    return strength > 0 ? 0.3f + 2.5f * strength : 0;
}

void AddReverb(Samples& samples, float strength) {
    if (strength <= 0) return;
    for (int channel = 0; channel < Samples::CHANNELS; ++channel) {
        Room room(ReverbTail(strength), channel * STEREO_SPREAD);
        // Steps through one channel of the interleaved values. The dry sound stays and the room is
        // added on top.
        for (std::size_t i = channel; i < samples.values.size(); i += Samples::CHANNELS) {
            samples.values[i] += room.Process(samples.values[i]) * strength;
        }
    }
}
