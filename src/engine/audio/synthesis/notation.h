#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synthesis/sound_recipe.h"

/// A chord as semitones above C; the root lies within the first octave.
using Chord = std::vector<int>;

/// Reads chord names such as "C Am F#m7 Gsus". Throws `std::invalid_argument` on a name it does not know.
std::vector<Chord> ParseChords(std::string_view text);

/// A line of notes and where it stands in time. `docs/engine/audio.md` describes the notation.
struct Phrase {
    std::string_view text;
    float start = 0;    ///< Seconds.
    float step = 0.1f;  ///< Seconds per word.
    float until = 0;    ///< The line repeats up to this time; 0 plays it once.

    std::vector<Chord> chords;  ///< One per bar, repeating; what the chord tones 1 to 9 refer to.
    float barLength = 1;        ///< Seconds.
    int octave = 4;             ///< Of the chord's root.

    /// Throws `std::invalid_argument` on a word that is not a note.
    std::vector<Note> Notes() const;
};
