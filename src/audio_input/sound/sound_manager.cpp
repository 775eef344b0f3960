/*
 * Sets up the one sound manager that outlives scene loads, and links it to the audio device, the
 * saved settings and cutscenes. Creation claims the shared instance and subscribes to device
 * changes, which reapply the game's settings and then tell listeners. Saved volumes go from the
 * save manager into the mixer settings. Cutscene audio has its own source, and a flag pairs its
 * start and end events.
 */
#include "audio_input/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "shell/config/resource_type.h"
#include "shell/game/game_manager.h"

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Fields& fields) {
    fields("settings", settings);
    fields("cooldowns", cooldowns);
    fields("constructionSounds", constructionSounds);
    fields("eventPass", eventPass);
    fields("shopModules", shopModules);
    fields("homePlanetSounds", homePlanetSounds);
    fields("resourceSounds", resourceSounds);
    fields("puzzleSounds", puzzleSounds);
    fields("sounds", sounds);
    fields("characterSounds", characterSounds);
    DescribeMethods(fields);
}

/// The operations that are there for wired events and play scripts.
void SoundManager::DescribeMethods(Fields& fields) {
    // The strings are the names under which content finds these operations, so they must keep
    // their spelling, `RoatationTick` included, even if a method is renamed.
    fields.Method("PanelExpand", &SoundManager::PanelExpand);
    fields.Method("EventPassProgressStart", &SoundManager::EventPassProgressStart);
    fields.Method("EventPassProgressTick", &SoundManager::EventPassProgressTick);
    fields.Method("EventPassProgressTickOver", &SoundManager::EventPassProgressTickOver);
    fields.Method("AcceptQuest", &SoundManager::AcceptQuest);
    fields.Method("QuestComplete", &SoundManager::QuestComplete);
    fields.Method("AdBreakProgressBarPop", &SoundManager::AdBreakProgressBarPop);
    fields.Method("SkinSwapSound", &SoundManager::SkinSwapSound);
    fields.Method("PressurePlateDown", &SoundManager::PressurePlateDown);
    fields.Method("SpikePitBreak", &SoundManager::SpikePitBreak);
    fields.Method("TipTheScale", &SoundManager::TipTheScale);
    fields.Method("RoatationTick", &SoundManager::RoatationTick);
    fields.Method("PlayerThrower", &SoundManager::PlayerThrower);
    fields.Method("LightningStrike", &SoundManager::LightningStrike);
    fields.Method("PrestigeUp", &SoundManager::PrestigeUp);
    fields.Method("ComboOffer", &SoundManager::ComboOffer);
    fields.Method("QuestGibDrop", &SoundManager::QuestGibDrop);
    fields.Method("BossFight", &SoundManager::BossFight);
}

void SoundManager::OnCreated() {
    // A second manager, such as one in a newly loaded scene, stops here, so it is neither kept
    // across scenes nor subscribed to device changes.
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
    Audio::ConfigurationChanged().Add(this, &SoundManager::OnAudioConfigurationChanged);
}

void SoundManager::OnAudioConfigurationChanged() {
    // Settings are applied before the event is raised, so listeners that start their audio again
    // do so after that step.
    if (GameManager::I) GameManager::I->ApplySettings();
    OnAudioReset.Raise();
}

void SoundManager::OnAudioConfigChange(Ref<SaveManager> saveManager) {
    if (!saveManager || !saveManager->Settings()) return;
    const SettingsSave& saved = *saveManager->Settings();
    // Volume and mute flag are saved separately; SetValue merges them into the single value that
    // each adjustment takes.
    settings.AdjustMusicVolume(SoundManagerSettings::SetValue(saved.MusicVolume(), saved.MusicMuted()));
    settings.AdjustSoundVolume(SoundManagerSettings::SetValue(saved.SoundVolume(), saved.SoundMuted()));
}

void SoundManager::PlayCutscene(const Asset<AudioClip>& clip) {
    // A missing clip changes nothing: a running cutscene track goes on and no event is raised.
    if (!clip) return;
    settings.custsceneOut->SetClip(clip);
    settings.custsceneOut->Play();
    _cutscene = true;
    OnCutscene.Raise(true);
}

void SoundManager::TerminateCutsceneAudio() {
    settings.custsceneOut->Stop();
    // Lets go of the clip, so the source does not hold on to the finished soundtrack.
    settings.custsceneOut->SetClip(nullptr);
    // The end is announced only if a start was, so this may be called at any time, even twice. The
    // flag is cleared before listeners run.
    if (std::exchange(_cutscene, false)) OnCutscene.Raise(false);
}

void SoundManager::GetHomePlanetSounds(const HomePlanetSounds& data, bool connect) {
    // When disconnecting, `data` is ignored and an empty set takes its place.
    homePlanetSounds = connect ? data : HomePlanetSounds{};
}
