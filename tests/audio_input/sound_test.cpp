/*
 * Checks which sounds are played, dropped or replaced by another, mostly by counting plays per
 * clip after calls to the sound manager or to the static sound functions. The fixture spawns a
 * manager in an otherwise small scene, and tests build their sound data from clip names in a
 * string. Pool size, rate limits and the shop's quiet period depend on time, so those tests
 * advance the scene between calls. Volume tests read the mixer groups' gain instead of counting.
 */
#include "audio_input/sound/sound.h"

#include <gtest/gtest.h>

#include "audio_input/music/music_system.h"
#include "audio_input/object_sounds/pawn_audio.h"
#include "audio_input/sound/sound_data.h"
#include "audio_input/sound/sound_source_pooler.h"
#include "characters/config/pawn_types.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/data/data_node.h"
#include "shell/config/resource_type.h"
#include "support/test_scene.h"
#include "ui/core/game_screen_type.h"

namespace {

// The names are separated by spaces, and one name may occur twice.
Asset<SoundData> Clips(const char* names) {
    return Assets::Create(DataNode::Map({{"clips", names}}), typeid(SoundData)).As<SoundData>();
}

class SoundTest : public testing::Test {
protected:
    SoundTest() { scene.Step(); }

    TestScene scene;
    Ref<SoundManager> manager = scene.Spawn<SoundManager>("audio/sound_manager");
};

TEST_F(SoundTest, ARandomClipRepeatsOnlyWhenThereIsNoOther) {
    const Asset<SoundData> pair = Clips("chop mine");
    for (int play = 0; play < 8; ++play) {
        // The last clip must be read before the draw, which replaces it.
        const Asset<AudioClip> last = pair->Last();
        EXPECT_NE(pair->GetNewRandomClip(), last);
    }
    // Both entries are the same clip, so a draw that insisted on a different one could never
    // succeed.
    const Asset<SoundData> twins = Clips("chop chop");
    for (int play = 0; play < 3; ++play) EXPECT_EQ(twins->GetNewRandomClip(), twins->clips[0]);
}

TEST_F(SoundTest, EmptyAssetsAndIndicesOutsideTheListAreHarmless) {
    const Ref<AudioSource> source = manager->Settings().pawnOut;
    Sound::ForcePlay(source, Clips(""));
    Sound::DedicatedSourcePlay(source, Clips(""));
    Sound::PlaySound(source, nullptr);
    // The list has indices 0 and 1, so -1 and 2 lie just outside it on either side. With clip such
    // an index plays nothing; with clipOrFirst, below, it falls back to chop.
    for (int index : {-1, 2}) Sound::PlaySound(source, Clips("chop mine"), {.clip = index});
    EXPECT_FALSE(source->IsPlaying());

    for (int index : {-1, 2}) Sound::PlaySound(source, Clips("chop mine"), {.clipOrFirst = index});
    EXPECT_EQ(Audio::PlayCount("chop"), 2);
}

TEST_F(SoundTest, AFullPoolDropsPooledSoundsButNotThoseOnNamedOutputs) {
    const int poolSize = static_cast<int>(SoundSourcePooler::I->SourcePool().size());
    // The loop runs poolSize + 1 times, one play more than there are sources, and that last play
    // is dropped.
    for (int play = 0; play <= poolSize; ++play) manager->PopUpHide();
    manager->ButtonClick(SoundManager::ButtonType::Suspend);
    manager->ButtonClick(SoundManager::ButtonType::Default);
    manager->ButtonClick(SoundManager::ButtonType::VipClaim);
    EXPECT_EQ(Audio::PlayCount("hide"), poolSize);
    EXPECT_EQ(Audio::PlayCount("click"), 1);
    EXPECT_EQ(Audio::PlayCount("claim_rich"), 1);

    // After a second the pooled sources are free again, so the next hide sound is heard.
    scene.Advance(1s);
    manager->PopUpHide();
    EXPECT_EQ(Audio::PlayCount("hide"), poolSize + 1);
}

TEST_F(SoundTest, PlacedSoundsFadeWithDistanceAndNeedAPlayer) {
    // Volume is full up to 2 and falls in a straight line to 0 at 15: at 8.5 it is (15 - 8.5) / 13
    // = 0.5.
    for (const auto& [distance, volume] : {std::pair{0.f, 1.f}, {2.f, 1.f}, {8.5f, 0.5f}, {15.f, 0.f}, {900.f, 0.f}}) {
        EXPECT_FLOAT_EQ(Sound::DistanceVolume({}, distance), volume) << distance;
    }
    // The scene has no player to measure a distance from, so even a sound at the origin stays
    // silent.
    Sound::PlaySound(Clips("chop"), Vec3::ZERO);
    EXPECT_EQ(Audio::PlayCount("chop"), 0);
}

TEST_F(SoundTest, RateLimitsRunOnTheirOwnClocks) {
    const auto burst = [&] {
        manager->PlayerDamage(PawnSoundSet::Player);
        manager->ParticleLand();
    };
    burst();
    burst();
    // Paused time moves only the unscaled clock. The third burst therefore lands another particle
    // sound, while the damage sound is still held back by its game-time limit.
    scene.AdvancePaused(1s);
    burst();
    EXPECT_EQ(Audio::PlayCount("ouch"), 1);
    EXPECT_EQ(Audio::PlayCount("count"), 2);
}

TEST_F(SoundTest, ShopItemsAreSilentInTheShopsFirstSecond) {
    manager->EnterShop();
    scene.AdvancePaused(0.5s);
    manager->ShopModuleItem();
    EXPECT_EQ(Audio::PlayCount("pop"), 0);
    // Now 1.1 seconds after entering. Of the two calls that follow at the same moment, only one is
    // heard.
    scene.AdvancePaused(0.6s);
    manager->ShopModuleItem();
    manager->ShopModuleItem();
    EXPECT_EQ(Audio::PlayCount("pop"), 1);
}

TEST_F(SoundTest, KindsWithoutASetOfTheirOwnBorrowOne) {
    using Kind = SoundManager::ConstructionSoundType;
    EXPECT_EQ(manager->GetSoundDataSet(Kind::Harbour)->Name(), "bridge");
    EXPECT_EQ(manager->GetSoundDataSet(Kind::Custom)->Name(), "hexagonTile");
    EXPECT_EQ(manager->GetResourceSound(ResourceType::Ruby)->Name(), "sulphur");
    EXPECT_EQ(manager->GetResourceSound(ResourceType::Brick)->Name(), "rock");
    EXPECT_EQ(manager->GetPawnSound(PawnSoundSet::Bandit)->Name(), "redBandit");
}

TEST_F(SoundTest, TheVolumeSettingsRunFromSilenceToFullAndReachSoundsThatNameNoOutput) {
    const Asset<AudioMixerGroup> effects = Clips("chop")->sourceData.output;
    // Starting below 0 lets the silent first step pass the strict comparison.
    float previous = -1;
    for (int step = 0; step <= 50; ++step) {
        manager->Settings().AdjustSoundVolume(static_cast<float>(step) / 50);
        EXPECT_GT(effects->Gain(), previous) << step;
        previous = effects->Gain();
    }
    EXPECT_EQ(effects->Gain(), 1);
    // A value far below the slider's range still gives plain silence. The UI group follows the
    // sound volume, the main music line does not.
    manager->Settings().AdjustSoundVolume(-80);
    EXPECT_EQ(effects->Gain(), 0);
    EXPECT_EQ(Assets::Get<AudioMixerGroup>("mixer/UI")->Gain(), 0);
    EXPECT_EQ(Assets::Get<AudioMixerGroup>("mixer/MainLine")->Gain(), 1);
}

TEST_F(SoundTest, ACharactersSoundsPlayOnlyInGameplayAndOnlyForListedIndices) {
    // The sound goes to the object's own AudioSource, which is why the last check can look at that
    // source.
    const auto audio = scene.Build<PawnAudio>(R"(
        AudioSource: {}
        PawnAudio: {useDedicated: true, dedicatedOutput: self, sounds: [{sound: {clips: roar}}]})");
    // Gameplay has not begun yet, so even this valid index must not count.
    audio->PlayPawnSound(0);
    MusicSystem::I->MusicSystemUpdate(GameScreenType::Gameplay);
    for (int index : {-1, 1}) audio->PlayPawnSound(index);
    EXPECT_EQ(Audio::PlayCount("roar"), 0);

    audio->PlayPawnSound(0);
    EXPECT_EQ(Audio::PlayCount("roar"), 1);
    audio->SetEnabled(false);
    EXPECT_FALSE(audio->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
