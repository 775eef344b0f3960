/*
 * Chooses what the two buttons say and whether the advertisement one looks ready. Setup stores the
 * refinery, lets UpdateRewardTexts pick the panels and texts, then puts the advertisement button
 * in its ready or its counting state. Texts with an icon are written in asset callbacks, so they
 * can appear later than the call that asked for them. The countdown is one process that waits for
 * the clock icon, hands over to the countdown label and ends in ShowAdReady. Setup has to come
 * before UpdateRewardTexts and SetRefiningRewardTexts, which use the stored refinery without a
 * check.
 */
#include "refining/popups/refinery_reward_buttons.h"

#include <cmath>

#include "characters/pets/activate_pet_pop_up.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "platform/texts/texts.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_ads.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(RefineryRewardButtons);

namespace {

constexpr float TEXT_GROW_SCALE = 1.35f;
constexpr float TEXT_GROW_DURATION = 0.15f;
constexpr float TEXT_SHRINK_DURATION = 0.35f;

std::string Amount(double amount) {
    return MathExt::GetNumberWithSuffix(amount, 1, false, -1, false);
}

// "Ticket" becomes "SpriteAssets/UI/Ticket.asset", so a name constant serves both as the address
// of its sheet and as the name in its text tag.
std::string SheetAddress(const char* name) {
    return std::string("SpriteAssets/UI/") + name + ".asset";
}

}  // namespace

void RefineryRewardButtons::Describe(Fields& fields) {
    fields("ticketRewardText", ticketRewardText);
    fields("ticketButtonText", ticketButtonText);
    fields("adRewardText", adRewardText);
    fields("adButtonText", adButtonText);
    fields("adButtonCountdown", adButtonCountdown);
    fields("adButtonBackground", adButtonBackground);
    fields("enabledAdButtonSprite", enabledAdButtonSprite);
    fields("disabledAdButtonSprite", disabledAdButtonSprite);
    fields("ticketPanel", ticketPanel);
    fields("adPanel", adPanel);
    fields("textPanel", textPanel);
}

std::string RefineryRewardButtons::GetSpriteTag(const std::string& spriteName) {
    return Labels::SpriteTag(spriteName);
}

int RefineryRewardButtons::GetRemainingAdTime() {
    // The end of the cool-down is 0 in a new save, ages before now: the difference is limited before it is whole.
    return static_cast<int>(std::min(RefineryAds::RemainingCooldown(), 2147483647.0));
}

// With the cool-down switched off in the remote config (0) the reward is ready whatever time is
// left. Otherwise the whole seconds decide: 0.9 s left is cut to 0 and counts as ready.
bool RefineryRewardButtons::AdRewardAvailable() {
    return Remotes::Config().refineryAdCooldownEnabled == 0 || GetRemainingAdTime() < 1;
}

void RefineryRewardButtons::Initialize() {
    SetTicketButtonText(MathExt::FormatNumber(Remotes::Config().refineryTicketRewardCost, RoundingType::Down));
    AssetManager::LoadSpriteAsset(SheetAddress(AD),
                                  {this, [this](Asset<SpriteAsset>) { adButtonText->SetText(GetSpriteTag(AD)); }});
}

void RefineryRewardButtons::Setup(Ref<Refinery> refinery) {
    // Stored first, since UpdateRewardTexts reads the refinery.
    _refinery = refinery;
    UpdateRewardTexts();
    if (!AdRewardAvailable()) {
        SetAdButtonTimer();
    } else {
        ShowAdReady();
    }
}

// The countdown writes on the same text as the advertisement icon, so the icon has to be set again
// when the button turns ready, not just the background.
void RefineryRewardButtons::ShowAdReady() {
    adButtonBackground->SetSprite(enabledAdButtonSprite);
    AssetManager::LoadSpriteAsset(SheetAddress(AD),
                                  {this, [this](Asset<SpriteAsset>) { adButtonText->SetText(GetSpriteTag(AD)); }});
}

void RefineryRewardButtons::SetTicketButtonText(const std::string& ticketAmount) {
    AssetManager::LoadSpriteAsset(
        SheetAddress(TICKET),
        {this, [this, ticketAmount](Asset<SpriteAsset>) {
             ticketButtonText->SetText("<size=120%>" + GetSpriteTag(TICKET) + "</size> " + ticketAmount);
         }});
}

// Has four outcomes: nothing for an instant refine, skip texts for a timed one, the plain text
// panel when the offer is switched off, and the product offer otherwise. The panels are all
// switched on first, as an earlier pass may have hidden them, and each branch then hides those it
// does not want.
void RefineryRewardButtons::UpdateRewardTexts() {
    adPanel->SetActive(true);
    ticketPanel->SetActive(true);
    textPanel->SetActive(true);
    const auto& helper = _refinery->Helper();
    // A refine that takes no time leaves nothing to skip, so neither the buttons nor the text has
    // a use.
    if (helper->IsRefining() && _refinery->Data()->GetRefineDurationCurrent() == 0) {
        adPanel->SetActive(false);
        ticketPanel->SetActive(false);
        textPanel->SetActive(false);
        return;
    }
    if (helper->IsRefining()) {
        textPanel->SetActive(false);
        SetRefiningRewardTexts();
        return;
    }
    const RemoteGameConfig& remote = Remotes::Config();
    // The price is written again here because a refining pass puts the cost of the skip on the
    // same button.
    SetTicketButtonText(MathExt::FormatNumber(remote.refineryTicketRewardCost, RoundingType::Down));
    if (remote.showOfferInNewRefineryPopup == 0) {
        adPanel->SetActive(false);
        ticketPanel->SetActive(false);
        return;
    }
    textPanel->SetActive(false);
    // Refreshed in this idle branch alone: while the refinery works, the getter still returns the
    // product of the last idle pass.
    _cachedAdRewardProductInfo = helper->GetAdProductInfo();
    if (!_cachedAdRewardProductInfo) return;
    // A copy for the callbacks, which may run after a later pass has replaced the cached product.
    const ProductInfo product = *_cachedAdRewardProductInfo;
    AssetManager::Assets().GetProductData(
        product.productKey, AssetData::GetType(product.productKey),
        {this, [this, product](Asset<ProductData> data) {
             if (!data) return;
             // Two loads are chained, first the product's data and then its icon sheet. Without
             // data the labels keep their texts; without a sheet the amount is shown with no icon.
             data->GetSpriteAssetOverlay({this, [this, product](Asset<SpriteAsset> sheet) {
                                              ShowRewardProduct(product,
                                                                sheet ? GetSpriteTag(sheet->Name()) : std::string());
                                          }});
         }});
}

void RefineryRewardButtons::ShowRewardProduct(const ProductInfo& product, const std::string& icon) {
    // The advertisement gives the plain amount, tickets give a multiple of it in whole units. In
    // the default rounding mode halves go to the even number: 1.5 times 3 is 4.5 and gives 4, 1.5
    // times 5 is 7.5 and gives 8.
    const double ticketAmount = std::nearbyint(Remotes::Config().refineryTicketRewardMultiplier * product.amount);
    ChangeText(ticketRewardText, icon + " " + Amount(ticketAmount));
    ChangeText(adRewardText, icon + " " + Amount(product.amount));
}

// Swaps the text at the peak of a pop: the label grows to 1.35 in 0.15 s, changes its text, and
// shrinks back in 0.35 s. An unchanged text returns early, so repeated updates do not make the
// label pulse.
void RefineryRewardButtons::ChangeText(Ref<Text> label, const std::string& text) {
    if (label->GetText() == text) return;
    const Ref<Transform> transform = label->GetTransform();
    // Ends a scale animation still under way, so that two do not pull at the same label. The new
    // one finishes at an absolute scale of 1, whatever size the old one left.
    Tween::KillAll(transform);
    Tween::Sequence(this)
        .Append(Tween::Scale(transform, TEXT_GROW_SCALE, TEXT_GROW_DURATION).SetEase(Ease::InCirc))
        .AppendCallback({label, [label, text] { label->SetText(text); }})
        .Append(Tween::Scale(transform, 1.0f, TEXT_SHRINK_DURATION).SetEase(Ease::OutCirc))
        .SetUnscaled();
}

void RefineryRewardButtons::SetRefiningRewardTexts() {
    const auto& helper = _refinery->Helper();
    SetTicketButtonText(Amount(helper->GetSkipTicketCost()));
    ticketRewardText->SetText(Localize("skipAll"));
    const int perTicket = _refinery->Data()->timePerTicket;
    // Without a timer no seconds are left, which leads to the "skipAll" text below.
    const int secondsLeft = _refinery->Timer() ? _refinery->Timer()->SecondsLeft() : 0;
    // If a ticket is worth 600 s, 599 s left reads "skipAll", while exactly 600 s still names the
    // time skipped.
    if (secondsLeft < perTicket) {
        adRewardText->SetText(Localize("skipAll"));
    } else {
        adRewardText->SetText(Localize("skip") + " " +
                              UI::PopUps::ActivatePetPopUp::PetDurationParser::GetTimeText(perTicket));
    }
}

void RefineryRewardButtons::SetAdButtonTimer() {
    // Both stages are stopped before a new start: the process may still be waiting for the clock
    // icon, or the label may already be counting. A leftover count would go on writing to the
    // button.
    _timerProcess.Kill();
    adButtonCountdown->Stop();
    _timerProcess.Run(Timer(GetRemainingAdTime()));
}

Routine RefineryRewardButtons::Timer(int startTime) {
    // Cleared before the load is requested. If the sheet is answered at once, clearing it
    // afterwards would wipe the answer and the wait below would not end.
    _clockLoaded = false;
    AssetManager::LoadSpriteAsset(SheetAddress(CLOCK), {this, [this](Asset<SpriteAsset>) { _clockLoaded = true; }});
    adButtonBackground->SetSprite(disabledAdButtonSprite);
    while (!_clockLoaded) co_yield Wait::NextFrame();
    // The last second reads the clock alone ("" of 0 seconds) as the button turns ready.
    adButtonCountdown->SetWording([](int seconds) {
        return std::string(CLOCK_SIZE) + GetSpriteTag(CLOCK) + " " + TimeParser::ParseTime(seconds);
    });
    adButtonCountdown->CountFor(this, startTime, CountdownLabel::Ticking::Unscaled,
                                {this, &RefineryRewardButtons::ShowAdReady});
}

// The process and the label's count are stopped separately, as in SetAdButtonTimer. Setup starts
// the count again from the remaining cool-down.
void RefineryRewardButtons::OnDeactivated() {
    _timerProcess.Kill();
    adButtonCountdown->Stop();
}
