/*
 * Turns the stored settings and the remote configuration into live values for the renderer, the
 * clock, the sound mixer, haptics and the texts. ApplySettings sets volumes and haptics, then
 * forces ApplyQualityTier, which passes its tier on to resolution, camera and shader looks, and
 * frame rate before it raises QualityChanged. The looks depend on the current level, so they are
 * applied again when a new level has loaded. ApplyLanguage stands apart and writes back to the
 * save when it has to replace the stored language.
 */
#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/shader_values.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/device_info.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"

namespace {

struct TierSettings {
    float resolution;
    float fogDistance;
    int frameRate;
};

/// By `QualityTierType`.
constexpr TierSettings TIERS[] = {{0.8f, 0.8f, 30}, {0.9f, 0.9f, 60}, {1, 1, 60}};
constexpr int DEFAULT_FRAME_RATE = 60;
constexpr float MUTED_VOLUME = -80;

int ChooseQualityTier() {
    const int remote = Remotes::Config().graphicsDefaultSetting;
    // The remote value counts from 1 and the tiers from 0, so 2 gives index 1, Medium; below 1 the
    // device's own tier decides.
    const int index = remote < 1 ? static_cast<int>(DeviceInfo::QualityTier()) : remote - 1;
    SettingsSave& settings = *SaveManager::I->Settings();
    settings.SetQualityTierIndex(index);
    settings.Save(true);
    return index;
}

// A level's own distance wins over the table. The caller asks for Low and Medium only; High would
// read the middle tier's override.
float FogDistance(QualityTierType tier) {
    if (const Ref<Level> level = LevelManager::CurrentLevel) {
        const Optional<float>& own =
            tier == QualityTierType::Low ? level->LowTierFogDistanceOverride() : level->MidTierFogDistanceOverride();
        if (own.Enabled()) return own.Value();
    }
    return TIERS[static_cast<int>(tier)].fogDistance;
}

void ApplyLooks(QualityTierType tier) {
    GameCamera& camera = *CameraManager::I->WorldCamera();
    if (tier == QualityTierType::High) {
        camera.RemoveMultiplier("QualityTier");
    } else {
        camera.AddDistanceMultiplier("QualityTier", FogDistance(tier));
    }
    // Both keywords are written on every call, so leaving a tier also clears its keyword; High
    // leaves both off.
    ShaderGlobals().SetKeyword("LOW_GRAPHICS", tier == QualityTierType::Low);
    ShaderGlobals().SetKeyword("MEDIUM_GRAPHICS", tier == QualityTierType::Medium);
}

void ApplyFrameRate(int tierFrameRate) {
    const int remote = Remotes::Config().graphicsTargetFrameRate;
    // A remote rate of 1 or more beats the tier's: 45 replaces the 30 of Low. The bound also keeps
    // zero out of the division below.
    const int frameRate = remote >= 1 ? remote : tierFrameRate;
    Quality::Current().targetFrameRate = frameRate;
    Time::SetFixedDelta(1.0f / static_cast<float>(frameRate));
}

TrelkitLanguage SupportedLanguage(TrelkitLanguage language) {
    using enum TrelkitLanguage;
    if (language == ChineseSimplified || language == ChineseTraditional) return Chinese;
    return AssetManager::Assets().ContainsLanguage(language) ? language : English;
}

}  // namespace

void GameManager::ApplyQualityTier(int qualityTierIndex, bool force) {
    Quality& quality = Quality::Current();
    // Forcing matters when the level already matches but resolution, looks and frame rate have yet
    // to be applied, as at start-up.
    if (qualityTierIndex == quality.level && !force) return;
    const int index = qualityTierIndex < 0 ? ChooseQualityTier() : qualityTierIndex;

    // Only the engine level is clamped; the index itself stays as given, and one past the table
    // keeps the present resolution and looks and runs at 60.
    quality.level = std::min(index, Quality::LEVEL_COUNT - 1);
    quality.antiAliasing = 0;
    const bool knownTier = index < std::ssize(TIERS);
    if (knownTier) {
        ChangeResolution(TIERS[index].resolution);
        ApplyLooks(static_cast<QualityTierType>(index));
    }
    ApplyFrameRate(knownTier ? TIERS[index].frameRate : DEFAULT_FRAME_RATE);
    EventManager::Events.QualityChanged.Raise();
}

void GameManager::ChangeResolution(float multiplier) {
    const auto scaled = [multiplier](int pixels) {
        // Scales the native size, not the current one, so repeated calls do not compound. Rounds
        // up: 1179 pixels at 0.8 give 943.2, hence 944.
        return static_cast<int>(std::ceil(static_cast<float>(pixels) * multiplier));
    };
    ChangeResolution(scaled(Screen::NativeResolution().x), scaled(Screen::NativeResolution().y));
}

void GameManager::ChangeResolution(int width, int height) {
    _changeResolutionProcess.Run(ChangeResolutionSequence(width, height));
}

Routine GameManager::ChangeResolutionSequence(int width, int height) {
    if (!Screen::IsPortrait()) std::swap(width, height);
    Screen::SetResolution(width, height);
    co_yield Wait::EndOfFrame();
}

void GameManager::ApplySettings() {
    if (!SaveManager::I || !SaveManager::I->Settings()) return;
    const SettingsSave& settings = *SaveManager::I->Settings();
    const SoundManagerSettings& mixer = SoundManager::I->Settings();
    // Muting replaces the volume sent to the mixer and leaves the stored one alone, so unmuting
    // brings it back.
    mixer.AdjustMusicVolume(settings.MusicMuted() ? MUTED_VOLUME : settings.MusicVolume());
    mixer.AdjustSoundVolume(settings.SoundMuted() ? MUTED_VOLUME : settings.SoundVolume());
    Pellucor::Vibration::Toggle(settings.HapticsEnabled());
    ApplyQualityTier(settings.QualityTierIndex(), true);
}

void GameManager::ApplyLanguage() {
    SettingsSave& settings = *SaveManager::I->Settings();
    const TrelkitLanguage language = SupportedLanguage(static_cast<TrelkitLanguage>(settings.Language()));
    if (static_cast<int>(language) != settings.Language()) {
        settings.SetLanguage(static_cast<int>(language));
        settings.Save(true);
    }
    Platform::Texts().SetLanguage(language);
    // Raised after the texts have switched, so listeners that read them again get the new
    // language.
    EventManager::OnLanguageUpdate.Raise();
}
