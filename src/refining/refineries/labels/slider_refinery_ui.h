#pragma once

#include <string>

#include "foundation/utilities/range.h"
#include "refining/refineries/labels/refinery_ui.h"

class Slider;

/// A resource refinery's label whose amount is chosen on a slider. By the remote configuration its reward area can
/// instead speed the queue up or complete it at once.
class SliderRefineryUI : public RefineryUI {
public:
    /// What the reward area grants, by the remote `refineryRewardButtonType`.
    enum class RewardKind { Product = 0, SpeedUp = 1, Complete = 2 };

    void Initialize(Ref<Refinery> refinery, Action<> onInitialized = {}) override;
    void ToggleButtons(bool enable, bool force) override;
    void UpdateProducts() override;
    void UpdateButtons(bool updateProductsForAd) override;
    void UpdateRequirements(bool updateProductsForAd) override;

    void OnSliderValueChanged();
    /// The refine button of the slider.
    void DynamicButton();
    int DynamicAmount() const { return dynamicAmount; }

    void Describe(Fields& fields) override;

protected:
    void GiveReward(bool adReward) override;
    void PlayAdButtonToggleAnimation() override;
    void SetSelectableButtonLabels() override;

private:
    static constexpr float SLIDER_START = 0.1f;  ///< Where a new label's knob stands.

    RewardKind GetRewardKind() const;
    void InitializeSlider();
    void UpdateDynamicAmount();
    void UpdateSlider();
    void PlayAdButtonToggleAnimationBasedOnQueueAndSpeed();
    /// Grants the whole queue at once.
    void Complete(bool adReward);
    float SliderValue() const;

    Ref<SceneObject> dynamicSliderHolder;
    Ref<RectTransform> dynamicSliderRect;
    Ref<InfoPopup> dynamicSliderInfoPopup;
    Ref<RectTransform> buttonRect;
    Ref<Image> buttonFillImage;
    RangeF buttonFillRange{0, 1};  ///< Fill at the slider's two ends.
    Ref<RectTransform> buttonDividerRect;
    RangeF buttonDividerRange{0, 0};  ///< Its x at the slider's two ends.
    Ref<Text> rewardsText;
    Ref<Text> requirementsText;
    Ref<Slider> slider;
    Ref<Image> sliderFillImage;
    Ref<Image> sliderKnobImage;
    Color activeColor{1, 1, 1, 1};
    Color inactiveColor{1, 1, 1, 1};

    int dynamicAmount = 1;
    std::string productSpriteAsset;   ///< The product's overlay atlas.
    float hapticCooldownEndTime = 0;  ///< Game time.
    std::string availableColor;       ///< Hexadecimal RGB.
    std::string unavailableColor;
    bool productSpritesLoaded = false;
    bool requirementSpritesLoaded = false;
    bool _initialized = false;
    bool _pinned = false;              ///< The knob is held at the left end for want of stock.
    float chosenValue = SLIDER_START;  ///< Where the knob stood when it was pinned.
    RoutineToken buttonRoutines;
    RoutineToken visiblityRoutines;
};
