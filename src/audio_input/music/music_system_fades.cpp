/*
 * Runs the fades of the music as routines on unscaled time, so they continue while the game's time
 * stands still. Volume fades, shark fades included, share one token and replace each other; the
 * filter and the boss crossfade have their own, because they move different mixer parameters. Each
 * fade starts from the levels it finds, so an interrupted one carries on without a jump.
 */
#include "audio_input/music/music_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace {

constexpr float SHARK_FADE_OUT = 0.6f;
constexpr float SHARK_END_DELAY = 1;
constexpr float SHARK_FADE_IN = 1.2f;
constexpr float BOSS_CROSSFADE = 0.3f;

/// Calls `step` with the progress at once and then every frame, until `seconds` of unscaled time have passed.
Routine OverRealTime(float seconds, Action<float> step) {
    for (float progress = 0; progress < 1;) {
        // A time of 0 or less finishes in a single step. With frames of 0.25 seconds, a one second
        // fade steps through 0.25, 0.5, 0.75 and 1.
        progress = seconds > 0 ? progress + Time::UnscaledDelta() / seconds : 1;
        step(progress);
        co_yield Wait::NextFrame();
    }
}

}  // namespace

AudioMixer& MusicSystem::Mixer() const {
    return *SoundManager::I->Settings().masterMix;
}

MusicSystem::Volumes MusicSystem::CurrentVolumes() const {
    return {musicOuts.main->Volume(), musicOuts.gameplay->Volume()};
}

void MusicSystem::BlendVolumes(Volumes from, Volumes to, float progress) {
    const float blend = settings.fadeCurve.Evaluate(progress);
    musicOuts.main->SetVolume(Math::Lerp(from.main, to.main, blend));
    musicOuts.gameplay->SetVolume(Math::Lerp(from.gameplay, to.gameplay, blend));
}

void MusicSystem::RestartVolumeFade(Routine fade) {
    // The old fade must stop first, or both would write the same volumes every frame.
    _musicFadeRoutine.Stop();
    _musicFadeRoutine = StartRoutine(std::move(fade));
}

void MusicSystem::MusicFade(bool enabled) {
    if (!enabled) return;
    // A running playlist is left alone, so its time keeper is not reset.
    if (!_musicPlaying) RunPlaylist();
    RestartVolumeFade(MusicFader(TargetVolumes(), settings.fadeTime, false));
}

Routine MusicSystem::MusicFader(Volumes target, float time, bool stopMusic) {
    // This fade may have replaced a shark's end during its delay, which then never lowers its flag.
    _sharksDeployed = false;
    const Volumes start = CurrentVolumes();
    co_yield OverRealTime(time, {this, [=, this](float progress) { BlendVolumes(start, target, progress); }});
    if (stopMusic) StopMusic();
    // Reached only if no other fade replaced this one. After an outro, screen changes stay unable
    // to fade the volumes; after any other fade they can again.
    _musicFadeOverride = stopMusic;
}

void MusicSystem::SharkAttackMusicFade(bool toggle) {
    if (_sharksDeployed) return;
    // Only the end of an attack raises the flag; fading out for one leaves it down.
    _sharksDeployed = !toggle;
    RestartVolumeFade(toggle ? SharkFadeOut() : SharkEnd());
}

void MusicSystem::StopSharksRoutine() {
    // Begins the waiting end anew with the flag already down, so the next shark fade is no longer
    // ignored.
    if (std::exchange(_sharksDeployed, false)) RestartVolumeFade(SharkEnd());
}

Routine MusicSystem::SharkFadeOut() {
    const Volumes start = CurrentVolumes();
    co_yield OverRealTime(SHARK_FADE_OUT, {this, [=, this](float progress) { BlendVolumes(start, {0, 0}, progress); }});
}

Routine MusicSystem::SharkEnd() {
    const Volumes start = CurrentVolumes();
    co_yield Wait::Seconds(SHARK_END_DELAY);
    // Lowered before the fade in, so a new attack can interrupt it.
    _sharksDeployed = false;
    // The targets are read at every step, so a change made during the delay or the fade is
    // followed; MusicFader keeps those it was given.
    co_yield OverRealTime(SHARK_FADE_IN,
                          {this, [=, this](float progress) { BlendVolumes(start, TargetVolumes(), progress); }});
}

void MusicSystem::FilterFade() {
    _filterFadeRoutine.Stop();
    _filterFadeRoutine = StartRoutine(FilterFader(_filterTargetVal));
}

Routine MusicSystem::FilterFader(float target) {
    const float start = Mixer().GetFloat(settings.loPassFilter);
    // Nothing to move, so the mixer is not written.
    if (start == target) co_return;
    const auto blend = [=, this](float progress) {
        Mixer().SetFloat(settings.loPassFilter, Math::Lerp(start, target, settings.fadeCurve.Evaluate(progress)));
    };
    co_yield OverRealTime(settings.filterFade, {this, blend});
}

void MusicSystem::ExecuteBossCrossfade(bool start) {
    _bossFightFadeRoutine.Stop();
    _bossFightFadeRoutine = StartRoutine(BossFightCrossfade(start));
}

Routine MusicSystem::BossFightCrossfade(bool startMusic) {
    const std::string rising = startMusic ? settings.bossFight : settings.mainLine;
    const std::string falling = startMusic ? settings.mainLine : settings.bossFight;
    const float risingStart = Mixer().GetFloat(rising);
    const float fallingStart = Mixer().GetFloat(falling);
    // Progress is used directly, without the fade curve, and both lines move in the same steps.
    const auto blend = [=, this](float progress) {
        Mixer().SetFloat(rising, Math::Lerp(risingStart, settings.mixerMax, progress));
        Mixer().SetFloat(falling, Math::Lerp(fallingStart, AudioMixer::SILENT, progress));
    };
    co_yield OverRealTime(BOSS_CROSSFADE, {this, blend});
}
