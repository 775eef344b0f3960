#include <cmath>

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
#include "shell/publisher/remotes.h"

namespace {

struct TierSettings {
    float resolution;
    float fogDistance;
    int frameRate;
};

/// By `QualityTierType`.
constexpr TierSettings TIERS[] = {{0.8f, 0.8f, 30}, {0.9f, 0.9f, 60}, {1, 1, 60}};
constexpr int DEFAULT_FRAME_RATE = 60;

int ChooseQualityTier() {
    const int remote = Remotes::Config().graphicsDefaultSetting;
    const int index = remote < 1 ? static_cast<int>(DeviceInfo::QualityTier()) : remote - 1;
    SettingsSave& settings = *SaveManager::I->Settings();
    settings.SetQualityTierIndex(index);
    settings.Save(true);
    return index;
}

void ApplyLooks(QualityTierType tier) {
    // TODO(audio_input): set the world camera's fog multiplier "QualityTier" to the tier's fogDistance; remove it on High.
    // TODO(world): the level's midTierFogDistanceOverride or lowTierFogDistanceOverride replaces that distance.
    ShaderGlobals().SetKeyword("LOW_GRAPHICS", tier == QualityTierType::Low);
    ShaderGlobals().SetKeyword("MEDIUM_GRAPHICS", tier == QualityTierType::Medium);
}

void ApplyFrameRate(int tierFrameRate) {
    const int remote = Remotes::Config().graphicsTargetFrameRate;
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
    if (qualityTierIndex == quality.level && !force) return;
    const int index = qualityTierIndex < 0 ? ChooseQualityTier() : qualityTierIndex;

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
    const auto scaled = [multiplier](int pixels) { return static_cast<int>(std::ceil(static_cast<float>(pixels) * multiplier)); };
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
    // TODO(audio_input): adjust the music and sound volumes (-80 when muted) and toggle the haptics.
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
    EventManager::OnLanguageUpdate.Raise();
}
