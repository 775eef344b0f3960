/*
 * Plays the music system and the sound manager through scripted scenes, and reads the result from
 * the audio sources, the mixer parameters and the play counts. Most tests share a fixture that
 * spawns the manager, selects a playlist and enters gameplay; music starts only once a test fades
 * it in. Time is advanced either normally or paused, because pop-up and boss fades must also
 * finish while the game stands still. The last test runs a whole game, since it depends on the
 * cutscenes recorded in the save.
 */
#include <gtest/gtest.h>

#include "audio_input/music/music_data.h"
#include "audio_input/music/music_sequencer.h"
#include "audio_input/music/music_system.h"
#include "characters/config/pawn_types.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/data/data_node.h"
#include "engine/scene/engine.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "ui/core/game_screen_type.h"

namespace {

Asset<MusicData> Playlist(const char* tracks, bool dungeon = false) {
    const DataNode data = DataNode::Map({{"tracks", tracks}, {"dungeonPlaylist", dungeon}});
    return Assets::Create(data, typeid(MusicData)).As<MusicData>();
}

// Looks below the sound manager's object, so a manager must have been spawned and the name must
// exist there.
Ref<AudioSource> Source(const char* name) {
    return SoundManager::I->GetObject()->Find(name)->GetComponent<AudioSource>();
}

float Parameter(const char* name) {
    return SoundManager::I->Settings().masterMix->GetFloat(name);
}

class MusicTest : public testing::Test {
protected:
    // The member initialisers have already spawned the manager when this body runs.
    MusicTest() {
        scene.Step();
        music->SelectPlaylist(Assets::Get<MusicData>("Music/Meadow.asset"));
        music->MusicSystemUpdate(GameScreenType::Gameplay);
    }

    void StartMusic() {
        music->MusicFade(true);
        scene.Advance(1s);
    }

    // Waits out the current track, then gives the next one up to 500 steps to start. The first
    // loop has no limit, so the playing track must be one that ends.
    std::string NextTrack() {
        while (track->IsPlaying()) scene.Step();
        for (int frame = 0; frame < 500 && !track->IsPlaying(); ++frame) scene.Step();
        return track->Clip()->RecipeName();
    }

    // The order of these members matters: the manager is spawned into the scene, and the two lines
    // after it read singletons that need the manager.
    TestScene scene;
    Ref<SoundManager> manager = scene.Spawn<SoundManager>("audio/sound_manager");
    Ref<MusicSystem> music = MusicSystem::I;
    Ref<AudioSource> track = Source("gameplayMusic");
};

TEST_F(MusicTest, TracksFollowInOrderAndADungeonWrapsTheKeptIndex) {
    music->SelectPlaylist(Playlist("chop mine clank rustle"));
    music->SelectPlaylist(Playlist(""));
    music->MusicFade(true);
    for (const char* expected : {"chop", "mine", "clank", "rustle", "chop", "mine", "clank"})
        EXPECT_EQ(NextTrack(), expected);

    // Clank had index 2, so the next index is 3. In a list of two it wraps to 3 % 2 = 1, which is
    // zap, and puff follows at 0.
    music->SelectPlaylist(Playlist("puff zap", true));
    EXPECT_EQ(NextTrack(), "zap");
    EXPECT_EQ(NextTrack(), "puff");
}

TEST_F(MusicTest, BetweenTwoTracksTheSilenceFromTheEndOfTheClipIsTheSettingsWait) {
    constexpr float WAIT = 2;  // The sound settings' seconds between two tracks.
    StartMusic();
    for (int frame = 0; frame < 600 && track->PlayPosition() <= 0; ++frame) scene.Step();
    const Asset<AudioClip> first = track->Clip();
    ASSERT_TRUE(first);
    // Zori's pieces end in the room's echo of their last notes: the wait runs from the end of the clip, echo and all.
    while (track->IsPlaying() && track->Clip() == first) scene.Step();
    const float clipEnded = Time::Unscaled();
    // A new clip may be assigned before it sounds, so the loop also waits for its position to
    // leave 0. Otherwise the measured silence could come out too short.
    for (int frame = 0; frame < 1200 && (track->Clip() == first || track->PlayPosition() <= 0); ++frame) scene.Step();
    ASSERT_NE(track->Clip(), first);
    EXPECT_NEAR(Time::Unscaled() - clipEnded, WAIT, 0.2f);
}

TEST_F(MusicTest, TwoPopupsInARowMuffleOnce) {
    StartMusic();
    music->PopUpAudioSwitch(true);
    music->PopUpAudioSwitch(true);
    scene.AdvancePaused(1s);
    EXPECT_EQ(Audio::PlayCount("popup"), 1);
    // The muffled volume is 0.6 of the normal 0.6. A second muffling on top would give 0.216.
    EXPECT_FLOAT_EQ(track->Volume(), 0.36f);
    EXPECT_FLOAT_EQ(Parameter("MusicLowPass"), 1500);

    // One closing call undoes both opening calls: the pop-ups are not counted.
    music->PopUpAudioSwitch(false);
    scene.AdvancePaused(1s);
    EXPECT_FLOAT_EQ(track->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Parameter("MusicLowPass"), 15000);
}

TEST_F(MusicTest, AfterTheOutroScreensDoNotBringTheMusicBack) {
    StartMusic();
    music->EndMusic(0.6f, 0);
    scene.Advance(1s);
    music->MusicSystemUpdate(GameScreenType::Gameplay);
    // Five seconds exceed the two-second wait between tracks, so a track that was merely queued
    // would have started by now.
    scene.Advance(5s);
    EXPECT_FALSE(track->IsPlaying());
}

TEST_F(MusicTest, ACutscenesSoundtrackSilencesTheMusicUntilItEnds) {
    StartMusic();
    manager->PlayCutscene(Assets::Get<AudioClip>("sounds/rocket_crash"));
    scene.Advance(1s);
    // The comparison is exact: the fade has to arrive at 0, not just come near it.
    EXPECT_EQ(track->Volume(), 0);
    manager->TerminateCutsceneAudio();
    scene.Advance(1s);
    EXPECT_FLOAT_EQ(track->Volume(), 0.6f);
}

TEST_F(MusicTest, LosingFocusMutesAndHoldsTheTrack) {
    StartMusic();
    const float position = track->PlayPosition();
    Engine::SetFocused(false);
    scene.Advance(100s);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    Engine::SetFocused(true);
    scene.Advance(1s);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    // Of the 101 seconds that passed, only the one after focus returned moves the track on.
    EXPECT_NEAR(track->PlayPosition(), position + 1, 0.05);
}

TEST_F(MusicTest, SharksSilenceTheMusicEvenAfterAnEarlierEndWasInterrupted) {
    StartMusic();
    // This starts an ending fade that the pause screen then interrupts. Nothing left over from it
    // may raise the volume during the attack below.
    music->SharkAttackMusicFade(false);
    music->MusicSystemUpdate(GameScreenType::Pause);
    scene.Advance(2s);

    manager->SharksAppear(0, true);
    scene.Advance(0.7s);
    EXPECT_EQ(track->Volume(), 0);
    music->SharkAttackMusicFade(false);
    // The music stays silent for at least 0.9 seconds after the sharks leave and is back at full
    // volume by 2.4.
    scene.Advance(0.9s);
    EXPECT_EQ(track->Volume(), 0);
    scene.Advance(1.5s);
    EXPECT_FLOAT_EQ(track->Volume(), 0.6f);
}

TEST_F(MusicTest, ABossFightCrossfadesToLayersThatFollowThePlayer) {
    manager->BossFight(true);
    // The repeated start must neither restart the boss track nor need a second stop: the single
    // BossFight(false) below ends the fight.
    manager->BossFight(true);
    scene.AdvancePaused(0.34s);
    EXPECT_EQ(Audio::PlayCount("boss_main"), 1);
    EXPECT_EQ(Parameter("MainLineVolume"), -80);
    EXPECT_EQ(Parameter("BossLineVolume"), 0);
    // Layers of equal length stay aligned with the main layer when they loop.
    for (const char* layer : {"movementLayer", "combatLayer"}) {
        EXPECT_EQ(Source(layer)->Clip()->Length(), Source("mainLayer")->Clip()->Length());
    }

    // A footstep raises the movement layer and a tool swing the combat layer. Without further
    // swings the combat layer has fallen back to 0 after 120 more steps.
    manager->Footstep(PawnSoundSet::Player, nullptr);
    manager->PlayerSwingTool();
    scene.Step(10);
    EXPECT_NEAR(Source("movementLayer")->Volume(), 0.06, 0.001);
    EXPECT_NEAR(Source("combatLayer")->Volume(), 0.6, 0.001);
    scene.Step(120);
    EXPECT_EQ(Source("combatLayer")->Volume(), 0);

    manager->BossFight(false);
    scene.Advance(0.34s);
    EXPECT_EQ(Parameter("MainLineVolume"), 0);
    EXPECT_FALSE(Source("mainLayer")->IsPlaying());
}

TEST(BossMusic, TheHealthFilterRunsAlongItsCurveFromTheLowestToTheHighestValue) {
    TestScene scene;
    const Ref<SoundManager> manager = scene.Spawn<SoundManager>("audio/sound_manager");
    const FilterModData filter{.mixerParam = "BossLowPass"};
    // Half health lands midway between the ends: (16800 + 630) / 2 = 8715.
    for (const auto& [health, hertz] : {std::pair{1.f, 16800.f}, {0.5f, 8715.f}, {0.f, 630.f}}) {
        filter.RideParameter(*manager->Settings().masterMix, health);
        EXPECT_FLOAT_EQ(Parameter("BossLowPass"), hertz) << health;
    }
}

TEST(MusicInTheGame, FadesInOnlyAfterTheOpeningCutsceneAndReplaysItsTrackOnANewDevice) {
    TestGame game({}, TestGame::Opening::New);
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<AudioSource> track = Source("gameplayMusic");
    // This is a reference into the save, so clearing it and adding to it changes what the music
    // system finds there.
    std::vector<std::string>& seen = SaveManager::I->Game()->CutscenesPlayed();
    seen.clear();
    MusicSystem::I->StopMusic();
    MusicSystem::I->SelectPlaylist(Assets::Get<MusicData>("Music/Frost.asset"));
    MusicSystem::I->MusicDynamics(SoundManager::AudioStates::Gameplay, true);
    // Starting from 0 makes the fade measurable: 1.2 of 2.4 seconds towards 0.6 gives about 0.3.
    track->SetVolume(0);
    MusicSystem::I->MusicFadeIn(2.4f);
    game.Advance(1);
    EXPECT_FALSE(track->IsPlaying());

    seen.emplace_back(MusicSystem::IntroCutsceneKey);
    MusicSystem::I->MusicFadeIn(2.4f);
    game.Advance(1.2);
    EXPECT_NEAR(track->Volume(), 0.3, 0.03);

    Audio::SetDevice(nullptr);
    game.Advance(0.2);
    // The first play and the replay make two. The volume is already 0.6 although the fade, 1.4
    // seconds in, would only have reached 0.35.
    EXPECT_EQ(Audio::PlayCount("frost_lights"), 2);
    EXPECT_FLOAT_EQ(track->Volume(), 0.6f);
}

}  // namespace
