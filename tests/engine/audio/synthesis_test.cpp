/*
 * Checks the path from written notes to samples. Phrases are parsed into timed notes, recipes are
 * synthesized and measured, and clip addresses are resolved to recipes. The shipped recipes that
 * loop are also checked where their end meets their start.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis/notation.h"
#include "engine/audio/synthesis/recipe_book.h"
#include "engine/audio/synthesis/synthesizer.h"
#include "support/test_scene.h"

namespace {

TEST(Notation, ReadsNotesHoldsRestsAndChordTones) {
    // Each token takes 0.5 s and `|` takes none. `-` holds A4 to 1 s, `.` rests to 1.5 s, `+`
    // starts two notes at once and `'` halves the gain. The last two tokens fall in the second
    // bar, where tones 1 and 4 of Am are A4 and A5.
    const Phrase phrase{.text = "A4 - . 220+A5' | 1 4", .step = 0.5f, .chords = ParseChords("C Am"), .barLength = 2};
    const std::vector<Note> expected{
        {0, 1, 440, 1}, {1.5f, 0.5f, 220, 0.5f}, {1.5f, 0.5f, 880, 0.5f}, {2, 0.5f, 440, 1}, {2.5f, 0.5f, 880, 1}};
    const std::vector<Note> notes = phrase.Notes();
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_FLOAT_EQ(notes[i].start, expected[i].start) << i;
        EXPECT_FLOAT_EQ(notes[i].length, expected[i].length) << i;
        EXPECT_FLOAT_EQ(notes[i].hertz, expected[i].hertz) << i;
        EXPECT_FLOAT_EQ(notes[i].gain, expected[i].gain) << i;
    }
}

TEST(Notation, RefusesWhatIsNoNote) {
    // "C" lacks an octave, and "3" is a chord tone in a phrase without chords.
    for (const char* text : {"H4", "C", "3", "44x", ""})
        EXPECT_THROW(Phrase{text}.Notes(), std::invalid_argument) << text;
    EXPECT_THROW(ParseChords("Cdim"), std::invalid_argument);
}

TEST(Synthesizer, ATransposedRecipeSoundsThatMuchHigher) {
    const SoundRecipe tone{.layers = {{.notes = {{.length = 0.97f, .hertz = 200}}}}};
    const Samples samples = Synthesize(tone.Transposed(12));
    int cycles = 0;
    for (std::size_t i = 2; i < samples.values.size(); i += 2)
        cycles += samples.values[i - 2] <= 0 && samples.values[i] > 0;
    EXPECT_NEAR(cycles, 400, 2);
}

TEST(AudioClip, AnAddressNamesARecipeAndAShift) {
    TestScene scene;
    EXPECT_EQ(Assets::Get<AudioClip>("sounds/chop-2")->RecipeName(), "chop");
    EXPECT_TRUE(Assets::Find<AudioClip>("sounds/chop+12"));
    EXPECT_FALSE(Assets::Find<AudioClip>("sounds/chop+x"));
    EXPECT_FALSE(Assets::Find<AudioClip>("sounds/no_such_sound"));
}

/// A loop's seam is no rougher than the moments around it.
TEST(Synthesizer, ShippedLoopsHaveNoSeam) {
    TestScene scene;
    for (const std::string& name : RecipeBook::Names()) {
        const SoundRecipe recipe = *RecipeBook::Find(name);
        if (recipe.loopLength == 0) continue;
        const std::vector<float> values = Synthesize(recipe).values;
        float roughest = 0;
        for (std::size_t i = 2; i < 400; i += 2) {
            // Takes the steps of one channel at both ends of the loop, as the seam joins the last
            // frame to the first.
            roughest = std::max({roughest, std::abs(values[i] - values[i - 2]),
                                 std::abs(values[values.size() - i] - values[values.size() - i - 2])});
        }
        EXPECT_LE(std::abs(values.front() - values[values.size() - 2]), roughest) << name;
    }
}

}  // namespace
