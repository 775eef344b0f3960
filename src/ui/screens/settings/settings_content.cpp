/*
 * Shows the player's stored preferences and writes each change back. Activation reads the save
 * into the widgets; from then on a handler typically updates the save, saves it, applies the value
 * to the running game and redraws its own widget. Sliders are set without notification, so a
 * redraw does not come back as a new change. Language is the exception: stepping only changes what
 * is shown, and SetLanguage stores it and restarts the scene.
 */
#include "ui/screens/settings/settings_content.h"

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/font_material.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(SettingsContent);

namespace {

constexpr int TIER_COUNT = 3;
constexpr float AUDIBLE_VOLUME = 0.2f;  ///< What unmuting gives when the slider was dragged to 0.
// Seconds of unscaled time between clicks while the sound volume is being adjusted.
constexpr float SOUND_CLICK_INTERVAL = 0.166f;

SettingsSave& Saved() {
    return *SaveManager::I->Settings();
}

// The clamp keeps a stored index beyond the known tiers usable: 5 becomes 2, and -1 becomes 0.
int SavedTier() {
    return Math::Clamp(Saved().QualityTierIndex(), 0, TIER_COUNT - 1);
}

const std::vector<LanguageInfoData>& Languages() {
    return AssetManager::Assets().languageInfoData;
}

// What a mute switch leads to: the volume to apply, and whether it also replaces the stored one.
struct VolumeChange {
    float volume;
    bool store;
};

// Muting applies 0 but does not store it, so a stored 0.6 comes back on unmuting as {0.6, false}.
// With a stored 0 there is nothing to return to, so the result is {0.2, true}; it has to be stored
// because the refresh methods read the volume from the save.
VolumeChange Toggled(bool muted, float storedVolume) {
    if (!muted) return {0, false};
    return storedVolume > 0 ? VolumeChange{storedVolume, false} : VolumeChange{AUDIBLE_VOLUME, true};
}

}  // namespace

void QualityTierInfo::Describe(Fields& fields) {
    fields("qualityLevel", qualityLevel);
    fields("color", color);
    fields("title", title);
}

void SettingsContent::SwitchIcons::Describe(Fields& fields) {
    fields("enabledIcon", enabledIcon);
    fields("disabledIcon", disabledIcon);
}

void SettingsContent::SwitchIcons::Show(bool on) const {
    enabledIcon->SetActive(on);
    disabledIcon->SetActive(!on);
}

void SettingsContent::Describe(Fields& fields) {
    fields("musicSlider", musicSlider);
    fields("soundSlider", soundSlider);
    fields("musicIcons", musicIcons);
    fields("soundIcons", soundIcons);
    fields("hapticsIcons", hapticsIcons);
    fields("joystickIcons", joystickIcons);
    fields("objectivesIcons", objectivesIcons);
    fields("landscapeIcons", landscapeIcons);
    fields("hapticsButton", hapticsButton);
    fields("objectives", objectives);
    fields("vipOnlyAnimator", vipOnlyAnimator);
    fields("graphicsSlider", graphicsSlider);
    fields("sliderImage", sliderImage);
    fields("qualityType", qualityType);
    fields("qualityTierInfos", qualityTierInfos);
    fields("sliderAnimationDuration", sliderAnimationDuration);
    fields("languageFlag", languageFlag);
    fields("languageType", languageType);
    fields("chineseMaterial", chineseMaterial);
    fields("baseMaterial", baseMaterial);
    fields("languageSaveButton", languageSaveButton);
    fields("reloadInfo", reloadInfo);
    fields("languageSaveButtonAnimator", languageSaveButtonAnimator);

    fields.Method("ToggleMusic", &SettingsContent::ToggleMusic);
    fields.Method("ToggleSound", &SettingsContent::ToggleSound);
    fields.Method("AdjustMusic", &SettingsContent::AdjustMusic);
    fields.Method("AdjustSound", &SettingsContent::AdjustSound);
    fields.Method("IncreaseGraphics", &SettingsContent::IncreaseGraphics);
    fields.Method("DecreaseGraphics", &SettingsContent::DecreaseGraphics);
    fields.Method("SetQuality", &SettingsContent::SetQuality);
    fields.Method("ToggleHaptics", &SettingsContent::ToggleHaptics);
    fields.Method("ToggleJoystick", &SettingsContent::ToggleJoystick);
    fields.Method("ToggleObjectives", &SettingsContent::ToggleObjectives);
    fields.Method("ToggleOrientation", &SettingsContent::ToggleOrientation);
    fields.Method("NextLanguage", &SettingsContent::NextLanguage);
    fields.Method("PreviousLanguage", &SettingsContent::PreviousLanguage);
    fields.Method("SetLanguage", &SettingsContent::SetLanguage);
}

void SettingsContent::OnActivated() {
    // Read once per activation; ToggleOrientation relies on this copy.
    _availableOrientation = SaveManager::I->Game()->VipActivated();
    hapticsButton->SetActive(Remotes::Config().hapticsEnabled == 1);
    SetQualityVisuals(SavedTier(), true);
    RefreshMusic();
    RefreshSound();

    // Discards a language that was browsed but not saved. If the saved one is not in the list, the
    // first entry is shown, and SetLanguageVisuals then treats it as a change that can be saved.
    _languageIndex = 0;
    for (int index = 0; index < std::ssize(Languages()); ++index) {
        if (static_cast<int>(Languages()[index].language) == Saved().Language()) _languageIndex = index;
    }
    SetLanguageVisuals();

    hapticsIcons.Show(Saved().HapticsEnabled());
    joystickIcons.Show(Saved().DisplayJoystick());
    objectives->SetActive(Remotes::Config().objectivesUiSwitch == 1);
    objectivesIcons.Show(Saved().DisplayObjectives());
    landscapeIcons.Show(!ScreenExtension::IsPortrait());
    // The device may turn while the settings are open; the switch follows it.
    EventManager::UI.OnOrientationChanged.Add(
        this, [this](Screen::Orientation) { landscapeIcons.Show(!ScreenExtension::IsPortrait()); });
}

void SettingsContent::OnDeactivated() {
    // Pairs with the Add in OnActivated; without it, each reopening would add another handler.
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
}

void SettingsContent::ToggleMusic() {
    const VolumeChange change = Toggled(Saved().MusicMuted(), Saved().MusicVolume());
    ApplyMusic(change.volume, change.store);
    GameUI::ClickFeedback();
}

void SettingsContent::ToggleSound() {
    const VolumeChange change = Toggled(Saved().SoundMuted(), Saved().SoundVolume());
    ApplySound(change.volume, change.store);
    GameUI::ClickFeedback();
}

// The muted flag follows from the applied volume, so dragging the slider to 0 mutes and dragging
// it up unmutes. The save is updated before RefreshMusic, which draws from it.
void SettingsContent::ApplyMusic(float volume, bool saveVolume) {
    if (saveVolume) Saved().SetMusicVolume(volume);
    Saved().SetMusicMuted(volume <= 0);
    Saved().Save(true);
    SoundManager::I->Settings().AdjustMusicVolume(volume);
    RefreshMusic();
}

void SettingsContent::ApplySound(float volume, bool saveVolume) {
    // A dragged slider can call this many times a second; the interval keeps the clicks from
    // running together. Unscaled time lets it work while the game is paused.
    if (Time::Unscaled() - _lastSoundAdjustmentTime > SOUND_CLICK_INTERVAL) {
        SoundManager::I->ButtonClick(SoundManager::ButtonType::Select);
        _lastSoundAdjustmentTime = Time::Unscaled();
    }
    if (saveVolume) Saved().SetSoundVolume(volume);
    Saved().SetSoundMuted(volume <= 0);
    Saved().Save(true);
    SoundManager::I->Settings().AdjustSoundVolume(volume);
    RefreshSound();
}

void SettingsContent::RefreshMusic() {
    // Muting shows as 0 although the stored volume is kept. A notifying set could pass that 0 on
    // to AdjustMusic, which would store it and lose the volume to return to.
    const float volume = Saved().MusicMuted() ? 0 : Saved().MusicVolume();
    musicSlider->SetValueWithoutNotify(volume);
    musicIcons.Show(volume > 0);
}

void SettingsContent::RefreshSound() {
    const float volume = Saved().SoundMuted() ? 0 : Saved().SoundVolume();
    soundSlider->SetValueWithoutNotify(volume);
    soundIcons.Show(volume > 0);
}

void SettingsContent::IncreaseGraphics() {
    // Wraps from the highest tier to the lowest: (2 + 1) % 3 = 0.
    ChooseQuality((SavedTier() + 1) % TIER_COUNT);
}

void SettingsContent::DecreaseGraphics() {
    // Adding the count first avoids a negative remainder: tier 0 gives (0 + 3 - 1) % 3 = 2.
    ChooseQuality((SavedTier() + TIER_COUNT - 1) % TIER_COUNT);
}

void SettingsContent::SetQuality(float value) {
    // The slider counts from 1 and the tiers from 0, so 3 becomes tier 2. The clamp turns a 0 into
    // 1, and so into tier 0.
    ChooseQuality(Math::Clamp(Math::ToInt(value), 1, TIER_COUNT) - 1);
}

// Common end of the arrows and the slider. The tier is shown and applied before it is stored; the
// arrows take their next step from the stored value.
void SettingsContent::ChooseQuality(int tier) {
    GameUI::ClickFeedback();
    SetQualityVisuals(tier, false);
    GameManager::I->ApplyQualityTier(tier, false);
    Saved().SetQualityTierIndex(tier);
    Saved().Save(true);
}

void SettingsContent::SetQualityVisuals(int tier, bool instantSet) {
    // Tiers are matched by their level, not by their place in the list. A tier without an entry
    // leaves the widgets as they are.
    const auto info =
        std::ranges::find(qualityTierInfos, static_cast<QualityTierType>(tier), &QualityTierInfo::qualityLevel);
    if (info == qualityTierInfos.end()) return;
    const auto value = static_cast<float>(tier + 1);
    // With the slider and colour already at their goal, the routine below starts and ends on the
    // same values, so opening the settings shows no movement.
    if (instantSet) {
        graphicsSlider->SetValueWithoutNotify(value);
        sliderImage->SetColor(info->color);
    }
    // Two running animations would both write the slider and its colour in every frame.
    _sliderAnimation.Stop();
    _sliderAnimation = StartRoutine(SliderAnimation(value, info->color));
    // This label is in the game's current language, whereas the language label takes the font of
    // the language being browsed.
    qualityType->SetFontMaterial(MaterialFor(Platform::Texts().Language()));
    qualityType->SetColor(info->color);
    qualityType->SetKey(info->title);
}

Routine SettingsContent::SliderAnimation(float endValue, Color endColor) {
    // Starting from what is on screen lets a new choice take over an unfinished animation without
    // a jump.
    const float startValue = graphicsSlider->Value();
    const Color startColor = sliderImage->GetColor();
    for (float progress = 0; progress < 1;) {
        // Progress grows before it is used, so the last pass draws at 1 or slightly above: with
        // 0.5 seconds and frames of 0.2 it takes the values 0.4, 0.8 and 1.2. Nothing sets the end
        // value after the loop, so the curves have to bring the slider there.
        progress += Time::UnscaledDelta() / sliderAnimationDuration;
        const CurveData& curves = AssetManager::Curves();
        graphicsSlider->SetValueWithoutNotify(Math::Lerp(startValue, endValue, curves.sliderValue.Evaluate(progress)));
        sliderImage->SetColor(Lerp(startColor, endColor, curves.sliderColor.Evaluate(progress)));
        co_yield Wait::NextFrame();
    }
}

void SettingsContent::ToggleHaptics() {
    const bool on = !Saved().HapticsEnabled();
    Saved().SetHapticsEnabled(on);
    Saved().Save(true);
    hapticsIcons.Show(on);
    // Saving alone would not reach the vibration that is already running in this session.
    Pellucor::Vibration::Toggle(on);
    GameUI::ClickFeedback();
}

void SettingsContent::ToggleJoystick() {
    Saved().SetDisplayJoystick(!Saved().DisplayJoystick());
    Saved().Save(true);
    joystickIcons.Show(Saved().DisplayJoystick());
    GameUI::ClickFeedback();
}

void SettingsContent::ToggleObjectives() {
    Saved().SetDisplayObjectives(!Saved().DisplayObjectives());
    Saved().Save(true);
    objectivesIcons.Show(Saved().DisplayObjectives());
}

void SettingsContent::ToggleOrientation() {
    // Without VIP the press only plays the hint; neither the save nor the icons change.
    if (!_availableOrientation) return vipOnlyAnimator->SetTrigger(AnimHash::SHOW);
    // The goal is the opposite of the present orientation, so portrait gives true here.
    const bool landscape = ScreenExtension::IsPortrait();
    Saved().SetLandscapeOrientation(landscape);
    Analytics::AnalyticsTracker::OnScreenOrientationChanged(
        EnumName(landscape ? Screen::Orientation::LandscapeLeft : Screen::Orientation::Portrait));
    landscapeIcons.Show(landscape);
    Saved().Save(true);
    // Comes after the new orientation has been set in the save. The icons were switched ahead of
    // the turn, and the orientation event sets them again from the actual state.
    Saved().SetupScreenOrientation();
}

void SettingsContent::StepLanguage(int step) {
    const auto count = static_cast<int>(Languages().size());
    // Wraps both ways: with 4 languages, a step of -1 from 0 gives 3. The list must not be empty,
    // since its size is the divisor.
    _languageIndex = (_languageIndex + step + count) % count;
    SetLanguageVisuals();
}

void SettingsContent::SetLanguageVisuals() {
    const LanguageInfoData& shown = Languages().at(_languageIndex);
    // Save button and reload notice appear only while the shown language differs from the saved
    // one, so stepping back to it hides them again.
    const bool changed = static_cast<int>(shown.language) != Saved().Language();
    languageSaveButton->SetActive(changed);
    reloadInfo->SetActive(changed);
    languageFlag->SetSprite(shown.icon);
    languageType->SetFontMaterial(MaterialFor(shown.language));
    languageType->SetKey(shown.title);
}

// Returns a reference to one of the two members, without copying the asset handle.
const Asset<FontMaterial>& SettingsContent::MaterialFor(TrelkitLanguage language) const {
    using enum TrelkitLanguage;
    return language == Chinese || language == Korean || language == Japanese ? chineseMaterial : baseMaterial;
}

void SettingsContent::SetLanguage() {
    languageSaveButtonAnimator->SetTrigger(AnimHash::PRESSED);
    const TrelkitLanguage language = Languages().at(_languageIndex).language;
    Saved().SetLanguage(static_cast<int>(language));
    // Has to precede the restart, after which the settings are read from the save again.
    Saved().Save(true);
    Platform::Texts().SetLanguage(language);
    GameManager::I->RestartScene();
}
