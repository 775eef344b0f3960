/*
 * Keeps the playlist running and decides how loud and how muffled the music should be. Screens,
 * popups and cutscenes choose a state, which MusicDynamics turns into target values; the fades
 * then carry the sources and the mixer towards those targets. Apart from this, OnFrame watches the
 * time keeper, prepares the coming track and starts it when its turn comes. The last lasting state
 * is remembered, so that closing a popup can rebuild the levels from it.
 */
#include "audio_input/music/music_system.h"

#include <algorithm>
#include <utility>

#include "audio_input/music/music_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "ui/core/game_screen_type.h"

REGISTER_COMPONENT(MusicSystem);

namespace {

constexpr float POPUP_DIM = 0.6f;

// Without a loaded save the answer is no, which keeps MusicFadeIn silent.
bool IntroCutsceneSeen() {
    if (!SaveManager::I || !SaveManager::I->Game()) return false;
    return std::ranges::count(SaveManager::I->Game()->CutscenesPlayed(), MusicSystem::IntroCutsceneKey) > 0;
}

}  // namespace

void MusicSystemSettings::Describe(Fields& fields) {
    fields("fadeCurve", fadeCurve);
    fields("fadeTime", fadeTime);
    fields("filterFade", filterFade);
    fields("maxVolume", maxVolume).Within(0, 1);
    fields("minVolume", minVolume).Within(0, 1);
    fields("loPassFilter", loPassFilter);
    fields("mainLine", mainLine);
    fields("bossFight", bossFight);
    fields("mixerMax", mixerMax);
    fields("filterMax", filterMax);
    fields("filterMin", filterMin);
}

void MusicSources::Describe(Fields& fields) {
    fields("main", main);
    fields("gameplay", gameplay);
}

void MusicTimeKeeper::Describe(Fields& fields) {
    fields("waitTime", waitTime);
}

void MusicTimeKeeper::SetNextMusicTime(const AudioSource& source) {
    // With no clip, only the wait is left. A 180 second track at position 30 with a wait of 5 puts
    // the next turn 155 seconds from now.
    RemainingClipTime = source.Clip() ? source.Clip()->Length() - source.PlayPosition() : 0;
    NextMusicTime = RemainingClipTime + waitTime + Time::Unscaled();
}

void MusicSystem::Describe(Fields& fields) {
    fields("settings", settings);
    fields("musicOuts", musicOuts);
    fields("timeKeeper", _timeKeeper);
    fields.Inspect("musicPlaying", _musicPlaying);
    fields.Inspect("lastAudioState", _lastAudioState);
}

void MusicSystem::OnCreated() {
    if (!ClaimInstance(I)) return;
    _filterTargetVal = settings.filterMax;
}

void MusicSystem::OnStarted() {
    // Only the instance that claimed `I` subscribes, so a duplicate does not handle the events a
    // second time.
    if (I != this) return;
    SoundManager::I->OnCutscene.Add(this, &MusicSystem::OnCutscene);
    SoundManager::I->OnAudioReset.Add(this, &MusicSystem::OnAudioReset);
}

void MusicSystem::Initialize() {
    _timeKeeper.ResetTimeKeeper();
    _currentTrackIndex = 0;
}

int MusicSystem::LengthAsIndex() const {
    // Needs a selected playlist. Five tracks give 4.
    return static_cast<int>(_currentPlaylist->tracks.size()) - 1;
}

void MusicSystem::SelectPlaylist(const Asset<MusicData>& playlist) {
    // Refusing an empty playlist keeps the track count above zero for the modulo here and in
    // PlayNextMusic.
    if (!playlist || playlist->tracks.empty()) return;
    _currentPlaylist = playlist;
    // The modulo fits a kept index into a shorter list: index 5 becomes 2 in a dungeon with three
    // tracks.
    _currentTrackIndex = playlist->dungeonPlaylist ? _currentTrackIndex % (LengthAsIndex() + 1) : 0;
}

void MusicSystem::OnFrame() {
    if (!_musicPlaying) return;
    PrepareNextTrack();
    if (Time::Unscaled() <= _timeKeeper.NextMusicTime) return;
    // When the turn comes while a track still sounds, as after a reset of the time keeper, the
    // track is not cut; the next line just times its remaining part.
    if (!musicOuts.gameplay->IsPlaying()) PlayNextMusic();
    _timeKeeper.SetNextMusicTime(*musicOuts.gameplay);
}

/// A long track is made in the background before it can sound; the next one is made while this one ends, so that
/// the silence between them is the time keeper's alone.
void MusicSystem::PrepareNextTrack() {
    // Holds one prepared track at a time. A turn due at 200 seconds is prepared from 188 on, and a
    // reset time keeper lets it happen at once.
    if (!_currentPlaylist || _preparedTrack || Time::Unscaled() < _timeKeeper.NextMusicTime - PREPARE_AHEAD) return;
    _preparedTrack = _currentPlaylist->tracks.at(_currentTrackIndex);
    Audio::Preload(_preparedTrack);
}

void MusicSystem::PlayNextMusic() {
    if (!_currentPlaylist) return;
    musicOuts.gameplay->SetClip(_currentPlaylist->tracks.at(_currentTrackIndex));
    musicOuts.gameplay->Play();
    // Playing, the track is kept for as long as it sounds.
    if (_preparedTrack) Audio::Unload(std::exchange(_preparedTrack, nullptr));
    // Moves on right after starting, wrapping from the last track to the first, so the index names
    // the coming track and not the one that sounds.
    _currentTrackIndex = (_currentTrackIndex + 1) % (LengthAsIndex() + 1);
}

void MusicSystem::RunPlaylist() {
    // A time of 0 makes the next OnFrame look for a track instead of waiting for an old turn.
    _timeKeeper.ResetTimeKeeper();
    _musicPlaying = true;
}

void MusicSystem::MusicFadeIn(float intro) {
    if (!IntroCutsceneSeen()) return;
    RunPlaylist();
    RestartVolumeFade(MusicFader(TargetVolumes(), intro, false));
}

void MusicSystem::EndMusic(float outro, float mainVol) {
    // Cleared before the fade, so that OnFrame cannot start another track during the outro.
    _musicPlaying = false;
    // Raised at once, so that a screen opening during the outro does not bring the music back
    // through MusicSystemUpdate.
    _musicFadeOverride = true;
    RestartVolumeFade(MusicFader({mainVol, 0}, outro, true));
}

void MusicSystem::StopMusic() {
    _musicPlaying = false;
    musicOuts.gameplay->Stop();
}

void MusicSystem::MusicSystemUpdate(GameScreenType type) {
    switch (type) {
        case GameScreenType::MainMenu: MusicDynamics(AudioStates::MainMenu, true); break;
        case GameScreenType::Gameplay:
        case GameScreenType::HomeEditor: MusicDynamics(AudioStates::Gameplay, true); break;
        case GameScreenType::Settings:
        case GameScreenType::Pause:
        case GameScreenType::Shop:
        case GameScreenType::IAPShop: MusicDynamics(AudioStates::Pause, true); break;
        case GameScreenType::InventoryScreen:
            MusicDynamics(AudioStates::Inventory, true);
            SoundManager::I->BackpackOpen(true);
            break;
        case GameScreenType::Characters:
        case GameScreenType::QuestScreen: SoundManager::I->PopUpHide(); break;
        // Other screens keep the current targets, but the fades below still run towards them.
        default: break;
    }
    // The override holds back only the volumes; the filter fades for each screen.
    MusicFade(!_musicFadeOverride);
    FilterFade();
}

void MusicSystem::MusicDynamics(AudioStates states, bool setLast) {
    const float low = settings.minVolume;
    switch (states) {
        case AudioStates::MainMenu:
        case AudioStates::Gameplay:
        case AudioStates::Pause:
        case AudioStates::Inventory: SetMusicDynamics(low, settings.maxVolume, settings.filterMax); break;
        case AudioStates::GameOver:
        case AudioStates::LevelComplete: SetMusicDynamics(low, low, settings.filterMax); break;
        case AudioStates::InAppPurchacePage: SetMusicDynamics(low, settings.maxVolume * 0.5f, 500); break;
        case AudioStates::DailyRewards: SetMusicDynamics(0.35f, low, settings.filterMax); break;
        // Scales the present targets instead of setting fixed ones: a gameplay volume of 0.6
        // becomes 0.36. Applied twice, it would dim twice.
        case AudioStates::PopUps: Dim(POPUP_DIM, settings.filterMin); break;
    }
    // Popups pass false, so the state beneath them stays available for their closing.
    if (setLast) _lastAudioState = states;
}

void MusicSystem::SetMusicDynamics(float menuVol, float gameVol, float filter) {
    _mainMenuVolume = menuVol;
    _gameplayVolume = gameVol;
    _filterTargetVal = filter;
}

void MusicSystem::Dim(float amount, float filter) {
    SetMusicDynamics(_mainMenuVolume * amount, _gameplayVolume * amount, filter);
}

void MusicSystem::PopUpAudioSwitch(bool open) {
    // Checked before SwitchPopUp raises the flag, so the sound plays only for the first opening.
    if (open && !_poppedUp) SoundManager::I->SpecialOfferPop(0);
    SwitchPopUp(open);
}

void MusicSystem::PopUpAudioSwitch(const Asset<SoundData>& sound, bool open) {
    if (open && !_poppedUp) Sound::PlaySound(sound);
    SwitchPopUp(open);
}

void MusicSystem::SwitchPopUp(bool open) {
    // Ignoring a repeated opening keeps the dimming from compounding, such as 0.36 falling to
    // 0.216. Closing is let through even when nothing is open.
    if (open && _poppedUp) return;
    _poppedUp = open;
    if (!open) SoundManager::I->PopUpHide();
    MusicDynamics(open ? AudioStates::PopUps : _lastAudioState, false);
    PopUpUpdate();
}

void MusicSystem::PopUpUpdate() {
    // Ignores the override, and starts the playlist if it was not running.
    MusicFade(true);
    FilterFade();
}

void MusicSystem::OnCutscene(bool started) {
    // The cutscene state is remembered too, so a popup closed during it returns to the quiet
    // levels. Only the volumes are faded here.
    MusicDynamics(started ? AudioStates::GameOver : AudioStates::Gameplay, true);
    MusicFade(true);
}

void MusicSystem::OnAudioReset() {
    if (!_currentPlaylist) return;
    // The index already points past the track that was sounding, so it steps back to play that one
    // again; from 0 it wraps to the last track.
    _currentTrackIndex = _currentTrackIndex == 0 ? LengthAsIndex() : _currentTrackIndex - 1;
    Log::Info("Audio Reset");
    _musicPlaying = false;
    MusicFadeIn(0.1f);
}

void MusicSystem::OnApplicationFocus(bool focused) {
    if (focused) {
        // The old turn did not allow for the pause, so it is worked out again from the play
        // position.
        _timeKeeper.SetNextMusicTime(*musicOuts.gameplay);
        musicOuts.gameplay->UnPause();
    } else {
        musicOuts.gameplay->Pause();
    }
    Audio::SetListenerVolume(focused ? 1 : 0);
    // While unfocused, OnFrame stays idle and does not start another track over the paused one.
    _musicPlaying = focused;
}
