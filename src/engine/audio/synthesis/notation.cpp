#include "engine/audio/synthesis/notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>

namespace {

constexpr float TIME_TOLERANCE = 0.001f;
constexpr float SOFT_GAIN = 0.5f;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator)) {
        const std::string_view view(word.begin(), word.end());
        if (!view.empty() && view != "|") words.push_back(view);
    }
    return words;
}

[[noreturn]] void Refuse(std::string_view word, std::string_view expected) {
    throw std::invalid_argument("'" + std::string(word) + "' is not " + std::string(expected));
}

/// Takes a letter with its sharp or flat off the front and answers its semitones above C.
int TakePitchClass(std::string_view& word) {
    constexpr std::string_view SCALE = "C D EF G A B";
    const std::size_t letter = SCALE.find(word.front());
    if (letter == std::string_view::npos) Refuse(word, "a note");
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int WholeNumber(std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size()) Refuse(word, "a number");
    return number;
}

float Hertz(int octave, int semitonesAboveC) {
    constexpr int CONCERT_A = 4 * 12 + 9;
    return 440 * SemitoneRatio(static_cast<float>(octave * 12 + semitonesAboveC - CONCERT_A));
}

float ChordTone(const Phrase& phrase, int tone, float time) {
    if (phrase.chords.empty() || tone < 1) Refuse(std::to_string(tone), "a tone of a chord");
    const auto bar = static_cast<std::size_t>((time + TIME_TOLERANCE) / phrase.barLength);
    const Chord& chord = phrase.chords[bar % phrase.chords.size()];
    const int size = static_cast<int>(chord.size());
    return Hertz(phrase.octave + (tone - 1) / size, chord[(tone - 1) % size]);
}

float PitchOf(const Phrase& phrase, std::string_view word, float time) {
    if (word == "x") return Note{}.hertz;
    if (std::isdigit(static_cast<unsigned char>(word.front()))) {
        const int number = WholeNumber(word);
        return number < 10 ? ChordTone(phrase, number, time) : static_cast<float>(number);
    }
    const int pitchClass = TakePitchClass(word);
    return Hertz(WholeNumber(word), pitchClass);
}

void AddNotes(std::vector<Note>& notes, const Phrase& phrase, std::string_view word, float time) {
    float gain = 1;
    for (; word.ends_with('\''); word.remove_suffix(1)) gain *= SOFT_GAIN;
    for (std::string_view pitch : Split(word, '+')) {
        notes.push_back({time, phrase.step, PitchOf(phrase, pitch, time), gain});
    }
}

}  // namespace

std::vector<Chord> ParseChords(std::string_view text) {
    static const std::map<std::string_view, Chord> QUALITIES{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    std::vector<Chord> chords;
    for (std::string_view word : Split(text, ' ')) {
        const int root = TakePitchClass(word);
        const auto quality = QUALITIES.find(word);
        if (quality == QUALITIES.end()) Refuse(word, "a kind of chord");
        for (int& tone : chords.emplace_back(quality->second)) tone += root;
    }
    return chords;
}

std::vector<Note> Phrase::Notes() const {
    const std::vector<std::string_view> words = Split(text, ' ');
    if (words.empty() || step <= 0) Refuse(text, "a line of notes with a step");

    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    for (std::size_t index = 0;; ++index) {
        const float time = start + static_cast<float>(index) * step;
        if (until > 0 ? time > until - TIME_TOLERANCE : index == words.size()) return notes;

        const std::string_view word = words[index % words.size()];
        if (word == "-") {
            for (std::size_t held = firstSounding; held < notes.size(); ++held) notes[held].length += step;
            continue;
        }
        firstSounding = notes.size();
        if (word != ".") AddNotes(notes, *this, word, time);
    }
}
