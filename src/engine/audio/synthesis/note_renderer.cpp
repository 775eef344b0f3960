#include "engine/audio/synthesis/note_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/samples.h"

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float FRAME_TIME = 1.0f / Samples::RATE;
constexpr float HIGHEST_HERTZ = 0.42f * Samples::RATE;
constexpr float DECAY_EXPONENT = -6.9f;  // e to this power is -60 dB.
constexpr float SHORTEST_FADE = 0.004f;
/// Pitch and cut-off are worked out anew only every so many frames.
constexpr std::size_t CONTROL_FRAMES = 16;

float Swing(const Timbre::Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(TURN * wobble.hertz * time);
}

float SmoothRamp(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

class Oscillator {
public:
    Oscillator(Timbre::Wave wave, std::uint32_t seed) : _wave(wave), _noise(seed + 1) {}

    float Next(float hertz) {
        if (hertz > HIGHEST_HERTZ) return 0;
        const float step = hertz * FRAME_TIME;
        _phase += step;
        if (_phase >= 1) _phase -= 1;
        switch (_wave) {
            case Timbre::Wave::Sine: return std::sin(TURN * _phase);
            case Timbre::Wave::Triangle: return 4 * std::abs(_phase - 0.5f) - 1;
            case Timbre::Wave::Saw: return Saw(_phase, step);
            case Timbre::Wave::Square: return Saw(_phase, step) - Saw(_phase + (_phase < 0.5f ? 0.5f : -0.5f), step);
            case Timbre::Wave::Noise: return static_cast<float>(_noise() % 65536) / 32768 - 1;
        }
        return 0;
    }

private:
    /// A ramp whose jump is rounded over two frames, against aliasing.
    static float Saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        const float sinceJump = std::max(1 - phase / step, 0.0f);
        const float untilJump = std::max(1 - (1 - phase) / step, 0.0f);
        return ramp + sinceJump * sinceJump - untilJump * untilJump;
    }

    Timbre::Wave _wave;
    std::minstd_rand _noise;
    float _phase = 0;
};

/// Adds an oscillator that follows the timbre's glide and vibrato and falls by 60 dB in `decay` seconds (0: never).
void AddOscillator(std::vector<float>& note, Oscillator oscillator, const Timbre& timbre, float hertz, float gain,
                   float decay) {
    const float fall = decay > 0 ? std::exp(DECAY_EXPONENT * FRAME_TIME / decay) : 1;
    float current = hertz;
    for (std::size_t i = 0; i < note.size() && gain > 1e-5f; ++i) {
        const float time = static_cast<float>(i) * FRAME_TIME;
        if (i % CONTROL_FRAMES == 0) {
            // Most of a glide happens early, while a struck note is still loud.
            const float remaining = 1 - static_cast<float>(i) / static_cast<float>(note.size());
            const float glide = timbre.glide * (1 - remaining * remaining);
            current = hertz * SemitoneRatio(glide + Swing(timbre.vibrato, time));
        }
        note[i] += oscillator.Next(current) * gain;
        if (time > timbre.attack) gain *= fall;
    }
}

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
void ApplyFilter(std::vector<float>& note, const Timbre& timbre) {
    if (timbre.filter == Timbre::Filter::None) return;
    const float damping = 1 / timbre.resonance;
    float tuning = 0;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (i % CONTROL_FRAMES == 0) {
            const float progress = static_cast<float>(i) / static_cast<float>(note.size());
            const float cutoff = timbre.cutoffStart * std::pow(timbre.cutoffEnd / timbre.cutoffStart, progress);
            tuning = std::tan(TURN / 2 * std::min(cutoff, HIGHEST_HERTZ) * FRAME_TIME);
        }
        const float band = (bandState + tuning * (note[i] - lowState)) / (1 + tuning * (tuning + damping));
        const float low = lowState + tuning * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        switch (timbre.filter) {
            case Timbre::Filter::BandPass: note[i] = band * std::sqrt(damping); break;
            case Timbre::Filter::HighPass: note[i] -= damping * band + low; break;
            default: note[i] = low; break;
        }
    }
}

void ApplyEnvelope(std::vector<float>& note, const Timbre& timbre, float duration) {
    const float attack = std::max(timbre.attack, FRAME_TIME);
    const float release = timbre.decay > 0 ? SHORTEST_FADE : std::max(timbre.release, SHORTEST_FADE);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float time = static_cast<float>(i) * FRAME_TIME;
        const float tremolo = 1 - (timbre.tremolo.depth - Swing(timbre.tremolo, time)) / 2;
        note[i] *= SmoothRamp(time / attack) * SmoothRamp((duration - time) / release) * tremolo;
    }
}

}  // namespace

std::vector<float> RenderNote(const Timbre& timbre, float hertz, float duration, std::uint32_t seed) {
    std::vector<float> note(Samples::FramesIn(duration));
    const Oscillator oscillator(timbre.wave, seed);
    if (timbre.detune == 0) {
        AddOscillator(note, oscillator, timbre, hertz, 1, timbre.decay);
    } else {
        // Unequal, so that the two never cancel each other completely.
        AddOscillator(note, oscillator, timbre, hertz * SemitoneRatio(timbre.detune / 2), 0.65f, timbre.decay);
        AddOscillator(note, oscillator, timbre, hertz * SemitoneRatio(-timbre.detune / 2), 0.35f, timbre.decay);
    }
    for (const Timbre::Overtone& overtone : timbre.overtones) {
        AddOscillator(note, {Timbre::Wave::Sine, seed}, timbre, hertz * overtone.ratio, overtone.gain,
                      timbre.decay / overtone.decayRate);
    }
    ApplyFilter(note, timbre);
    ApplyEnvelope(note, timbre, duration);
    return note;
}
