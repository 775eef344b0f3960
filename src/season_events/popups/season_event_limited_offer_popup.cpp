/*
 * Shows a limited offer of event currency, sells it and grants it. Open records the player's
 * level, then derives the texts, prices and character preview, and OnFrame keeps the remaining
 * time current. A completed purchase goes through OnPurchased, which grants the currency, saves
 * and starts the success animation. The popup then closes on that animation's event or on a
 * deadline, whichever comes first. Reward size and discount display follow the remote config,
 * which is read again at each use.
 */
#include "season_events/popups/season_event_limited_offer_popup.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "season_events/catalogue/season_event_limited_offer_data.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_discounts_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

namespace UI::PopUps {

REGISTER_COMPONENT(SeasonEventLimitedOfferPopUp, PopUp);

namespace {

constexpr char HIGHLIGHT_OPEN[] = "<size=130%><color=#FFD100>";
constexpr char HIGHLIGHT_CLOSE[] = "</color></size>";
// The figure handed to ResourceFly. It is separate from the reward amount, which GrantOffer adds
// from the remote config.
constexpr int FLY_AMOUNT = 40;
// Must match the name of the event that the success animation raises. The same name is used to add
// the handler and to remove it.
constexpr char SUCCEEDED_EVENT[] = "Succeeded";

bool DiscountApplicable(const std::string& id) {
    return Shop::CurrentDiscountApplicable(id);
}

std::string DiscountedKey(const std::string& id) {
    return Shop::CurrentDiscountedKey(id);
}

/// Closes a successful purchase whose animation never raises its event.
Routine SuccessDeadline() {
    // Unscaled, so a paused or slowed game clock cannot hold the popup open.
    co_yield Wait::UnscaledSeconds(3);
}

bool DiscountShown(const std::string& id) {
    return Remotes::Config().enableShopDiscounts == 1 && DiscountApplicable(id);
}

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

}  // namespace

void SeasonEventLimitedOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("titleText", titleText);
    fields("timerText", timerText);
    fields("resourceRewardAmountText", resourceRewardAmountText);
    fields("resourceRewardDescriptionText", resourceRewardDescriptionText);
    fields("levelRewardAmountText", levelRewardAmountText);
    fields("levelRewardDescriptionText", levelRewardDescriptionText);
    fields("resourceRewardAmountTextLandscape", resourceRewardAmountTextLandscape);
    fields("resourceRewardDescriptionTextLandscape", resourceRewardDescriptionTextLandscape);
    fields("levelRewardAmountTextLandscape", levelRewardAmountTextLandscape);
    fields("levelRewardDescriptionTextLandscape", levelRewardDescriptionTextLandscape);
    fields("priceNoDiscountText", priceNoDiscountText);
    fields("priceBeforeDiscountText", priceBeforeDiscountText);
    fields("priceAfterDiscountText", priceAfterDiscountText);
    fields("valueGainedPercentageText", valueGainedPercentageText);
    fields("discountObjects", discountObjects);
    fields("overrideUnknownLocalizationKeys", overrideUnknownLocalizationKeys);
    fields("characterPreview", characterPreview);
    fields("clockAnimator", clockAnimator);
    fields.Method("BuyButton", &SeasonEventLimitedOfferPopUp::BuyButton);
    fields.Method("BackButton", &SeasonEventLimitedOfferPopUp::BackButton);
}

std::string SeasonEventLimitedOfferPopUp::InAppId() {
    return AssetManager::IAPShop().GetSeasonEventLimitedOfferID();
}

void SeasonEventLimitedOfferPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    const Ref<SeasonEventManager> manager = Manager();
    // The base class has already opened the popup at this point, so without an event it stays open
    // with its earlier texts and button state.
    if (!manager || !manager->CurrentEventData()) return;
    GameSave& game = *SaveManager::I->Game();
    // Keeps the level the player had when the offer was shown; GrantOffer stores the matching
    // level at the purchase.
    game.SetEventLevelWhenSeasonEventLimitedOfferShown(manager->CurrentLevel());
    game.Save(true);
    const int reward = Remotes::Config().seasonEventLimitedOfferRewardAmount;
    const int perLevel = manager->CurrentEventData()->ResourcesForLevel();
    SetupPrices();
    // Whole levels only, as the division drops the remainder: a reward of 1000 at 300 per level is
    // announced as 3 levels. The test avoids dividing by zero when a level has no cost.
    SetupTexts(perLevel > 0 ? reward / perLevel : 0);
    valueGainedPercentageText->SetText(
        Format("+{0}% {1}", Remotes::Config().seasonEventLimitedOfferGainedValuePercentage, Localize("value")));
    titleText->SetText(Localize(manager->CurrentEventData()->Key()));
    SetupPreview();
    // The clock is held still and the present second is kept as a baseline. OnFrame starts the
    // clock when the count first moves away from it.
    if (clockAnimator) clockAnimator->SetBool(AnimHash::ACTIVE, false);
    _clockSynched = false;
    _secondsLeftPrevious = manager->LimitedOfferManager().SecondsLeft();
    _succeeded = false;
    // OnPurchased turns the buttons off, so each opening has to turn them on again.
    SetButtonsEnabled(true);
}

template <typename... Args>
std::string SeasonEventLimitedOfferPopUp::Text(std::string_view key, std::string_view fallback,
                                               const Args&... arguments) const {
    std::string text = Localize(key, arguments...);
    // An unknown key is recognised by Localize giving the key back unchanged. The fallback
    // replaces it only while overrideUnknownLocalizationKeys is set; otherwise the raw key is
    // shown.
    return overrideUnknownLocalizationKeys && text == key ? std::string(fallback) : text;
}

// Portrait and landscape have their own text objects and both are written, so neither is stale
// after a rotation. Either may be absent.
void SeasonEventLimitedOfferPopUp::Write(const Ref<::Text>& portrait, const Ref<::Text>& landscape,
                                         const std::string& text) {
    if (portrait) portrait->SetText(text);
    if (landscape) landscape->SetText(text);
}

void SeasonEventLimitedOfferPopUp::SetupTexts(int levels) {
    const std::string amount = ToText(Remotes::Config().seasonEventLimitedOfferRewardAmount);
    Write(resourceRewardAmountText, resourceRewardAmountTextLandscape, amount);
    // For 3 levels the fallback reads "+3 LVL". The plus sign is added outside Text, so the
    // translation must not bring its own.
    Write(levelRewardAmountText, levelRewardAmountTextLandscape,
          "+" + Text("seasonEventLevelsToGet", ToText(levels) + " LVL", levels));
    // The highlight tags are passed as arguments, which lets a translation place them around its
    // own words. The English fallbacks below spell the same tags out, so a change to the constants
    // has to be repeated there.
    const std::string open = HIGHLIGHT_OPEN, close = HIGHLIGHT_CLOSE;
    Write(levelRewardDescriptionText, levelRewardDescriptionTextLandscape,
          Text("seasonEventLimitedOfferLevelDescription",
               "jump " + ToText(levels) + " event levels <size=130%><color=#FFD100>instantly</color></size>", levels,
               open, close));
    Write(resourceRewardDescriptionText, resourceRewardDescriptionTextLandscape,
          Text("seasonEventLimitedOfferResourceDescription",
               "get insane amount of <size=130%><color=#FFD100>event currency</color></size>", open, close));
}

void SeasonEventLimitedOfferPopUp::SetupPrices() {
    const std::string id = InAppId();
    const bool discount = DiscountShown(id);
    // The discount marks and the single price exclude each other, so both are switched at every
    // opening to undo what an earlier one left.
    for (const Ref<SceneObject>& mark : discountObjects) {
        if (mark) mark->SetActive(discount);
    }
    if (priceNoDiscountText) priceNoDiscountText->GetObject()->SetActive(!discount);
    if (discount) {
        // The base product supplies the price before the discount and the discounted product the
        // one after it. Both are store price strings, and nothing is calculated here.
        priceBeforeDiscountText->SetText(GameUI::GetIAPPriceString(id));
        priceAfterDiscountText->SetText(GameUI::GetIAPPriceString(DiscountedKey(id)));
    } else {
        priceNoDiscountText->SetText(GameUI::GetIAPPriceString(id));
    }
}

void SeasonEventLimitedOfferPopUp::SetupPreview() {
    const Asset<SeasonEventLimitedOfferData>& offer = AssetManager::IAPShop().seasonEventLimitedOfferData;
    if (!offer || offer->characterPreviewAddress.empty()) return;
    characterPreview->Setup();
    const std::string name = offer->characterPreviewAddress;
    // When Show succeeds, the model is already there under this name, and loading would add a
    // second one.
    if (characterPreview->Show(name)) return;
    offer->GetCharacterPreviewTemplate(
        {this, [this, name, offer](Template<SceneObject> original) {
             // The template may arrive after Close has released the preview, so the scene is
             // tested before anything is instantiated.
             if (!original || !characterPreview->GetScene()) return;
             const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(Instantiate(original));
             model->Initialize(characterPreview->GetScene(), offer->CharacterPreviewOrientation());
             characterPreview->Add(name, model);
             if (const auto animator = model->GetObject()->GetComponentInChildren<Animator>()) {
                 // The integer is set before the trigger, so that the transition the trigger
                 // starts already sees it.
                 animator->SetInteger(AnimHash::TYPE, 0);
                 animator->SetTrigger(AnimHash::SHOW);
             }
         }});
}

void SeasonEventLimitedOfferPopUp::BackButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    Close();
}

void SeasonEventLimitedOfferPopUp::Close() {
    if (animator) {
        // Puts the animator back in its open state, so the next opening does not begin at the end
        // of the success animation. Update(0) applies the change at once; after the base Close the
        // animator may not get another frame to do so.
        animator->CrossFade(AnimHash::OPEN, 0);
        animator->Update(0);
    }
    if (characterPreview && characterPreview->GetScene()) characterPreview->Release();
    PopUp::Close();
}

void SeasonEventLimitedOfferPopUp::OnFrame() {
    if (!Opened()) return;
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager) return;
    const int secondsLeft = manager->LimitedOfferManager().SecondsLeft();
    // A negative remainder is shown as zero.
    const std::string left = SeasonEventTimeFormat::Duration(std::max(0, secondsLeft));
    timerText->SetText(Text("endsIn", "Ends in: " + left, left));
    // Starts the clock animation in step with the countdown. If the popup opened at 90 seconds,
    // the clock waits until the value reads 89 and begins on that change. The flag makes this
    // happen once per opening.
    if (!_clockSynched && secondsLeft != _secondsLeftPrevious) {
        _clockSynched = true;
        if (clockAnimator) clockAnimator->SetBool(AnimHash::ACTIVE, true);
    }
}

void SeasonEventLimitedOfferPopUp::BuyButton() {
    // Presses are ignored once a purchase has gone through, because OnPurchased disables the
    // buttons while the success animation plays.
    if (!Opened() || !ButtonsEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Purchase);
    const std::string id = DiscountApplicable(InAppId()) ? DiscountedKey(InAppId()) : InAppId();
    GamePurchaser::I->BuyProduct(id, {this, [this](const std::string&) { OnPurchased(); }});
}

bool SeasonEventLimitedOfferPopUp::GrantOffer() {
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager || !manager->CurrentEventData()) return false;
    GameSave& game = *SaveManager::I->Game();
    // The level is read before AddTotal, which can raise it; afterwards it would no longer be the
    // level at which the offer was bought. The save comes last, after both changes.
    game.SetEventLevelWhenSeasonEventLimitedOfferBought(manager->CurrentLevel());
    manager->AddTotal(Remotes::Config().seasonEventLimitedOfferRewardAmount);
    game.Save(true);
    return true;
}

void SeasonEventLimitedOfferPopUp::OnPurchased() {
    SetButtonsEnabled(false);
    _succeeded = GrantOffer();
    if (const Ref<SeasonEventManager> manager = Manager()) {
        manager->ResourceFly(ResourceType::EventCoin, resourceRewardAmountText->GetTransform()->Position(), FLY_AMOUNT,
                             false);
    }
    // Comes after the grant, so that the panel shows the new total. The panel may be absent.
    if (GameUI::I->resourcePanel) GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    // Without an animator or its event handler nothing could announce the end of the animation, so
    // the popup closes at once.
    if (!animator || !animatorEventHandler) {
        Close();
        return;
    }
    // The handler is added before the trigger, so the event cannot be raised with nobody
    // listening.
    animatorEventHandler->AddCustomEvent(SUCCEEDED_EVENT, {this, &SeasonEventLimitedOfferPopUp::OnSucceeded});
    animator->SetTrigger(AnimHash::SUCCESS);
    // The success animation closes the popup at its end; the process makes sure of it if the event never comes.
    _successProcess.Run(SuccessDeadline(), {this, [this] { OnSucceeded(); }});
}

// Reached from the animation event or from the deadline. Whichever comes first removes the handler
// and kills the process, so the other does not follow. The player may have left with the back
// button in the meantime, hence the test before closing.
void SeasonEventLimitedOfferPopUp::OnSucceeded() {
    if (animatorEventHandler) animatorEventHandler->RemoveCustomEvent(SUCCEEDED_EVENT);
    _successProcess.Kill();
    if (Opened()) Close();
}

// Stops the deadline with the popup, so that it cannot run out later and close a new opening.
void SeasonEventLimitedOfferPopUp::OnDeactivated() {
    _successProcess.Kill();
    PopUp::OnDeactivated();
}

}  // namespace UI::PopUps
