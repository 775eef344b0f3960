/*
 * Runs a refinery label on which a slider sets how many bakes one press orders. The slider's
 * position and the affordable maximum give dynamicAmount, which the texts display and the refine
 * button passes to the refinery's core. Sprite sheets load asynchronously, and each finished load
 * refreshes the texts. The reward area follows the remote configuration: it either keeps the base
 * label's product reward or offers a speed-up or completion, shown according to the queue.
 */
#include "refining/refineries/labels/slider_refinery_ui.h"
#include "foundation/utilities/developer_hook.h"

#include <memory>

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_stock.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(SliderRefineryUI, RefineryUI);

namespace {

constexpr float HAPTIC_COOLDOWN = 0.05f;

// Maps a position from 0 to 1 onto the range: for 0.2 to 0.8, a value of 0.25 gives 0.2 + 0.6 *
// 0.25 = 0.35. The value is not clamped here; SliderValue does that for the callers.
float Lerp(const RangeF& range, float value) {
    return range.min + (range.max - range.min) * value;
}

bool WorldLabelsHidden() {
    return DeveloperSwitches::worldUIDisabled;
}

}  // namespace

// The parts read as Optional are the ones that are null-checked before use; the others are
// dereferenced directly and have to be assigned.
void SliderRefineryUI::Describe(Fields& fields) {
    RefineryUI::Describe(fields);
    fields("dynamicSliderHolder", dynamicSliderHolder);
    fields("dynamicSliderRect", dynamicSliderRect);
    fields("dynamicSliderInfoPopup", dynamicSliderInfoPopup);
    fields("buttonRect", buttonRect);
    fields("buttonFillImage", buttonFillImage);
    fields("buttonFillRange", buttonFillRange);
    fields.Optional("buttonDividerRect", buttonDividerRect);
    fields("buttonDividerRange", buttonDividerRange);
    fields("rewardsText", rewardsText);
    fields("requirementsText", requirementsText);
    fields("slider", slider);
    fields.Optional("sliderFillImage", sliderFillImage);
    fields.Optional("sliderKnobImage", sliderKnobImage);
    fields("activeColor", activeColor);
    fields("inactiveColor", inactiveColor);
    fields.Inspect("dynamicAmount", dynamicAmount);
    fields.Method("OnSliderValueChanged", &SliderRefineryUI::OnSliderValueChanged);
    fields.Method("DynamicButton", &SliderRefineryUI::DynamicButton);
}

// A trader keeps the product reward whatever the configuration says. Any configured number other
// than 1 or 2 also falls back to it. The kind is worked out afresh on each call rather than
// stored, so the label's texts, animation and reward all follow the same rule.
SliderRefineryUI::RewardKind SliderRefineryUI::GetRewardKind() const {
    if (GetRefinery()->Data()->IsTraderRefinery()) return RewardKind::Product;
    switch (Remotes::Config().refineryRewardButtonType) {
        case 1: return RewardKind::SpeedUp;
        case 2: return RewardKind::Complete;
        default: return RewardKind::Product;
    }
}

float SliderRefineryUI::SliderValue() const {
    return std::clamp(slider->Value(), 0.0f, 1.0f);
}

// Set-up.

void SliderRefineryUI::Initialize(Ref<Refinery> owner, Action<> onInitialized) {
    // The slider is set up inside the base label's completion callback, after the caller's own
    // callback has run. Until then _initialized is false and slider events are ignored.
    RefineryUI::Initialize(owner, {this, [this, onInitialized] {
                                       onInitialized();
                                       InitializeSlider();
                                   }});
}

void SliderRefineryUI::InitializeSlider() {
    // Set without notifying, since the amount and the fill are not ready to follow the slider yet.
    slider->SetValueWithoutNotify(SLIDER_START);
    dynamicSliderRect->SetActive(false);
    // The colours are turned into text once here, because UpdateDynamicAmount puts them into
    // rich-text tags on each refresh.
    availableColor = enoughResourcesColor.ToHexRgb();
    unavailableColor = notEnoughResourcesColor.ToHexRgb();
    UpdateSlider();
    _initialized = true;
}

void SliderRefineryUI::UpdateProducts() {
    RefineryUI::UpdateProducts();
    // Once the sheet's name is known it is not loaded again. The flag is set only at the end of
    // the chain, so if the data or the sheet comes back null, the next call tries again.
    if (productSpritesLoaded || !product) return;
    AssetManager::Assets().GetProductData(product->productKey, "LevelResources",
                                          {this, [this](Asset<ProductData> data) {
                                               if (!data) return;
                                               data->GetSpriteAssetOverlay({this, [this](Asset<SpriteAsset> sheet) {
                                                                                if (!sheet) return;
                                                                                productSpriteAsset = sheet->Name();
                                                                                productSpritesLoaded = true;
                                                                                // Refreshes that came before the sheet returned
                                                                                // early, so the texts are written now.
                                                                                UpdateDynamicAmount();
                                                                            }});
                                           }});
}

void SliderRefineryUI::UpdateRequirements(bool updateProductsForAd) {
    RefineryUI::UpdateRequirements(updateProductsForAd);
    if (requirementSpritesLoaded || requirements.empty()) return;
    // The loads finish separately and share this counter, which outlives the method because each
    // callback holds it. With three requirements, the first two callbacks only count and the third
    // sets the flag and refreshes the texts.
    const auto loaded = std::make_shared<std::size_t>(0);
    // Taken before the loop, so that a load finishing at once is still measured against the full
    // number.
    const std::size_t count = requirements.size();
    for (const ResourceInfo& requirement : requirements) {
        const auto data = AssetManager::Assets().GetResourceUIData(requirement.resourceType);
        // Without interface data for the resource, the name of its enum value serves as the sheet
        // name. UpdateDynamicAmount has to build the same name, or its tag would refer to another
        // sheet than the one loaded here.
        const std::string sheet = data ? data->spriteAsset : EnumName(requirement.resourceType);
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + "Overlay.asset",
                                      {this, [this, loaded, count](Asset<SpriteAsset>) {
                                           if (++*loaded < count) return;
                                           requirementSpritesLoaded = true;
                                           UpdateDynamicAmount();
                                       }});
    }
}

// The amount on the slider.

void SliderRefineryUI::UpdateDynamicAmount() {
    // Without the product's sheet there is no icon to write, and dynamicAmount keeps its previous
    // value, which is 1 on a new label.
    if (!productSpritesLoaded || !product) return;
    dynamicAmount = RefineryStock::CountAt(SliderValue(), maximumProducts);
    // The amount counts bakes, not products: 3 bakes of a product that yields 2 show 6. Rewards
    // round down and requirements round up, so a shortened figure neither promises too much nor
    // asks too little.
    rewardsText->SetText(
        Labels::SpriteTag(productSpriteAsset) + " " +
        MathExt::FormatNumber(static_cast<double>(dynamicAmount) * product->amount, RoundingType::Down));
    if (requirements.empty()) return;
    std::string lines;
    for (const ResourceInfo& requirement : requirements) {
        const auto data = AssetManager::Assets().GetResourceUIData(requirement.resourceType);
        const std::string sheet = data ? data->spriteAsset : EnumName(requirement.resourceType);
        // Only the resources that are actually lacking turn to the unavailable colour; the others
        // keep the available one even though the bake as a whole cannot be paid for.
        const bool short_ = !resourcesAvailable && RefineryStock::Lacks(requirement);
        // When the stock pays for a bake, the price covers the chosen amount: 5 wood for each of 3
        // bakes shows 15. Otherwise the price of a single bake is shown, so that the player sees
        // the least he needs.
        const double amount =
            resourcesAvailable ? static_cast<double>(requirement.amount) * dynamicAmount : requirement.amount;
        if (!lines.empty()) lines += "<br>";
        lines += "<color=#" + (short_ ? unavailableColor : availableColor) + ">" +
                 Labels::SpriteTag(sheet + "Overlay") + "</color> " + MathExt::FormatNumber(amount, RoundingType::Up);
    }
    requirementsText->SetText(lines);
}

void SliderRefineryUI::UpdateSlider() {
    const float value = SliderValue();
    buttonFillImage->SetFillAmount(Lerp(buttonFillRange, value));
    // Only x follows the slider; the divider's anchored y is set to 0.
    if (buttonDividerRect) buttonDividerRect->SetAnchoredPosition({Lerp(buttonDividerRange, value), 0});
}

void SliderRefineryUI::OnSliderValueChanged() {
    if (!_initialized) return;
    // Kept to tell whether the drag reached another whole amount, since many slider positions give
    // the same one.
    const int before = dynamicAmount;
    UpdateDynamicAmount();
    UpdateSlider();
    // The texts and the fill follow every change, but the vibration needs a new amount and at
    // least HAPTIC_COOLDOWN since the last one, so a fast drag does not buzz without pause.
    if (dynamicAmount == before || Time::Now() <= hapticCooldownEndTime) return;
    hapticCooldownEndTime = Time::Now() + HAPTIC_COOLDOWN;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
}

void SliderRefineryUI::DynamicButton() {
    // Without the stock for a bake, the press only explains what is wrong and nothing is ordered.
    if (!resourcesAvailable) return ShowTip(dynamicSliderInfoPopup, Localize("missingResources"));
    SoundManager::I->ThrowResource(true);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (!GetRefinery()->Data()->refiningDisablesButtons) {
        CustomAnimator::Play(this, TransitionLocalScale(buttonRect, AssetManager::Curves().buttonPop), buttonRoutines);
    }
    // Orders the amount last written by UpdateDynamicAmount, so the order matches the number on
    // the label.
    GetRefinery()->Core()->Refine(GetRefinery()->GetLevel()->GetPlayer(), requirements, dynamicAmount);
}

// The button row.

void SliderRefineryUI::UpdateButtons(bool updateProductsForAd) {
    // A hidden row is left as it is; its slider and texts catch up at the next call made while the
    // buttons are enabled.
    if (!ButtonsEnabled()) return;
    RefineryUI::UpdateButtons(updateProductsForAd);
    if (GetRewardKind() != RewardKind::Product) PlayAdButtonToggleAnimationBasedOnQueueAndSpeed();
    // With stock for one bake only the knob rests at the left end; once the stock pays for more it goes back to
    // where the player left it, so that the amount follows what he holds.
    const bool several = maximumProducts > 1;
    // The position is saved only on the first call without enough stock. On later ones the knob
    // already stands at 0, and saving that would lose the player's choice. A knob at 0.6 thus goes
    // to 0, stays there over repeated calls, and returns to 0.6 when the stock pays for two bakes.
    if (!several && !_pinned) chosenValue = slider->Value();
    if (several && _pinned) slider->SetValueWithoutNotify(chosenValue);
    if (!several) slider->SetValueWithoutNotify(0);
    _pinned = !several;
    slider->SetInteractable(several);
    // The slider was moved without notifying, so the amount and the fill have to be refreshed by
    // hand.
    UpdateDynamicAmount();
    UpdateSlider();
    for (const Ref<Image>& part : {sliderFillImage, sliderKnobImage}) {
        if (part) part->SetColor(several ? activeColor : inactiveColor);
    }
}

void SliderRefineryUI::ToggleButtons(bool enable, bool force) {
    // Repeating the current state does nothing unless forced, so the scale transition does not
    // start again.
    if (WorldLabelsHidden() || (ButtonsEnabled() == enable && !force)) return;
    RefineryUI::ToggleButtons(enable, force);
    const CurveData& curves = AssetManager::Curves();
    // Read again after the base call, so that the slider follows the state the base label ended up
    // in rather than the one asked for.
    if (ButtonsEnabled()) {
        dynamicSliderHolder->SetActive(true);
        dynamicSliderRect->SetActive(true);
        CustomAnimator::Play(this, TransitionLocalScale(dynamicSliderRect, curves.buttonShow), visiblityRoutines);
        return;
    }
    // The holder is switched off through the transition's callback, not at once, so that the
    // shrinking can be seen.
    const Action<> hide(this, [this] { dynamicSliderHolder->SetActive(false); });
    CustomAnimator::Play(this, TransitionLocalScale(dynamicSliderRect, curves.buttonHide, hide), visiblityRoutines);
}

// The reward area.

void SliderRefineryUI::SetSelectableButtonLabels() {
    std::string text;
    switch (GetRewardKind()) {
        case RewardKind::Product: return RefineryUI::SetSelectableButtonLabels();
        case RewardKind::SpeedUp:
            // A multiplier of 2 reads " 2x Speed ".
            text = fmt::format(" {}x Speed ", MathExt::FormatNumber(Remotes::Config().refinerySpeedMultiplier));
            break;
        case RewardKind::Complete: text = " Complete "; break;
    }
    for (const Ref<Text>& label : selectableButtonLabels) {
        if (label) label->SetText(text);
    }
}

void SliderRefineryUI::PlayAdButtonToggleAnimation() {
    // While the buttons are enabled, a speed-up or completion offer is left to
    // PlayAdButtonToggleAnimationBasedOnQueueAndSpeed; the base animation would take no account of
    // the queue.
    if (GetRewardKind() == RewardKind::Product || !ButtonsEnabled()) RefineryUI::PlayAdButtonToggleAnimation();
}

/// The speed-up and the completion are offered only while something is queued and not already sped up.
void SliderRefineryUI::PlayAdButtonToggleAnimationBasedOnQueueAndSpeed() {
    if (!showRefineAdButton || !refineAdAnimator || !refineAdAnimator->ActiveInHierarchy() ||
        Remotes::Config().refineryOfferPanelEnabled == 0) {
        return;
    }
    const Ref<Refinery> owner = GetRefinery();
    const bool offered = ButtonsEnabled() && owner->Core()->AmountQueued() > 0 && !owner->RewardSpeedUpActive();
    const bool visible = refineAdAnimator->GetBool(AnimHash::VISIBLE);
    // The animator's own flag records what was last asked for, so repeated updates fire no second
    // trigger.
    if (visible == offered) return;
    refineAdAnimator->SetTrigger(offered ? AnimHash::SHOW : AnimHash::HIDE);
    refineAdAnimator->SetBool(AnimHash::VISIBLE, offered);
}

void SliderRefineryUI::GiveReward(bool adReward) {
    switch (GetRewardKind()) {
        case RewardKind::Product: return RefineryUI::GiveReward(adReward);
        case RewardKind::SpeedUp: return GetRefinery()->ToggleRewardSpeedUp(true);
        case RewardKind::Complete: return Complete(adReward);
    }
}

// Finishes the queue in one go, then reports and shows the reward once the product's data has
// loaded. An empty queue or a refinery without current products grants nothing.
void SliderRefineryUI::Complete(bool adReward) {
    const Ref<Refinery> owner = GetRefinery();
    const std::vector<ProductInfo> current = owner->Data()->GetProductsCurrent();
    // Read before the sequence ends and the queue is emptied; the grant, the save and the reward
    // all use this one number.
    const int queued = owner->Core()->AmountQueued();
    if (current.empty() || queued < 1) return;
    const ProductInfo first = current.front();
    // Counts units of the first product only: 4 queued bakes of 3 units make 12.
    const int tracked = queued * first.amount;

    owner->Core()->EndRefiningSequence();
    owner->Core()->Refined(current, queued, {.dequeue = true, .forAd = true, .updateAmountQueued = true});
    LevelSave& save = *SaveManager::I->CurrentLevel();
    // The saved queue is taken down one bake at a time, and both saves are written before the
    // asynchronous load, so the grant does not depend on that load finishing.
    for (int unit = 0; unit < queued; ++unit) save.DequeueRefineryProduct(owner->ElementIndex());
    save.Save(true);
    SaveManager::I->Game()->Save(true);

    AssetManager::Assets().GetProductData(
        first.productKey, {this, [owner, tracked, adReward](Asset<ProductData> data) {
                               if (!data || !data->resourceData) return;
                               const ResourceType type = data->resourceData->type;
                               // Only a reward earned with an advertisement is tracked; the
                               // display below is the same either way.
                               if (adReward) {
                                   Analytics::AnalyticsTracker::TrackRewardedADResources(tracked, 0, EnumName(type));
                               }
                               owner->ShowReward({{type, tracked}});
                           }});
}
