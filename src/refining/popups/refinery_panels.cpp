/*
 * Shows a refinery inside its popup and passes the player's input back. The outer panel forwards
 * button presses to the popup and, in Setup, hands the popup's refinery to the info panel, the
 * timer and the reward buttons; the slider gets it through its own Setup. Both must have happened
 * before the parts are asked for texts or counts. A slider change runs through its listeners to
 * the info panel, which turns the value into an amount, two texts and a turn of the cog.
 */
#include "refining/popups/refinery_panels.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/animation/anim_hash.h"
#include "refining/popups/refinery_cog_animator.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_popup.h"
#include "refining/popups/refinery_reward_buttons.h"
#include "refining/popups/refinery_timer_panel.h"
#include "refining/refineries/refinery.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/pools/pool_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(RefineryPanel);
REGISTER_COMPONENT(RefineryInfoPanel);
REGISTER_COMPONENT(RefinerySliderPanel);
REGISTER_COMPONENT(RefineryNoSliderPanel);

namespace {

// SetRefining enlarges the cog by a fifth, and SetIdle brings it back to 1.
constexpr float REFINING_COG_SCALE = 1.2f;
constexpr float SINGLE_GAIN_SCALE = 1.5f;
constexpr float GAIN_SCALE = 2.5f;
constexpr float GAIN_LIFT = 0.15f;  ///< World units above the pivot.

}  // namespace

void RefineAnimationValues::Describe(Fields& fields) {
    fields("toRefineDuration", toRefineDuration);
    fields("toIdleDuration", toIdleDuration);
    fields("toRefineEase", toRefineEase);
    fields("toIdleEase", toIdleEase);
    fields("cogIdlePositionX", cogIdlePositionX);
    fields("cogRefinePositionX", cogRefinePositionX);
    fields("productIdlePositionX", productIdlePositionX);
    fields("productRefinePositionX", productRefinePositionX);
}

// The info panel

void RefineryInfoPanel::Describe(Fields& fields) {
    fields("requirementsText", requirementsText);
    fields("productText", productText);
    fields("infoPopupSpawnPivot", infoPopupSpawnPivot);
    fields("animatedContentTransform", animatedContentTransform);
    fields("animationValues", animationValues);
    fields("cogIcon", cogIcon);
    fields("cogAnimator", cogAnimator);
    fields("animatedArrowFX", animatedArrowFX);
    fields("animatedArrowFXAnimator", animatedArrowFXAnimator);
}

void RefineryInfoPanel::Initialize() {
    // The cog is prepared here, before a slider change or ToggleAnimation can turn it.
    cogAnimator->Initialize();
}

void RefineryInfoPanel::SubscribeToSliderChange(RefinerySliderPanel& sliderPanel) {
    sliderPanel.AddListener({this, &RefineryInfoPanel::OnSliderValueChanged});
}

void RefineryInfoPanel::OnSliderValueChanged(float sliderValue) {
    // The listener is added when the popup is initialized, so the slider can report a change
    // before Setup has given this panel a refinery.
    if (!_refinery) return;
    UpdateTextsOffTimer(_refinery->Helper()->GetDynamicAmount(sliderValue));
    cogAnimator->SetRotationBySliderValue(sliderValue);
}

// Both texts are asked for with the same amount, so cost and product belong together. They arrive
// separately, each through its own callback.
void RefineryInfoPanel::UpdateTextsOffTimer(int dynamicAmount) {
    const auto& helper = _refinery->Helper();
    helper->LoadDynamicRequirementsText(
        dynamicAmount, {requirementsText, [this](const std::string& text) { requirementsText->SetText(text); }});
    helper->LoadDynamicProductAmountText(
        dynamicAmount, {productText, [this](const std::string& text) { productText->SetText(text); }});
}

// Shows the cost of a single refine, and the product as a large icon with the stats below it. The
// stats come last because they may leave a color tag open.
void RefineryInfoPanel::UpdateTexts(const std::string& statText) {
    const auto& helper = _refinery->Helper();
    helper->LoadRequirementsText(
        {requirementsText, [this](const std::string& text) { requirementsText->SetText(text); }});
    helper->LoadProductSpriteText({productText, [this, statText](const std::string& icon) {
                                       productText->SetText("<size=144>" + icon + "</size><br>" + statText);
                                   }});
}

void RefineryInfoPanel::SetMountableTexts() {
    const auto& helper = _refinery->Helper();
    helper->LoadRequirementsText(
        {requirementsText, [this](const std::string& text) { requirementsText->SetText(text); }});
    helper->LoadProductSpriteText({productText, [this](const std::string& icon) {
                                       // The tags place the icon inside the text, so the position
                                       // of the text object stays free for MoveTo.
                                       productText->SetText("<voffset=-100><margin-right=25>" + icon);
                                   }});
}

// Writes two different figures: the product text covers all that is still queued, while the rising
// text covers only the refines counted by amount.
void RefineryInfoPanel::UpdateProductTextOnTimer(int amount) {
    const auto& helper = _refinery->Helper();
    helper->LoadProductTextOnTimer({productText, [this](const std::string& text) { productText->SetText(text); }});
    helper->LoadDynamicProductAmountText(
        amount, {this, [this, amount](const std::string& text) { ShowRisingText(text, amount); }});
}

void RefineryInfoPanel::ShowRisingText(const std::string& text, int amount) {
    const Template<InfoPopup>& original = AssetManager::Assets().infoPopupUI;
    if (!original) return;
    const Ref<InfoPopup> popup = PoolManager::Spawn<InfoPopup>(original);
    Vector3 position = infoPopupSpawnPivot->GetTransform()->Position();
    // The test is on the number of refines, not on the units in the text: one refine that gives 5
    // still rises from the pivot itself in the smaller size. Other amounts start higher and
    // larger.
    if (amount != 1) position.y += GAIN_LIFT;
    const float scale = amount == 1 ? SINGLE_GAIN_SCALE : GAIN_SCALE;
    // The callback returns the popup to the pool it was spawned from, which is why it holds the
    // template as well. The popup must not be used once it has gone back.
    popup->Show(position, Quat::IDENTITY, Vector3{scale, scale, scale}, GetTransform(), "+" + text,
                {popup, [popup, original] { PoolManager::Return(original, popup); }});
}

// Carries out both changes of state, with the targets given by the caller. Positions change only
// in x, so the heights set in the layout are kept.
void RefineryInfoPanel::MoveTo(float contentX, float cogScale, float productX, float requirementsAlpha, bool animate,
                               float duration, Ease ease) {
    const Ref<RectTransform> product = productText->GetRectTransform();
    // Stopped before the jump as well as before a new animation, since a sequence still running
    // would go on writing over the values set here.
    _animationSequence.Kill();
    if (!animate) {
        animatedContentTransform->SetAnchoredPosition({contentX, animatedContentTransform->AnchoredPosition().y});
        cogIcon->GetTransform()->SetLocalScale(Vector3{cogScale, cogScale, cogScale});
        product->SetAnchoredPosition({productX, product->AnchoredPosition().y});
        requirementsText->SetAlpha(requirementsAlpha);
        return;
    }
    // Append starts the sequence and each Join runs beside it, so the four changes together take
    // one duration, not four.
    _animationSequence = Tween::Sequence(this)
                             .Append(Tween::AnchoredMoveX(animatedContentTransform, contentX, duration))
                             .Join(Tween::Scale(cogIcon->GetTransform(), cogScale, duration))
                             .Join(Tween::AnchoredMoveX(product, productX, duration))
                             .Join(Tween::Fade(Ref<Graphic>(requirementsText), requirementsAlpha, duration))
                             .SetEase(ease)
                             .SetUnscaled();
}

// The cost fades out entirely while refining, leaving cog and product in their refining places.
void RefineryInfoPanel::SetRefining(bool animate) {
    ToggleAnimation(true);
    MoveTo(animationValues.cogRefinePositionX, REFINING_COG_SCALE, animationValues.productRefinePositionX, 0, animate,
           animationValues.toRefineDuration, animationValues.toRefineEase);
}

// The reverse of SetRefining: the cost becomes visible again, and cog and product go back to their
// idle places.
void RefineryInfoPanel::SetIdle(bool animate) {
    ToggleAnimation(false);
    MoveTo(animationValues.cogIdlePositionX, 1, animationValues.productIdlePositionX, 1, animate,
           animationValues.toIdleDuration, animationValues.toIdleEase);
}

void RefineryInfoPanel::ToggleAnimation(bool value) {
    // Parts switched off for a kind of popup are passed over: the mount and item popups hide the
    // cog, the trader hides the arrow. Visibility therefore has to be chosen before the state is
    // set, as a part shown later does not catch up by itself.
    if (cogIcon->IsActive()) cogAnimator->SetIdleRotationActive(value);
    if (animatedArrowFX->IsActive()) animatedArrowFXAnimator->SetBool(AnimHash::RUN, value);
}

void RefineryInfoPanel::SetCogActive(bool value) {
    cogIcon->SetActive(value);
}

void RefineryInfoPanel::SetAnimatedArrowFXActive(bool value) {
    animatedArrowFX->SetActive(value);
}

// The slider

void RefinerySliderPanel::Describe(Fields& fields) {
    fields("sliderPanel", sliderPanel);
    fields("sliderText", sliderText);
    fields("slider", slider);
    fields("sliderVisuals", sliderVisuals);
    fields("grayScaleMaterial", grayScaleMaterial);
}

// The change is raised even if the handle has not moved, as another refinery may need other texts
// at the same position. Listeners must be added before this to get that first call.
void RefinerySliderPanel::Setup(Ref<Refinery> refinery) {
    _refinery = refinery;
    UpdateInteractivity();
    CallValueChange();
}

void RefinerySliderPanel::UpdateInteractivity() {
    const int count = _refinery->Helper()->GetMaxProductCount();
    // With a count of 0 the slider is locked and gray; from 1 on it can be dragged.
    slider->SetInteractable(count > 0);
    // With nothing affordable the handle goes back to one product, whose cost and time the texts then show; at the
    // other end they would speak of none.
    if (count < 1 && slider->Value() > slider->MinValue()) slider->SetValue(slider->MinValue());
    // Null takes the gray material off again, so the visuals recover as soon as something can be
    // paid.
    for (const Ref<Image>& visual : sliderVisuals) visual->SetMaterial(count < 1 ? grayScaleMaterial : nullptr);
}

// Adds to the listeners already there, so a caller that subscribes twice would be called twice.
void RefinerySliderPanel::AddListener(Action<float> action) {
    slider->OnValueChanged().Add(std::move(action));
}

// Raises the change by hand with the present value. This is for cases where the stock has changed
// but the handle has not, when the slider would have nothing to report and the texts would stay
// old.
void RefinerySliderPanel::CallValueChange() {
    slider->OnValueChanged().Raise(slider->Value());
}

float RefinerySliderPanel::SliderValue() const {
    return slider->Value();
}

void RefinerySliderPanel::SetActive(bool value) {
    sliderPanel->SetActive(value);
}

void RefinerySliderPanel::SetText(const std::string& text) {
    sliderText->SetText(text);
}

void RefineryNoSliderPanel::Describe(Fields& fields) {
    fields("noSliderPanel", noSliderPanel);
    fields("noSliderText", noSliderText);
}

void RefineryNoSliderPanel::SetActive(bool value) {
    noSliderPanel->SetActive(value);
}

void RefineryNoSliderPanel::SetText(const std::string& text) {
    noSliderText->SetText(text);
}

// The panel

void RefineryPanel::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("refineryIcon", refineryIcon);
    fields("refineButtonText", refineButtonText);
    fields("refineButton", refineButton);
    fields("availableButtonBackground", availableButtonBackground);
    fields("unavailableButtonBackground", unavailableButtonBackground);
    fields("refineryInfoPanel", refineryInfoPanel);
    fields("sliderPanel", sliderPanel);
    fields("refineryNoSliderPanel", refineryNoSliderPanel);
    fields("timerPanel", timerPanel);
    fields("refineryRewardButtons", refineryRewardButtons);
    fields("missingResourcesInfoPopup", missingResourcesInfoPopup);
    fields("refineAdInfoPopup", refineAdInfoPopup);
    fields.Method("OnTicketButton", &RefineryPanel::OnTicketButton);
    fields.Method("OnAdButton", &RefineryPanel::OnAdButton);
    fields.Method("OnRefineButton", &RefineryPanel::OnRefineButton);
    fields.Method("OnCloseButton", &RefineryPanel::OnCloseButton);
}

void RefineryPanel::Initialize(Ref<RefineryPopup> refineryPopup) {
    // Kept first, as Setup and the button handlers all go through the popup without a check.
    _refineryPopup = refineryPopup;
    refineryInfoPanel->Initialize();
    refineryRewardButtons->Initialize();
}

// Takes the refinery from the popup, which must already have one. Runs for each refinery shown,
// unlike Initialize, which only prepares the parts.
void RefineryPanel::Setup() {
    const Ref<Refinery> refinery = _refineryPopup->GetRefinery();
    refineryInfoPanel->Setup(refinery);
    timerPanel->Setup(refinery);
    refineryRewardButtons->Setup(refinery);
    UpdateTierAvailability();
    // Clears what the two info popups may still show from before, so it does not appear beside
    // another refinery.
    missingResourcesInfoPopup->Clear();
    refineAdInfoPopup->Clear();
}

// Exactly one of the two backgrounds is on. Only the look changes here: a press still reaches the
// popup, which decides what to do with it. It has to be called again after a refine, as the item
// popup does, because the tier may have changed.
void RefineryPanel::UpdateTierAvailability() {
    const bool available = _refineryPopup->GetRefinery()->TierAvailable();
    availableButtonBackground->SetActive(available);
    unavailableButtonBackground->SetActive(!available);
}

// Forwarded and not handled here, since the popups differ: the tool popup, for one, turns this
// press into a time skip during a run.
void RefineryPanel::OnTicketButton() {
    _refineryPopup->OnTicketButton();
}
void RefineryPanel::OnAdButton() {
    _refineryPopup->OnAdButton();
}
void RefineryPanel::OnRefineButton() {
    _refineryPopup->OnRefineButton();
}
void RefineryPanel::OnCloseButton() {
    _refineryPopup->Close();
}

void RefineryPanel::SetTitle(const std::string& text) {
    titleText->SetText(text);
}
void RefineryPanel::SetRefineButtonText(const std::string& text) {
    refineButtonText->SetText(text);
}

void RefineryPanel::SetRefineryIcon(Asset<Sprite> sprite) {
    // The object is switched on again because HideRefineryIcon may have turned it off.
    refineryIcon->GetObject()->SetActive(true);
    refineryIcon->SetSprite(std::move(sprite));
}

void RefineryPanel::HideRefineryIcon() {
    refineryIcon->GetObject()->SetActive(false);
}
