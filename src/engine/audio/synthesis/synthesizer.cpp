/*
 * Turns a recipe into finished stereo samples. Synthesize sizes a silent mix for everything that
 * rings, adds the layers, then applies reverb, closing fade, loop wrap and level, in that order.
 * Each step works in place on the same mix.
 */
#include "engine/audio/synthesis/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/synthesis/note_renderer.h"
#include "engine/audio/synthesis/reverb.h"

namespace {

constexpr float CLOSING_FADE = 0.005f;

void MixLayer(Samples& mix, const SoundLayer& layer) {
    // The squares of both gains add up to 1, so loudness holds across the pan: the centre gives
    // about 0.707 on each side. A pan outside -1..1 would take the root of a negative number.
    const float left = std::sqrt((1 - layer.pan) / 2);
    const float right = std::sqrt((1 + layer.pan) / 2);
    // Music repeats a few notes many times, so each pitch and duration is rendered once.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : layer.notes) {
        const float duration = layer.Duration(note);
        std::vector<float>& mono = rendered[{note.hertz, duration}];
        // Gain is not part of the key because notes are rendered at full gain and scaled below.
        if (mono.empty()) mono = RenderNote(layer.timbre, note.hertz, duration, static_cast<std::uint32_t>(note.hertz));

        // Clamping the start keeps the subtraction on the next line from wrapping below zero; a
        // note past the end adds nothing.
        const std::size_t start = std::min(Samples::FramesIn(note.start), mix.Frames());
        const std::size_t frames = std::min(mono.size(), mix.Frames() - start);
        for (std::size_t i = 0; i < frames; ++i) {
            mix.values[(start + i) * Samples::CHANNELS] += mono[i] * note.gain * left;
            mix.values[(start + i) * Samples::CHANNELS + 1] += mono[i] * note.gain * right;
        }
    }
}

/// Cuts the mix to the loop's length and lays what rang on over its start, so that the seam cannot be heard.
void WrapRound(Samples& mix, float loopLength) {
    const std::size_t size = Samples::FramesIn(loopLength) * Samples::CHANNELS;
    // With a 4 s loop and a 5 s mix, the last second lands on the first. The modulo also folds
    // tails longer than the loop, and a mix shorter than the loop is padded with silence by the
    // resize.
    for (std::size_t i = size; i < mix.values.size(); ++i) mix.values[i % size] += mix.values[i];
    mix.values.resize(size);
}

void FadeEnd(Samples& mix) {
    const std::size_t size = std::min(Samples::FramesIn(CLOSING_FADE) * Samples::CHANNELS, mix.values.size());
    for (std::size_t i = 0; i < size; ++i) {
        // Counts back from the end, so the very last value is multiplied by 0.
        mix.values[mix.values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(size);
    }
}

void Normalize(Samples& mix, float decibels) {
    float peak = 0;
    for (float value : mix.values) peak = std::max(peak, std::abs(value));
    // Silence has no peak to divide by.
    if (peak == 0) return;
    // A level of -9 dB puts the peak at 10^(-9/20), about 0.355.
    const float gain = std::pow(10.0f, decibels / 20) / peak;
    for (float& value : mix.values) value *= gain;
}

}  // namespace

Samples Synthesize(const SoundRecipe& recipe) {
    SoundRecipe unlooped = recipe;
    // With a loop length set, Length would return just that and leave no space for what rings past
    // it.
    unlooped.loopLength = 0;

    Samples mix{std::vector<float>(Samples::FramesIn(unlooped.Length()) * Samples::CHANNELS)};
    for (const SoundLayer& layer : recipe.layers) MixLayer(mix, layer);
    AddReverb(mix, recipe.reverb);
    FadeEnd(mix);
    if (recipe.loopLength > 0) WrapRound(mix, recipe.loopLength);
    // Must come last, since wrapping adds samples together and can raise the peak.
    Normalize(mix, recipe.level);
    return mix;
}
