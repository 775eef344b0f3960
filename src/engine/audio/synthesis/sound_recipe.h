#pragma once

#include <vector>

/// How one note sounds: an oscillator, its pitch movement, a filter and an envelope.
struct Timbre {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Filter { None, LowPass, BandPass, HighPass };

    /// One more sine on top of the oscillator.
    struct Overtone {
        float ratio = 2;
        float gain = 0;
        float decayRate = 1;  ///< How many times as fast as the note it dies away.
    };

    /// A slow sine that moves pitch or loudness.
    struct Wobble {
        float hertz = 0;
        float depth = 0;
    };

    Wave wave = Wave::Sine;
    std::vector<Overtone> overtones;
    float attack = 0.003f;  ///< Seconds to full loudness.
    float decay = 0;        ///< Seconds in which a struck note falls by 60 dB; 0 holds the note for its length.
    float release = 0.03f;  ///< Seconds of fade after a held note's length.
    float glide = 0;        ///< Semitones that the pitch moves during the note.
    float detune = 0;       ///< Semitones between two copies of the oscillator; 0 for one.
    Wobble vibrato;         ///< Depth in semitones.
    Wobble tremolo;         ///< Depth 0..1.
    Filter filter = Filter::None;
    float cutoffStart = 1000;  ///< Hertz.
    float cutoffEnd = 1000;
    float resonance = 0.7f;
};

struct Note {
    float start = 0;  ///< Seconds.
    float length = 0;
    float hertz = 440;
    float gain = 1;
};

/// The notes that one timbre plays.
struct SoundLayer {
    Timbre timbre;
    std::vector<Note> notes;
    float pan = 0;  ///< -1 left to 1 right.

    /// Seconds for which a note of this layer can be heard.
    float Duration(const Note& note) const;
};

/// Everything needed to synthesise one clip.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float level = -9;      ///< The clip's peak, in dB below full scale.
    float reverb = 0;      ///< Strength of the room, 0..1.
    float loopLength = 0;  ///< Seconds; what rings on past it wraps round to the start. 0 for a clip that ends.

    /// The clip's length in seconds, known without synthesising it.
    float Length() const;
    /// The same sound with every pitch and filter moved by that many semitones.
    SoundRecipe Transposed(float semitones) const;
};

/// The frequency ratio of an interval.
float SemitoneRatio(float semitones);
