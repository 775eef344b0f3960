#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "platform/texts/trelkit_language.h"
#include "shell/game/quality_tier_type.h"

class Animator;
class FontMaterial;
class Image;
class Slider;
class Text;

/// How the settings show one quality tier.
struct QualityTierInfo {
    void Describe(Fields& fields);

    QualityTierType qualityLevel = QualityTierType::Low;
    Color color;
    std::string title;  ///< A text key.
};

/// The player's preferences: volumes, quality, language and the switches. Each change is stored at once.
class SettingsContent : public Component {
public:
    /// Muting keeps the stored volume.
    void ToggleMusic();
    void ToggleSound();
    void AdjustMusic(float volume) { ApplyMusic(volume, true); }
    void AdjustSound(float volume) { ApplySound(volume, true); }

    void IncreaseGraphics();
    void DecreaseGraphics();
    /// From 1 to 3.
    void SetQuality(float value);

    void ToggleHaptics();
    void ToggleJoystick();
    void ToggleObjectives();
    /// For VIP players only.
    void ToggleOrientation();

    void NextLanguage() { StepLanguage(1); }
    void PreviousLanguage() { StepLanguage(-1); }
    /// Stores the language that is shown and reloads the game in it.
    void SetLanguage();

    void Describe(Fields& fields) override;

private:
    /// The two faces of a switch.
    struct SwitchIcons {
        void Show(bool on) const;
        void Describe(Fields& fields);

        Ref<SceneObject> enabledIcon;
        Ref<SceneObject> disabledIcon;
    };

    void OnActivated() override;
    void OnDeactivated() override;

    void ApplyMusic(float volume, bool saveVolume);
    void ApplySound(float volume, bool saveVolume);
    void RefreshMusic();
    void RefreshSound();

    void ChooseQuality(int tier);
    void SetQualityVisuals(int tier, bool instantSet);
    Routine SliderAnimation(float endValue, Color endColor);

    void StepLanguage(int step);
    void SetLanguageVisuals();
    const Asset<FontMaterial>& MaterialFor(TrelkitLanguage language) const;

    Ref<Slider> musicSlider, soundSlider;
    SwitchIcons musicIcons, soundIcons, hapticsIcons, joystickIcons, objectivesIcons, landscapeIcons;
    Ref<SceneObject> hapticsButton, objectives;  ///< Whole rows.
    Ref<Animator> vipOnlyAnimator;

    Ref<Slider> graphicsSlider;
    Ref<Image> sliderImage;
    Ref<Text> qualityType;
    std::vector<QualityTierInfo> qualityTierInfos;
    float sliderAnimationDuration = 0.5f;  ///< Seconds of unscaled time.

    Ref<Image> languageFlag;
    Ref<Text> languageType;
    Asset<FontMaterial> chineseMaterial, baseMaterial;
    Ref<SceneObject> languageSaveButton, reloadInfo;
    Ref<Animator> languageSaveButtonAnimator;

    float _lastSoundAdjustmentTime = 0;  ///< Unscaled.
    bool _availableOrientation = false;
    RoutineToken _sliderAnimation;
    int _languageIndex = -1;
};
