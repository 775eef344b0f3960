#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class Animator;
class CustomButton;
class GraphicMaterial;
class Image;
class InfoPopup;
class RectTransform;
class Refinery;
class RefineryCogAnimator;
class RefineryPopup;
class RefineryRewardButtons;
class RefineryTimerPanel;
class Slider;
class Sprite;
class Text;

/// Where the info panel's content, cog and product stand while idle and while refining, and how they move between.
struct RefineAnimationValues {
    void Describe(Fields& fields);

    float toRefineDuration = 0.35f;  ///< Seconds.
    float toIdleDuration = 0.35f;    ///< Seconds of unscaled time.
    Ease toRefineEase = Ease::OutCubic;
    Ease toIdleEase = Ease::OutCubic;
    float cogIdlePositionX = 0;
    float cogRefinePositionX = 0;
    float productIdlePositionX = 0;
    float productRefinePositionX = 0;
};

/// What a refine takes and makes, with the cog between them; while refining, the product slides to the middle.
class RefineryInfoPanel : public Component {
public:
    void Initialize();
    void Setup(Ref<Refinery> refinery) { _refinery = refinery; }
    void SubscribeToSliderChange(class RefinerySliderPanel& sliderPanel);
    void OnSliderValueChanged(float sliderValue);
    void UpdateTextsOffTimer(int dynamicAmount);
    void UpdateTexts(const std::string& statText);
    void SetMountableTexts();
    /// The product with what is queued, and a rising "+N" for `amount`.
    void UpdateProductTextOnTimer(int amount);
    void SetRefining(bool animate);
    void SetIdle(bool animate);
    void ToggleAnimation(bool value);
    void SetCogActive(bool value);
    void SetAnimatedArrowFXActive(bool value);

    Ref<Text> RequirementsText() const { return requirementsText; }
    Ref<Text> ProductText() const { return productText; }

    void Describe(Fields& fields) override;

private:
    void ShowRisingText(const std::string& text, int amount);
    void MoveTo(float contentX, float cogScale, float productX, float requirementsAlpha, bool animate, float duration,
                Ease ease);

    Ref<Text> requirementsText;
    Ref<Text> productText;
    Ref<RectTransform> infoPopupSpawnPivot;
    Ref<RectTransform> animatedContentTransform;
    RefineAnimationValues animationValues;
    Ref<SceneObject> cogIcon;
    Ref<RefineryCogAnimator> cogAnimator;
    Ref<SceneObject> animatedArrowFX;
    Ref<Animator> animatedArrowFXAnimator;

    Ref<Refinery> _refinery;
    Tween _animationSequence;
};

/// How many to refine, from 1 to the most that the player can pay.
class RefinerySliderPanel : public Component {
public:
    void Setup(Ref<Refinery> refinery);
    void UpdateInteractivity();
    void AddListener(Action<float> action);
    void CallValueChange();
    float SliderValue() const;
    void SetActive(bool value);
    void SetText(const std::string& text);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> sliderPanel;
    Ref<Text> sliderText;
    Ref<Slider> slider;
    std::vector<Ref<Image>> sliderVisuals;
    Asset<GraphicMaterial> grayScaleMaterial;

    Ref<Refinery> _refinery;
};

/// A line of text in the slider's place, for what is made one at a time.
class RefineryNoSliderPanel : public Component {
public:
    void SetActive(bool value);
    void SetText(const std::string& text);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> noSliderPanel;
    Ref<Text> noSliderText;
};

/// The content of a refinery popup, wired in the editor.
class RefineryPanel : public Component {
public:
    void Initialize(Ref<RefineryPopup> refineryPopup);
    void Setup();
    void UpdateTierAvailability();

    void OnTicketButton();
    void OnAdButton();
    void OnRefineButton();
    void OnCloseButton();

    void SetTitle(const std::string& text);
    void SetRefineButtonText(const std::string& text);
    void SetRefineryIcon(Asset<Sprite> sprite);
    void HideRefineryIcon();

    Ref<CustomButton> RefineButton() const { return refineButton; }
    Ref<RefineryInfoPanel> InfoPanel() const { return refineryInfoPanel; }
    Ref<RefinerySliderPanel> SliderPanel() const { return sliderPanel; }
    Ref<RefineryNoSliderPanel> NoSliderPanel() const { return refineryNoSliderPanel; }
    Ref<RefineryTimerPanel> TimerPanel() const { return timerPanel; }
    Ref<RefineryRewardButtons> RewardButtons() const { return refineryRewardButtons; }
    Ref<InfoPopup> MissingResourcesInfoPopup() const { return missingResourcesInfoPopup; }
    Ref<InfoPopup> RefineAdInfoPopup() const { return refineAdInfoPopup; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleText;
    Ref<Image> refineryIcon;
    Ref<Text> refineButtonText;
    Ref<CustomButton> refineButton;
    Ref<SceneObject> availableButtonBackground;
    Ref<SceneObject> unavailableButtonBackground;
    Ref<RefineryInfoPanel> refineryInfoPanel;
    Ref<RefinerySliderPanel> sliderPanel;
    Ref<RefineryNoSliderPanel> refineryNoSliderPanel;
    Ref<RefineryTimerPanel> timerPanel;
    Ref<RefineryRewardButtons> refineryRewardButtons;
    Ref<InfoPopup> missingResourcesInfoPopup;
    Ref<InfoPopup> refineAdInfoPopup;

    Ref<RefineryPopup> _refineryPopup;
};
