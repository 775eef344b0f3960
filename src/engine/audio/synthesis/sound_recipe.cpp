/*
 * Works out how long notes and recipes last and shifts their pitch, from the recipe's numbers
 * alone.
 */
#include "engine/audio/synthesis/sound_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesis/reverb.h"

float SoundLayer::Duration(const Note& note) const {
    // A struck note ignores its length: attack 0.1 and decay 0.5 give 0.6 s.
    return timbre.decay > 0 ? timbre.attack + timbre.decay : note.length + timbre.release;
}

float SoundRecipe::Length() const {
    if (loopLength > 0) return loopLength;
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // The note that ends last need not be the one that starts last, so all are compared.
        for (const Note& note : layer.notes) end = std::max(end, note.start + layer.Duration(note));
    }
    return end + ReverbTail(reverb);
}

SoundRecipe SoundRecipe::Transposed(float semitones) const {
    const float ratio = SemitoneRatio(semitones);
    SoundRecipe result = *this;
    for (SoundLayer& layer : result.layers) {
        layer.timbre.cutoffStart *= ratio;
        layer.timbre.cutoffEnd *= ratio;
        for (Note& note : layer.notes) note.hertz *= ratio;
    }
    return result;
}

// 12 semitones give 2, -12 give 0.5.
float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12);
}
