#pragma once

#include "audio_input/sound/sound_manager.h"

class MusicData;
enum class GameScreenType : int;

/// The levels, times and mixer parameters of the music.
struct MusicSystemSettings {
    void Describe(Fields& fields);

    Curve fadeCurve;       ///< From a fade's progress to its blend.
    float fadeTime = 1;    ///< Seconds of a volume fade.
    float filterFade = 1;  ///< Seconds of a low-pass fade.
    float maxVolume = 0.6f;
    float minVolume = 0;
    /// Names of the mixer parameters: the music's cut-off and the volumes of the two lines.
    std::string loPassFilter, mainLine, bossFight;
    float mixerMax = 0;       ///< Decibels of a line that is fully on.
    float filterMax = 15000;  ///< Hertz, open.
    float filterMin = 1500;   ///< Hertz, muffled.
};

struct MusicSources {
    void Describe(Fields& fields);

    Ref<AudioSource> main;      ///< Plays what the scene gives it; only its volume is set.
    Ref<AudioSource> gameplay;  ///< Plays the playlist.
};

/// Knows when to look for the next track.
struct MusicTimeKeeper {
    void ResetTimeKeeper() { NextMusicTime = 0; }
    void SetNextMusicTime(const AudioSource& source);
    void Describe(Fields& fields);

    float waitTime = 0;           ///< Seconds of silence between two tracks.
    float NextMusicTime = 0;      ///< Unscaled time.
    float RemainingClipTime = 0;  ///< Seconds of unscaled time.
};

/// Plays the planet's tracks in turn, and fades or muffles them as screens, popups, cutscenes and fights come and go.
class MusicSystem : public Component {
public:
    using AudioStates = SoundManager::AudioStates;

    /// The music fades in at the start only once this cutscene has been seen.
    static constexpr std::string_view IntroCutsceneKey = "CutsceneRocketCrash";

    static inline Ref<MusicSystem> I;

    AudioStates LastAudioState() const { return _lastAudioState; }
    /// The last index of the current playlist.
    int LengthAsIndex() const;

    void Initialize();
    /// A playlist without tracks is ignored.
    void SelectPlaylist(const Asset<MusicData>& playlist);
    void MusicFadeIn(float intro);
    /// Fades the playlist out and stops it.
    void EndMusic(float outro, float mainVol);
    void StopMusic();

    /// For every screen that opens.
    void MusicSystemUpdate(GameScreenType type);
    /// Plays the popup sound and muffles the music, or plays the hide sound and restores it.
    void PopUpAudioSwitch(bool open);
    /// The same with another opening sound.
    void PopUpAudioSwitch(const Asset<SoundData>& sound, bool open);
    void SharkAttackMusicFade(bool toggle);
    void StopSharksRoutine();
    /// Fades from the playlist's line to the boss fight's, or back.
    void ExecuteBossCrossfade(bool start);

    /// These three set the targets without starting a fade.
    void MusicDynamics(AudioStates states, bool setLast);
    void SetMusicDynamics(float menuVol, float gameVol, float filter);
    void Dim(float amount, float filter);
    /// When `enabled`, runs the playlist and fades the volumes to their targets.
    void MusicFade(bool enabled);
    void FilterFade();
    /// Starts both fades.
    void PopUpUpdate();

    void Describe(Fields& fields) override;

private:
    /// The volumes of the two sources.
    struct Volumes {
        float main;
        float gameplay;
    };

    int HookOrder() const override { return -100; }
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnCutscene(bool started);
    void OnAudioReset();

    void PlayNextMusic();
    void PrepareNextTrack();
    void RunPlaylist();
    void SwitchPopUp(bool open);

    AudioMixer& Mixer() const;
    Volumes CurrentVolumes() const;
    Volumes TargetVolumes() const { return {_mainMenuVolume, _gameplayVolume}; }
    void BlendVolumes(Volumes from, Volumes to, float progress);
    void RestartVolumeFade(Routine fade);
    Routine MusicFader(Volumes target, float time, bool stopMusic);
    Routine SharkFadeOut();
    Routine SharkEnd();
    Routine FilterFader(float target);
    Routine BossFightCrossfade(bool startMusic);

    MusicSystemSettings settings;
    MusicSources musicOuts;
    MusicTimeKeeper _timeKeeper;

    Asset<MusicData> _currentPlaylist;
    Asset<AudioClip> _preparedTrack;            ///< The next track, made ahead of its turn.
    static constexpr float PREPARE_AHEAD = 12;  ///< Unscaled seconds before the next track's turn.
    RoutineToken _musicFadeRoutine;
    RoutineToken _filterFadeRoutine;
    RoutineToken _bossFightFadeRoutine;
    float _gameplayVolume = 0;
    float _mainMenuVolume = 0;
    float _filterTargetVal = 0;
    int _currentTrackIndex = 0;    ///< Of the next track to play.
    bool _sharksDeployed = false;  ///< A shark's end is waiting out its delay; other shark fades are ignored.
    bool _poppedUp = false;
    bool _musicPlaying = false;
    bool _musicFadeOverride = true;  ///< Screen changes do not fade the volumes.
    AudioStates _lastAudioState = AudioStates::MainMenu;
};
