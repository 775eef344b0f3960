/*
 * Drives a refinery's world label: the goods display and the row of buttons below it.
 * ToggleProducts and ToggleButtons decide what shows, and UpdateProducts and UpdateRequirements
 * copy the refinery's tier, prices and affordable count into members. The button updates and the
 * press handlers read these cached members, so a refresh has to run before a press can act on
 * current values. Presses hand the cached requirements and a count to the refinery's core. Product
 * names and icons arrive through asset callbacks, later than the call that asks for them.
 */
#include "refining/refineries/labels/refinery_ui.h"
#include "foundation/utilities/developer_hook.h"

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_stock.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/grayscale_toggler.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(RefineryUI, WorldUI);

namespace {

bool WorldLabelsHidden() {
    return DeveloperSwitches::worldUIDisabled;
}

/// Shows or hides with "Show" and "Hide", unless it is so already.
void AnimateVisible(Ref<Animator> animator, bool visible) {
    // An animator that is inactive in the hierarchy is left alone; OnActivated plays the label's
    // state again once the object comes back.
    if (animator && animator->ActiveInHierarchy()) WorldLabels::AnimateVisibility(*animator, visible);
}

}  // namespace

// Entries read with Optional may be absent, and the code tests those references before use. The
// animator, productsIcon, productsProgressBar and productsText are used without a test, so a label
// has to supply them.
void RefineryUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields.Optional("graphicRaycaster", graphicRaycaster);
    fields("animator", animator);
    fields.Optional("grayscaleElementToggler", grayscaleElementToggler);
    fields("productsIcon", productsIcon);
    fields("productsProgressBar", productsProgressBar);
    fields("productsText", productsText);
    fields.Optional("productsMaxReachedText", productsMaxReachedText);
    fields("refineButtonRowSize", refineButtonRowSize);
    fields("refineButtonPadding", refineButtonPadding);
    fields("enoughResourcesColor", enoughResourcesColor);
    fields("notEnoughResourcesColor", notEnoughResourcesColor);

    fields("showRefineSingleButton", showRefineSingleButton);
    fields.Optional("refineSingleButton", refineSingleButton);
    fields.Optional("refineSingleAnimator", refineSingleAnimator);
    fields.Optional("refineSingleButtonRect", refineSingleButtonRect);
    fields.Optional("refineSingleInfoPopup", refineSingleInfoPopup);
    fields.Optional("refineSingleTitleText", refineSingleTitleText);
    fields.Optional("refineSinglePriceText", refineSinglePriceText);

    fields("showRefineMaxButton", showRefineMaxButton);
    fields.Optional("refineMaxButton", refineMaxButton);
    fields.Optional("refineMaxAnimator", refineMaxAnimator);
    fields.Optional("refineMaxButtonRect", refineMaxButtonRect);
    fields.Optional("refineMaxInfoPopup", refineMaxInfoPopup);
    fields.Optional("refineMaxTitleText", refineMaxTitleText);
    fields.Optional("refineMaxPriceText", refineMaxPriceText);

    fields("showRefineAdButton", showRefineAdButton);
    fields("ignoreMaxProductReached", ignoreMaxProductReached);
    fields.Optional("refineAdButton", refineAdButton);
    fields.Optional("refineAdAnimator", refineAdAnimator);
    fields.Optional("refineAdInfoPopup", refineAdInfoPopup);
    fields.Optional("timedAdInfoPopup", timedAdInfoPopup);
    fields("selectableButtonLabels", selectableButtonLabels);
    fields("ticketAmountTexts", ticketAmountTexts);
    fields("refineAdCountdown", refineAdCountdown);
    fields.Optional("timed", timed);
    fields.Optional("untimed", untimed);
    fields.Optional("timedAnimator", timedAnimator);
    fields.Optional("untimedAnimator", untimedAnimator);
    fields.Optional("selectableTimedAnimator", selectableTimedAnimator);
    fields.Optional("selectableUntimedAnimator", selectableUntimedAnimator);
    fields("onRewardedWatched", onRewardedWatched);

    fields.Inspect("ProductsEnabled", _productsEnabled);
    fields.Inspect("ButtonsEnabled", _buttonsEnabled);
    fields.Inspect("maximumProducts", maximumProducts);
    fields.Inspect("maxProductReached", maxProductReached);
    fields.Method("RefineSingleButton", &RefineryUI::RefineSingleButton);
    fields.Method("RefineMaxButton", &RefineryUI::RefineMaxButton);
    fields.Method("RefineAdButton", &RefineryUI::RefineAdButton);
    fields.Method("RefineTicketButton", &RefineryUI::RefineTicketButton);
    fields.Method("TimerAdButton", &RefineryUI::TimerAdButton);
    // Two names lead to the same function here and for SelectAd below, so a button bound under
    // either one works.
    fields.Method("SelectTicketButton", &RefineryUI::SelectTicket);
    fields.Method("SelectTicket", &RefineryUI::SelectTicket);
    fields.Method("SelectAdButton", &RefineryUI::SelectAd);
    fields.Method("SelectAd", &RefineryUI::SelectAd);
}

// Lifetime.

void RefineryUI::Initialize(Ref<Refinery> owner, Action<> onInitialized) {
    // Set first, since the toggles below and the base class's Initialize call at the end all read
    // the refinery.
    refinery = owner;
    WorldLabels::UseWorldCamera(*canvas);
    if (grayscaleElementToggler) grayscaleElementToggler->Initialize();
    // With the offer switched off, PlayAdButtonToggleAnimation returns early and would never hide
    // this part, so it is scaled to nothing once here.
    if ((!showRefineAdButton || !OfferPanelEnabled()) && refineAdAnimator) {
        refineAdAnimator->GetTransform()->SetLocalScale(Vec3::ZERO);
    }
    productsProgressBar->SetActive(false);
    SetTicketAmountTexts();
    // Forced, because the flags start out false: without force, ToggleButtons(false) would count
    // as no change and leave raycasts and animators untouched.
    ToggleProducts(true, {.update = true, .force = true});
    ToggleButtons(false, true);
    EventManager::Events.RefreshRefineryAds.Add(this, &RefineryUI::UpdateAdButton);
    EventManager::UI.OnOfferObtainTypeChanged.Add(this, &RefineryUI::UpdateSelected);
    WorldUI::Initialize(refinery->GetLevel(), onInitialized);
}

// Animations are skipped while the object is inactive, so coming back replays them: products
// shown, buttons closed. Activation can also come before Initialize has finished, when there may
// be no refinery to ask; that case ends here.
void RefineryUI::OnActivated() {
    WorldUI::OnActivated();
    if (!Initialized() || !refinery || !refinery->Initialized()) return;
    ToggleProducts(true, {.update = true, .force = true});
    ToggleButtons(false, true);
}

void RefineryUI::Teardown() {
    // Mirrors the two subscriptions made in Initialize; a handler added there needs its removal
    // here, or the event would keep calling a label that is gone.
    EventManager::Events.RefreshRefineryAds.Remove(this, &RefineryUI::UpdateAdButton);
    EventManager::UI.OnOfferObtainTypeChanged.Remove(this, &RefineryUI::UpdateSelected);
    WorldUI::Teardown();
}

void RefineryUI::ToggleUI() {
    // The object is activated before the toggles run, since they skip the animators of an inactive
    // object.
    GetObject()->SetActive(!WorldLabelsHidden());
    if (WorldLabelsHidden()) return;
    ToggleButtons(_buttonsEnabled, true);
    ToggleProducts(_productsEnabled, {.update = true});
}

bool RefineryUI::CollectPopUpOpen() const {
    // Without a game UI there is no popup that could cover the label, so it counts as closed.
    if (!GameUI::I) return false;
    const Ref<PopUp> popUp = GameUI::I->popPopUpManager->Find(PopUpType::CollectPopUp);
    return popUp && popUp->Opened();
}

Ref<Pawn> RefineryUI::Player() const {
    return refinery->GetLevel()->GetPlayer();
}

// Products.

int RefineryUI::ShownTier() const {
    // Past the last tier there is no product to show, so the last one stays. With 5 tiers,
    // numbered 0 to 4, a current tier of 5 sets maxProductReached and gives 4.
    return maxProductReached ? refinery->TierCount() - 1 : currentTier;
}

void RefineryUI::UpdateProducts() {
    const int tier = refinery->Data()->CurrentTier();
    currentTier = tier;
    // Rebuilds only on a change of tier, even when the caller forces the toggle. updatedTier
    // starts at -1, so the first call with a real tier gets through.
    if (tier == updatedTier) return;
    updatedTier = tier;
    // Has to be settled before UpdateProductData, which picks its tier through ShownTier and so
    // reads this flag.
    maxProductReached = tier >= refinery->TierCount();
    if (productsMaxReachedText) {
        productsMaxReachedText->SetActive(refinery->Data()->limitMaxProductsReached && maxProductReached);
    }
    UpdateProductData();
    if (!productAvailable) return;
    AssetManager::Assets().GetProductData(
        product->productKey,
        {this, [this](Asset<ProductData> data) {
             if (!data) return;
             // The sprite loads in a second step after the product data; until both are there, the
             // icon keeps its previous sprite.
             data->GetSprite({productsIcon, [this](Asset<Sprite> sprite) { productsIcon->SetSprite(sprite); }});
         }});
}

// Reads currentTier and maxProductReached as they stand and leaves updatedTier alone, so a later
// UpdateProducts still notices a new tier. Only the first product of the tier is shown; an empty
// list clears productAvailable, which hides the single and max buttons.
void RefineryUI::UpdateProductData() {
    products = refinery->Data()->GetProducts(ShownTier());
    product = products.empty() ? std::nullopt : std::optional(products.front());
    productAvailable = product.has_value();
}

void RefineryUI::SetAmount(int amount) {
    // The animator's own flag remembers whether the goods display is open; this class keeps no
    // copy. It decides between opening the display and merely popping it.
    const bool active = animator->GetBool(AnimHash::ACTIVE);
    // An empty queue closes the display but leaves the text alone, so the last number stays in
    // place while it animates out instead of turning to 0.
    if (amount < 1) {
        if (refinery->Active() && active) {
            animator->SetTrigger(AnimHash::DEACTIVATE);
            animator->SetBool(AnimHash::ACTIVE, false);
        }
        return;
    }
    productsText->SetText(MathExt::FormatNumber(amount, RoundingType::Down));
    if (!refinery->Active()) return;
    if (active) {
        animator->SetTrigger(AnimHash::POP);
    } else {
        animator->SetTrigger(AnimHash::ACTIVATE);
        animator->SetBool(AnimHash::ACTIVE, true);
    }
}

void RefineryUI::SetProgress(float progress) {
    // At zero the bar is hidden with its old fill left as it was; a progress of 0.4 sets the fill
    // to 0.4 and shows the bar.
    if (progress > 0) productsProgressBar->SetFillAmount(progress);
    productsProgressBar->SetActive(progress > 0);
}

// Showing and hiding.

void RefineryUI::ToggleProducts(bool enable, ProductsToggling how) {
    if (WorldLabelsHidden() || !refinery->Active() || (_productsEnabled == enable && !how.force)) return;
    // The flag records what is really shown, not what was asked for. A request made under the
    // collect popup leaves it false, so the same request after the popup has closed is not dropped
    // as a repeat.
    _productsEnabled = enable && !CollectPopUpOpen();
    // Content is refreshed before the animation starts, and only when showing. The flag changes
    // even on an inactive object; only the animation is left out.
    if (_productsEnabled && how.update) UpdateProducts();
    if (GetObject()->ActiveInHierarchy()) {
        animator->SetTrigger(_productsEnabled ? AnimHash::SHOW : AnimHash::HIDE);
        animator->SetBool(AnimHash::VISIBLE, _productsEnabled);
    }
}

// Opens or closes the whole button row. As with the products, an open collect popup turns a
// request to show into hiding. Force repeats the work for an unchanged state and keeps the popup
// sound silent, as Initialize and OnActivated need.
void RefineryUI::ToggleButtons(bool enable, bool force) {
    if (WorldLabelsHidden() || (_buttonsEnabled == enable && !force)) return;
    _buttonsEnabled = enable && !CollectPopUpOpen();
    if (graphicRaycaster) graphicRaycaster->SetBlocksRaycasts(_buttonsEnabled);
    if (_buttonsEnabled) {
        // The choice of payment is reset before UpdateButtons, because UpdateAdButton signals that
        // choice to the selector's animators.
        SetupRewardObtainType();
        UpdateButtons(true);
    }
    if (showRefineSingleButton) AnimateVisible(refineSingleAnimator, _buttonsEnabled);
    if (showRefineMaxButton) AnimateVisible(refineMaxAnimator, _buttonsEnabled);
    PlayAdButtonToggleAnimation();
    if (!force) {
        SoundManager::I->RefineryPopUp(refinery->Data()->refineryType, maxProductReached, _buttonsEnabled);
    }
    if (OfferPanelEnabled() && _buttonsEnabled) TrackOffer();
}

void RefineryUI::PlayAdButtonToggleAnimation() {
    if (!OfferPanelEnabled() || !showRefineAdButton) return;
    AnimateVisible(refineAdAnimator, _buttonsEnabled);
}

// The button row.

void RefineryUI::UpdateButtons(bool updateProductsForAd) {
    // Does nothing while the row is closed; opening it through ToggleButtons brings everything up
    // to date. The requirements come first, since the three button updates read the counts and
    // flags set there.
    if (!_buttonsEnabled) return;
    UpdateRequirements(updateProductsForAd);
    UpdateSingleButton();
    UpdateMaxButton();
    UpdateAdButton();
    // Has to come last: UpdateRequirements sets the grey look from the resources alone, and a
    // locked tier then overrides it.
    UpdateTierAvailability();
}

void RefineryUI::UpdateRequirements(bool updateProductsForAd) {
    requirements = refinery->Data()->Cost(refinery->Data()->CurrentTier());
    resourcesAvailable = RefineryStock::Covers(requirements);
    FlashGrey(!resourcesAvailable);

    // When false, the offer from the last refresh stays. GiveReward pays this very list, so
    // replacing it changes what the player receives as well as what the button shows.
    if (updateProductsForAd) {
        if (refinery->UseSmartRewardLogic()) {
            const auto reward =
                RefineryStock::SmartReward(requirements, refinery->Data()->GetMissingResourceMultiplierForAdCurrent());
            productsForAd = reward ? std::vector{*reward} : std::vector<ProductInfo>{};
        } else {
            productsForAd = refinery->Data()->GetProductsForAd(currentTier);
        }
        productForAd = productsForAd.empty() ? std::nullopt : std::optional(productsForAd.front());
        productForAdAvailable = productForAd.has_value();
    }

    // Grows with the number of price lines. With the default padding of 100 and row size of 250,
    // two requirements give a height of 600; the width is kept.
    const float height = refineButtonPadding + refineButtonRowSize * static_cast<float>(requirements.size());
    for (const Ref<RectTransform>& rect : {refineSingleButtonRect, refineMaxButtonRect}) {
        if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
    }

    // A tier that asks for nothing would set no bound at all: the label then makes one product a tap, rather than
    // offering the largest count for nothing.
    maximumProducts = requirements.empty() ? 1 : RefineryStock::MaxCount(requirements);
    // A max button makes sense from two products on. A count of 0, when nothing can be paid, is
    // raised to 1, so maximumProducts is never below 1 and resourcesAvailable alone tells whether
    // one can be paid.
    multipleAvailable = maximumProducts >= 2;
    if (!multipleAvailable) maximumProducts = 1;
}

void RefineryUI::FlashGrey(bool grey) const {
    if (grayscaleElementToggler) grayscaleElementToggler->Toggle(grey);
}

void RefineryUI::UpdateTierAvailability() {
    // Only ever turns grey on. Turning it off is left to UpdateRequirements, so a tier that is
    // available but too expensive stays grey.
    if (!refinery->TierAvailable()) FlashGrey(true);
}

void RefineryUI::UpdateSingleButton() {
    if (!showRefineSingleButton || !refineSingleButton) return;
    const bool hidden = !productAvailable || refinery->SoldOut();
    refineSingleButton->SetActive(!hidden);
    if (hidden) return;
    if (refineSingleTitleText) {
        DescribeProduct(*product, product->amount, {refineSingleTitleText, [this](const std::string& text) {
                                                        refineSingleTitleText->SetText(text);
                                                    }});
    }
    if (refineSinglePriceText) ShowPrices(refineSinglePriceText, 1);
}

void RefineryUI::UpdateMaxButton() {
    if (!showRefineMaxButton || !refineMaxButton) return;
    // Needs multipleAvailable from UpdateRequirements; with just one product affordable, the
    // single button stands alone.
    const bool hidden = !productAvailable || !multipleAvailable || refinery->SoldOut();
    refineMaxButton->SetActive(!hidden);
    if (hidden) return;
    if (refineMaxTitleText) {
        // The product's amount times the count: 5 per product and 12 products read 60. The product
        // saturates, so a huge count cannot overflow into a negative number.
        DescribeProduct(*product, SaturatingProduct(product->amount, maximumProducts),
                        {refineMaxTitleText, [this](const std::string& text) { refineMaxTitleText->SetText(text); }});
    }
    if (refineMaxPriceText) ShowPrices(refineMaxPriceText, maximumProducts);
}

// The callback runs after two loads, the product data and then its sprite sheet. Without product
// data it is never called and the old text remains; without a sheet it gets the bare amount.
void RefineryUI::DescribeProduct(const ProductInfo& shown, int amount, Action<const std::string&> callback) {
    AssetManager::Assets().GetProductData(
        shown.productKey,
        {this, [this, amount, callback](Asset<ProductData> data) {
             if (!data) return;
             data->GetSpriteAssetOverlay({this, [amount, callback](Asset<SpriteAsset> sheet) {
                                              const std::string icon = sheet ? Labels::SpriteTag(sheet->Name()) : "";
                                              callback(MathExt::FormatNumber(amount, RoundingType::Down) + icon);
                                          }});
         }});
}

void RefineryUI::ShowPrices(Ref<Text> text, int count) const {
    std::string lines;
    for (const ResourceInfo& requirement : requirements) {
        const auto data = AssetManager::Assets().GetResourceUIData(requirement.resourceType);
        if (!data) continue;
        if (!lines.empty()) lines += "<br>";
        // Multiplied as double, so a large amount times a large count does not overflow an int.
        // Requirements of 30 and 10 with a count of 4 give one line for 120 and one for 40.
        // Rounding up keeps a shortened figure from understating the price.
        lines += MathExt::FormatNumber(static_cast<double>(requirement.amount) * count, RoundingType::Up) +
                 Labels::SpriteTag(data->spriteAsset + "Overlay");
    }
    text->SetText(lines);
    text->SetColor(resourcesAvailable ? enoughResourcesColor : notEnoughResourcesColor);
}

void RefineryUI::ShowRequirement(Ref<Text> text, const ResourceInfo& requirement) const {
    const auto data = AssetManager::Assets().GetResourceUIData(requirement.resourceType);
    text->SetText(MathExt::FormatNumber(requirement.amount, RoundingType::Up) +
                  (data ? Labels::SpriteTag(data->spriteAsset + "Overlay") : ""));
    // Judged for this requirement alone, unlike ShowPrices, where one missing resource colours
    // every line.
    text->SetColor(RefineryStock::Lacks(requirement) ? notEnoughResourcesColor : enoughResourcesColor);
    text->SetActive(true);
}

void RefineryUI::FillRequirementSlots(const std::vector<Ref<Text>>& slots) const {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // With two requirements and three slots, the third slot is hidden. Requirements beyond the
        // last slot are not shown.
        if (index < requirements.size()) {
            ShowRequirement(slots[index], requirements[index]);
        } else {
            slots[index]->SetActive(false);
        }
    }
}

void RefineryUI::ShowTip(const Ref<InfoPopup>& tip, const std::string& text) const {
    // A label without this tip leaves the other tips as they are.
    if (!tip) return;
    // Two presses in a row would otherwise lay their texts over each other.
    for (const Ref<InfoPopup>& other :
         {refineSingleInfoPopup, refineMaxInfoPopup, refineAdInfoPopup, timedAdInfoPopup}) {
        if (other && other != tip) other->Clear();
    }
    tip->Show(text);
}

// Presses.

void RefineryUI::RefineSingleButton() {
    if (!_buttonsEnabled) return;
    // The tier is tested before the resources, so a player who lacks both is told about the biome
    // first.
    if (!refinery->TierAvailable()) return ShowTip(refineSingleInfoPopup, Localize("unlockNextBiome"));
    if (!resourcesAvailable) return ShowTip(refineSingleInfoPopup, Localize("missingResources"));
    SoundManager::I->ThrowResource(false);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (refineSingleAnimator) refineSingleAnimator->SetTrigger(AnimHash::POP);
    // Hands over the price of one product and a count of 1; the core receives the unmultiplied
    // requirements.
    refinery->Core()->Refine(Player(), requirements, 1);
}

void RefineryUI::RefineMaxButton() {
    if (!_buttonsEnabled) return;
    if (!refinery->TierAvailable()) return ShowTip(refineSingleInfoPopup, Localize("unlockNextBiome"));
    if (!resourcesAvailable) return ShowTip(refineMaxInfoPopup, Localize("missingResources"));
    SoundManager::I->ThrowResource(true);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (refineMaxAnimator) refineMaxAnimator->SetTrigger(AnimHash::POP);
    // Uses the count from the last UpdateRequirements, the same one that the button's title and
    // price were written with.
    refinery->Core()->Refine(Player(), requirements, maximumProducts);
}
