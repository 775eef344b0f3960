/*
 * Plays synthesized tones through audio sources and checks what comes out. One test runs without a
 * device and looks at play positions alone. The others use a loopback device: each frame steps the
 * scene and then renders the same span of sound into a buffer. Levels are peaks divided by the
 * known peak of a test tone, and clicks show up as large steps between neighbouring samples.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis/recipe_book.h"
#include "support/test_scene.h"

namespace {

Asset<AudioClip> Tone(float hertz, float seconds) {
    // The release follows the note, so a note 0.01 s shorter makes the whole clip last `seconds`,
    // which must therefore be more than 0.01.
    const SoundLayer layer{.timbre = {.release = 0.01f}, .notes = {{.length = seconds - 0.01f, .hertz = hertz}}};
    return MakeShared<AudioClip>("tone", SoundRecipe{.layers = {layer}, .level = -20});
}

// The tone's level of -20 dB as an amplitude: 10^(-20/20) = 0.1.
constexpr float TONE_PEAK = 0.1f;

float Peak(std::span<const float> values) {
    float peak = 0;
    for (float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

/// The largest jump from one sample of a channel to the next.
float LargestStep(std::span<const float> values) {
    float step = 0;
    // The two channels are interleaved, so the sample before in the same channel lies two values
    // back.
    for (std::size_t i = 2; i < values.size(); ++i) step = std::max(step, std::abs(values[i] - values[i - 2]));
    return step;
}

TEST(AudioSource, WithoutADevicePositionsFollowRealTimeAndPitch) {
    TestScene scene;
    const auto source = scene.Add<AudioSource>();
    source->SetClip(Tone(440, 2));
    source->SetPitch(2);
    source->Play();
    // Sound goes on while the game is paused: 0.5 s at pitch 2 reach position 1.
    scene.AdvancePaused(0.5s);
    EXPECT_NEAR(source->PlayPosition(), 1, 0.05);

    source->Pause();
    scene.Advance(5s);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_NEAR(source->PlayPosition(), 1, 0.05);

    source->SetLoop(true);
    // 0.8 s at pitch 2 add 1.6 to position 1, and 2.6 wraps to 0.6 in the 2 s clip. Without the
    // loop, the next 1.6 run past the end and playing stops.
    scene.Advance(0.8s);
    EXPECT_NEAR(source->PlayPosition(), 0.6, 0.05);
    source->SetLoop(false);
    scene.Advance(0.8s);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(source->Clip());
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // `Play` and `PlayOneShot` count once each; `UnPause` resumes a sound and adds nothing.
    EXPECT_EQ(Audio::PlayCount("tone"), 2);
}

class Loopback : public testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<AudioDevice> opened = AudioDevice::OpenLoopback();
        ASSERT_TRUE(opened);
        // The plain pointer is taken before the move, as `opened` is empty afterwards and `Audio`
        // holds the device.
        device = opened.get();
        Audio::SetDevice(std::move(opened));
    }

    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (float time = 0; time < seconds; time += TestScene::FRAME_SECONDS) {
            // The scene steps first so that its changes are in place for the sound rendered for
            // this frame.
            scene.Step();
            const Samples frame = device->Render(TestScene::FRAME_SECONDS);
            heard.insert(heard.end(), frame.values.begin(), frame.values.end());
        }
        return heard;
    }

    /// The level once changes have settled, as a share of a tone's own.
    float Level() {
        Listen(0.1f);
        return Peak(Listen(0.06f)) / TONE_PEAK;
    }

    TestScene scene;
    AudioDevice* device = nullptr;
    Ref<AudioSource> source = scene.Build<AudioSource>("AudioSource: {output: mixer/MainLine}");
    Asset<AudioMixer> mixer = Assets::Get<AudioMixer>("mixer/Mixer");
};

TEST_F(Loopback, VolumesOfSourceGroupsAndListenerMultiply) {
    source->SetClip(Tone(440, 3));
    source->Play();
    EXPECT_NEAR(Level(), 1, 0.02);
    source->SetVolume(0.5f);
    mixer->SetFloat("MusicVolume", -6);
    Audio::SetListenerVolume(0.5f);
    // -6 dB is a factor of about 0.5, so the three volumes give 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Level(), 0.125, 0.005);
    mixer->SetFloat("MainLineVolume", AudioMixer::SILENT);
    EXPECT_EQ(Level(), 0);
}

TEST_F(Loopback, TheLowPassHasItsCornerAtTheCutOff) {
    mixer->SetFloat("MusicLowPass", 1500);
    // The levels fit a second-order filter, 1 / sqrt(1 + (f / corner)^4): 0.71 at the corner and 1
    // / sqrt(82) = 0.11 at three times it.
    for (const auto& [hertz, level] : {std::pair{300.f, 1.f}, {1500.f, 0.7f}, {4500.f, 0.11f}}) {
        source->SetClip(Tone(hertz, 1));
        source->Play();
        EXPECT_NEAR(Level(), level, 0.04) << hertz;
    }
}

TEST_F(Loopback, OneShotsOverlapAndStoppingPausingAndResumingDoNotClick) {
    const Asset<AudioClip> tone = Tone(110, 3);
    source->PlayOneShot(tone);
    source->PlayOneShot(tone);
    EXPECT_NEAR(Level(), 2, 0.04);

    std::vector<float> heard;
    // The first UnPause finds the sounds already playing and must change nothing. The pieces are
    // joined before measuring, so a jump between two of them counts too.
    for (auto change : {&AudioSource::UnPause, &AudioSource::Pause, &AudioSource::UnPause, &AudioSource::Stop}) {
        (*source.*change)();
        std::ranges::copy(Listen(0.13f), std::back_inserter(heard));
    }
    EXPECT_LT(LargestStep(heard), 0.01);
    // Less than 1 s of the 3 s tone has passed, so the silence comes from Stop.
    EXPECT_EQ(Level(), 0);
}

TEST_F(Loopback, LongLayersStartOnTheSameSampleEvenWhenOnlyOneWasPreloaded) {
    const Asset<AudioClip> preloaded = Tone(437, 6);
    Audio::Preload(preloaded);
    Listen(0.1f);
    for (const Asset<AudioClip>& layer : {preloaded, Tone(437, 6), Tone(437, 6)}) source->PlayOneShot(layer);
    // Peaks add up to 3 only if the waves line up; a preloaded layer that started ahead of the
    // others would partly cancel them.
    EXPECT_NEAR(Level(), 3, 0.03);
}

TEST_F(Loopback, EveryShippedSoundIsHeardAtItsLevelWithoutClippingOrClicks) {
    // Without an output group the mixer's volumes cannot shift the measured level.
    source->SetOutput(nullptr);
    for (const std::string& name : RecipeBook::Names()) {
        SCOPED_TRACE(name);
        const SoundRecipe recipe = *RecipeBook::Find(name);
        const auto clip = Assets::Get<AudioClip>("sounds/" + name);
        Audio::Preload(clip);
        Listen(0.06f);
        source->PlayOneShot(clip);
        const std::vector<float> heard = Listen(clip->Length() + 0.04f);
        Audio::Unload(clip);

        EXPECT_NEAR(20 * std::log10(Peak(heard)), recipe.level, 1);
        EXPECT_LT(Peak(heard), 0.6f);
        // A loop need not begin or end near silence, since its end runs on into its start.
        if (recipe.loopLength > 0) continue;
        const std::size_t size = Samples::FramesIn(clip->Length()) * Samples::CHANNELS;
        EXPECT_LT(Peak(std::span(heard).first(4)), 0.005);
        // Looks from the last four stereo frames of the clip on into what follows, which the extra
        // 0.04 s of listening provides.
        EXPECT_LT(Peak(std::span(heard).subspan(size - 8)), 0.005);
    }
}

}  // namespace
