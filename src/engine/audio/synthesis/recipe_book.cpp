/*
 * Loads the sound files once and builds a fresh SoundRecipe from them on request. The first call
 * to Names or Find makes TheBook parse the files under the folder into raw nodes, split into
 * instruments and recipes. Find passes a recipe's node to ReadRecipe, which reads the common keys
 * and then has ReadLayer build each layer from its instrument, its own keys and its notes. Times
 * are written in beats or bars and turned into seconds on the way. Logic errors in a layer are
 * caught there, so they cost that layer and not the recipe.
 */
#include "engine/audio/synthesis/recipe_book.h"

#include <map>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/audio/synthesis/notation.h"
#include "engine/data/fields.h"

namespace {

constexpr std::string_view FOLDER = "sounds/";
constexpr std::string_view INSTRUMENTS_FILE = "sounds/instruments.yaml";

// The order must match Timbre::Wave, since ToTimbre casts one enum to the other by value.
ENUM(WaveName, sine, triangle, saw, square, noise);

/// A layer as it is written: its instrument's keys with its own laid over them.
struct LayerData {
    void Describe(Fields& fields) {
        fields("wave", wave);
        fields("overtones", overtones);
        fields("attack", timbre.attack);
        fields("decay", timbre.decay);
        fields("release", timbre.release);
        fields("glide", timbre.glide);
        fields("detune", timbre.detune);
        fields("vibrato", vibrato);
        fields("tremolo", tremolo);
        fields("lowpass", lowpass);
        fields("highpass", highpass);
        fields("bandpass", bandpass);
        fields("resonance", timbre.resonance);
        fields("step", step);
        fields("at", at);
        fields("bars", bars);
        fields("octave", octave);
        fields("gain", gain);
        fields("pan", pan);
    }

    // Keys that need no conversion are read straight into this; ToTimbre starts from a copy and
    // fills in the rest.
    Timbre timbre;
    WaveName wave = WaveName::sine;
    // Each inner list is a ratio, a gain and, if wanted, a decay rate.
    std::vector<std::vector<float>> overtones;
    Vector2 vibrato;
    Vector2 tremolo;
    // For all three filters, x is the cutoff at the start and y the one at the end.
    std::optional<Vector2> lowpass;
    std::optional<Vector2> highpass;
    std::optional<Vector2> bandpass;
    float step = 0.1f;
    float at = 0;
    // First and last bar edge, counted from 0. Left out, the layer spans the whole recipe.
    std::optional<Vector2> bars;
    int octave = 4;
    float gain = 1;
    float pan = 0;
};

struct RecipeData {
    void Describe(Fields& fields) {
        fields("layers", layers);
        fields("level", level);
        fields("reverb", reverb);
        fields("loop", loop);
        fields("tempo", tempo);
        fields("meter", meter);
        fields("bars", bars);
        fields("chords", chords);
    }

    /// Seconds in one unit of `step` and `at`.
    float TimeUnit() const { return tempo > 0 ? 60 / tempo : 1; }
    // With a tempo of 120 and a meter of 4, a unit is 0.5 s and a bar 2 s. Without a tempo the
    // unit is one second, so the same bar lasts 4 s.
    float BarLength() const { return meter * TimeUnit(); }

    // Kept as a raw node so that ReadRecipe can read the layers one at a time and report a fault
    // at the layer it belongs to.
    DataNode layers;
    float level = SoundRecipe{}.level;
    float reverb = 0;
    // Either a number of seconds or a yes/no value, so its type is only settled in ReadRecipe.
    DataNode loop;
    float tempo = 0;
    float meter = 4;
    float bars = 0;
    std::string chords;
};

struct Book {
    Book() {
        for (const std::string& file : Content::ListFiles(FOLDER)) {
            auto& section = file == INSTRUMENTS_FILE ? instruments : recipes;
            for (const DataNode& document : Content::ParseFile(file)) {
                for (const auto& [name, node] : document.Entries()) {
                    // emplace keeps the entry that came first, so a repeated name is reported and
                    // its later definition ignored, even when the two are in different files.
                    if (!section.emplace(name, node).second) Content::ReportError(node.location, "second " + name);
                }
            }
        }
    }

    // std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, DataNode, std::less<>> instruments;
    std::map<std::string, DataNode, std::less<>> recipes;
};

const Book& TheBook() {
    // Built on the first call and kept until the program ends, so references to its nodes stay
    // valid, but files changed after that call are not read again.
    static const Book book;
    return book;
}

void SetFilter(Timbre& timbre, Timbre::Filter filter, const std::optional<Vector2>& cutoffs) {
    if (!cutoffs) return;
    timbre.filter = filter;
    timbre.cutoffStart = cutoffs->x;
    timbre.cutoffEnd = cutoffs->y;
}

Timbre ToTimbre(const LayerData& data) {
    Timbre timbre = data.timbre;
    timbre.wave = static_cast<Timbre::Wave>(data.wave);
    // An overtone of [2, 0.5] gets a decay rate of 1. With fewer than two numbers at() throws
    // out_of_range, a logic_error, which ReadRecipe reports.
    for (const std::vector<float>& overtone : data.overtones) {
        timbre.overtones.push_back({overtone.at(0), overtone.at(1), overtone.size() > 2 ? overtone[2] : 1});
    }
    timbre.vibrato = {data.vibrato.x, data.vibrato.y};
    timbre.tremolo = {data.tremolo.x, data.tremolo.y};
    // A timbre has one filter, so if several are given the last call wins: band-pass over
    // high-pass over low-pass.
    SetFilter(timbre, Timbre::Filter::LowPass, data.lowpass);
    SetFilter(timbre, Timbre::Filter::HighPass, data.highpass);
    SetFilter(timbre, Timbre::Filter::BandPass, data.bandpass);
    return timbre;
}

LayerData ReadLayerData(const DataNode& node, const std::string& instrumentName) {
    const auto instrument = TheBook().instruments.find(instrumentName);
    if (instrument == TheBook().instruments.end()) throw std::invalid_argument("no instrument " + instrumentName);

    DataNode own = node;
    // This key holds the notes and is no setting, so it must not reach the merged keys.
    own.Take(instrumentName);
    DataNode merged = instrument->second;
    // A layer's filter replaces the instrument's, whatever its kind. If the instrument's bandpass
    // stayed beside a layer's lowpass, ToTimbre would let the bandpass win.
    if (own.Has("lowpass") || own.Has("highpass") || own.Has("bandpass")) {
        for (std::string_view filter : {"lowpass", "highpass", "bandpass"}) merged.Take(filter);
    }
    merged.Merge(own);
    return ReadContent<LayerData>(merged);
}

/// The first key of a layer names its instrument and holds its notes.
SoundLayer ReadLayer(const DataNode& node, const RecipeData& recipe) {
    const auto& [instrumentName, notes] = node.Entries().at(0);
    const LayerData data = ReadLayerData(node, instrumentName);
    const Vector2 bars = data.bars.value_or(Vector2{0, recipe.bars});
    // At 2 s a bar and 0.5 s a unit, bars of {2, 4} with `at` 1 start at 2 * 2 + 1 * 0.5 = 4.5 s
    // and end at 4 * 2 = 8 s. `at` shifts only the start, not the end.
    const Phrase phrase{.text = notes.Text(),
                        .start = bars.x * recipe.BarLength() + data.at * recipe.TimeUnit(),
                        .step = data.step * recipe.TimeUnit(),
                        .until = bars.y * recipe.BarLength(),
                        .chords = ParseChords(recipe.chords),
                        .barLength = recipe.BarLength(),
                        .octave = data.octave};
    SoundLayer layer{ToTimbre(data), phrase.Notes(), data.pan};
    // SoundLayer has no gain of its own, so the layer's gain is multiplied into its notes.
    for (Note& note : layer.notes) note.gain *= data.gain;
    return layer;
}

SoundRecipe ReadRecipe(const DataNode& node) {
    const auto data = ReadContent<RecipeData>(node);
    SoundRecipe recipe{.level = data.level, .reverb = data.reverb};
    // A number is the loop's length in seconds. A true value takes it from the bars: 8 bars of 2 s
    // loop after 16 s. If `bars` is left at 0 the result is 0, which means no loop.
    recipe.loopLength = data.loop.IsNumber() ? data.loop.Float() : data.loop.Bool() ? data.bars * data.BarLength() : 0;
    for (const DataNode& layer : data.layers.Items()) {
        try {
            recipe.layers.push_back(ReadLayer(layer, data));
        } catch (const std::logic_error& fault) {
            Content::ReportError(layer.location, fault.what());
        }
    }
    return recipe;
}

}  // namespace

std::vector<std::string> RecipeBook::Names() {
    std::vector<std::string> names;
    // The map keeps the names sorted. Instruments are not among them.
    for (const auto& [name, node] : TheBook().recipes) names.push_back(name);
    return names;
}

std::optional<SoundRecipe> RecipeBook::Find(std::string_view name) {
    const auto found = TheBook().recipes.find(name);
    if (found == TheBook().recipes.end()) return std::nullopt;
    // Each call reads the node anew, so the caller gets its own copy and faults are reported again
    // every time.
    return ReadRecipe(found->second);
}
