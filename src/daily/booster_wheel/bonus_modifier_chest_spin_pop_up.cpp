/*
 * Carries one spin of the wheel from offer to grant. Open decides between the free spin and the
 * paid choices, Setup resets the view and fills the strip, and the free, advertisement and ticket
 * handlers settle the cost before they meet in SpinButton. The strip moves the cards and calls
 * back for a new draw whenever it needs one; OnSpinEnded then reads where it stopped.
 * SpinFinishSequence only shows the prize and keeps it in `_rewardCard`. The player receives it in
 * FinishClose, after the closing animation, where the save is written before the start event is
 * raised.
 */
#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "characters/inventory/player_inventory.h"
#include "daily/booster_wheel/bonus_modifier_button.h"
#include "daily/booster_wheel/bonus_modifier_card.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/time_parser.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_button_ui.h"

REGISTER_COMPONENT(BonusModifierChestSpinPopUp, PopUp);

namespace {

constexpr int TICKET_OFFER_ORDER = 40;
// The breadcrumb that FreeSpinButton takes down by one when the free spin is used up.
constexpr char FREE_SPIN_DOT[] = "BoosterWheelFreeSpin.FreeSpin";

// For both kinds `BonusStrange` is a number of seconds, so it must not be shown as a percentage.
bool IsGoldenTools(BonusRewardType type) {
    return type == BonusRewardType::GoldenTools || type == BonusRewardType::GrandGoldenTools;
}

}  // namespace

void BonusModifierChestSpinPopUp::CardIcon::Describe(Fields& fields) {
    fields("type", type);
    fields("icon", icon);
}

void BonusModifierChestSpinPopUp::CardRarityTier::Describe(Fields& fields) {
    fields("color", color);
    fields("sprite", sprite);
    fields("effects", effects);
}

void BonusModifierChestSpinPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("strip", strip);
    fields("cards", cards);
    fields("hiddenCardSprite", hiddenCardSprite);
    fields("goldenToolSprite", goldenToolSprite);
    fields("cardRarityTiers", cardRarityTiers);
    fields("cardIcons", cardIcons);
    fields("spinButtonEffects", spinButtonEffects);
    fields("clockSpriteAsset", clockSpriteAsset);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("grandPrizeAnimator", grandPrizeAnimator);
    fields("paidButtons", paidButtons);
    fields("freeSpinButton", freeSpinButton);
    fields("skipButton", skipButton);
    fields("closeButton", closeButton);
    fields("closeBackground", closeBackground);
    fields("continueButton", continueButton);
    fields("descriptionText", descriptionText);
    fields("rewardDescriptionText", rewardDescriptionText);
    fields("rewardTimeText", rewardTimeText);
    fields("freeSpinTimerText", freeSpinTimerText);
    fields("freeSpinLabel", freeSpinLabel);
    fields("freeSpinCountdown", freeSpinCountdown);
    fields("winGlow", winGlow);
    fields("grandPrizeImage", grandPrizeImage);
    fields("grandPrizeDescription", grandPrizeDescription);
    fields("effectHolder", effectHolder);
    fields.Method("FreeSpinButton", &BonusModifierChestSpinPopUp::FreeSpinButton);
    fields.Method("WatchAdButton", &BonusModifierChestSpinPopUp::WatchAdButton);
    fields.Method("TicketButton", &BonusModifierChestSpinPopUp::TicketButton);
    fields.Method("SpinButton", &BonusModifierChestSpinPopUp::SpinButton);
    fields.Method("SkipButton", &BonusModifierChestSpinPopUp::SkipButton);
    fields.Method("PanelButton", &BonusModifierChestSpinPopUp::PanelButton);
    fields.Method("ContinueButton", &BonusModifierChestSpinPopUp::ContinueButton);
    fields.Method("SwitchToAd", &BonusModifierChestSpinPopUp::SwitchToAd);
    fields.Method("SwitchToTicket", &BonusModifierChestSpinPopUp::SwitchToTicket);
    fields.Method("ShowGrandDecription", &BonusModifierChestSpinPopUp::ShowGrandDecription);
    fields.Method("ShowGrandCard", &BonusModifierChestSpinPopUp::ShowGrandCard);
}

void BonusModifierChestSpinPopUp::Validate(std::vector<std::string>& problems) {
    // With fewer than four tiers GetCardRarityTier would quietly give the highest rarities the
    // last tier's look.
    if (cardRarityTiers.size() != 4) problems.push_back("cardRarityTiers needs one tier per rarity");
    // The strip hands its own card indices to ShowDrawnCard and CardHoldsReward, which look them
    // up in `cards`, so both lists need the same length and order.
    if (static_cast<int>(cards.size()) != strip->CardCount()) problems.push_back("cards and the strip differ");
    if (animator) animator->RequireStates({"Close"}, problems);
    if (grandPrizeAnimator) grandPrizeAnimator->RequireParameters({"ToDescription", "ToCard"}, problems);
}

void BonusModifierChestSpinPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    _cardData = AssetManager::Assets().bonusModifiersData;
    // Without an owner the strip would still move, but it would draw no cards and never report a
    // stopped one.
    strip->SetOwner(this);
}

// With four tiers a rarity of 6 gives tier 3 and one of -1 gives tier 0. An empty list makes `at`
// throw, so at least one tier is required.
const BonusModifierChestSpinPopUp::CardRarityTier& BonusModifierChestSpinPopUp::GetCardRarityTier(int rarity) const {
    const int last = static_cast<int>(cardRarityTiers.size()) - 1;
    return cardRarityTiers.at(rarity < 0 ? 0 : std::min(rarity, last));
}

Asset<Sprite> BonusModifierChestSpinPopUp::IconOf(BonusRewardType type) const {
    const auto found = std::ranges::find(cardIcons, type, &CardIcon::type);
    return found == cardIcons.end() ? nullptr : found->icon;
}

// Pauses the game; both ways through FinishClose lift the pause again. A paid spin that was never
// granted counts as free here, whatever the cooldown says.
void BonusModifierChestSpinPopUp::Open(bool onTop, int orderInLayer) {
    GameManager::I->Pause();
    PopUp::Open(onTop, orderInLayer);
    _closing = false;
    const GameSave& game = *SaveManager::I->Game();
    // Strictly less: at the very second the cooldown ends this is still false, but the countdown
    // started below ends on `>=` and then offers the free spin.
    const bool free = game.BonusModifierSpinPaid() || game.BonusModifierFreeAvailableTime() < BoosterWheelNow();
    OfferSpin(free);
    if (!free) StartFreeSpinTimer();
}

void BonusModifierChestSpinPopUp::OfferSpin(bool free) {
    paidButtons->SetActive(!free);
    freeSpinButton->SetActive(free);
    freeSpinTimerText->SetActive(!free);
    // A spin that coins, an advertisement or a ticket paid for already is not offered as a free one.
    freeSpinLabel->SetKey(SaveManager::I->Game()->BonusModifierSpinPaid() ? "spin" : "free");
}

// Reads the save and the clock anew at each query instead of keeping a remaining time, so a
// changed cooldown or clock is followed. With a free time of 1600 and a clock of 1000 it shows 600
// seconds.
void BonusModifierChestSpinPopUp::StartFreeSpinTimer() {
    const auto freeAt = [] { return SaveManager::I->Game()->BonusModifierFreeAvailableTime(); };
    freeSpinCountdown->SetWording(
        [](int seconds) { return Localize("freeSpinAvailable", TimeParser::DurationText(seconds)); });
    // On the wheel's own clock, which reads the device's when the server's is not known.
    freeSpinCountdown->FollowUntil(
        this, [freeAt] { return static_cast<double>(Saturate(freeAt() - BoosterWheelNow())); },
        [freeAt] { return BoosterWheelNow() >= freeAt(); }, {this, [this] {
                                                                 // The cooldown may end after a spin has begun; the
                                                                 // free button must not come back over the moving
                                                                 // strip.
                                                                 if (!_spinStarted) OfferSpin(true);
                                                             }});
}

void BonusModifierChestSpinPopUp::Setup(Ref<BonusModifierButton> bonusModifierButton) {
    rewardTimeText->SetActive(false);
    paidButtons->ShowChoice(false);
    paidButtons->PivotAnimator()->SetTrigger(AnimHash::TICKET_SELECTED);
    // Must come before SetupGrandPrize, which looks up this name, and it is also the skin that
    // Grant unlocks. Without card data the name is empty.
    _skinName = _cardData ? _cardData->GrandSkinKey() : "";
    _bonusModifierButton = bonusModifierButton;
    SoundManager::I->EnterCasino();

    winGlow->SetActive(false);
    // Each card is set up before the strip is laid, because Lay calls ShowDrawnCard and that
    // already puts data on the cards.
    for (int index = 0; index < static_cast<int>(cards.size()); ++index) cards.at(index)->Setup(this, index);
    strip->Lay();

    descriptionText->SetText(Localize("spinWheel"));
    rewardDescriptionText->SetText("");
    skipButton->SetActive(false);
    continueButton->SetActive(false);
    closeButton->SetActive(true);
    closeBackground->SetActive(false);
    paidButtons->SetActive(true);
    _spinStarted = false;
    // Forgets an earlier prize, so that closing without a spin grants nothing.
    _rewardCard = nullptr;
    effectHolder->SetLocalScale(Vector3(1));
    SetupGrandPrize();
}

// The draw happens when a card is filled, not when the wheel stops; the prize is whatever the
// stopping card already holds. The card gets null when there is no card data or nothing can be
// won.
void BonusModifierChestSpinPopUp::ShowDrawnCard(int index) {
    cards.at(index)->SetData(_cardData ? _cardData->GetRandomData() : nullptr);
}

// The strip asks this before it reports a stopped card, so SpinFinishSequence can rely on the card
// having data.
bool BonusModifierChestSpinPopUp::CardHoldsReward(int index) const {
    return static_cast<bool>(cards.at(index)->Data());
}

// Hides the close button for the spin. It stays hidden afterwards, and the continue button shown
// with the prize leads to Close instead.
void BonusModifierChestSpinPopUp::OnStripSpinStarted() {
    skipButton->SetActive(true);
    closeButton->SetActive(false);
    continueButton->SetActive(false);
}

void BonusModifierChestSpinPopUp::FreeSpinButton() {
    GameSave& game = *SaveManager::I->Game();
    // A spin paid for before the game was left is given again, and costs nothing more.
    if (!game.BonusModifierSpinPaid()) {
        // The cooldown starts and is saved before the wheel moves, so leaving during the spin does
        // not give the free spin back while it lasts. With a cooldown of 3600 at time 1000 the
        // saved time is 4600. A spin already paid for skips this block and leaves an available
        // free spin untouched.
        game.SetBonusModifierFreeAvailableTime(BoosterWheelNow() + Remotes::Config().boosterWheelFreeSpinCooldown);
        game.Save(true);
        BreadcrumbManager::I->Decrement(FREE_SPIN_DOT);
        if (Notifications::NotificationManager::I) {
            Notifications::NotificationManager::I->Schedule(
                Notifications::NotificationBuilder::CreateFreeBoosterWheelSpinNotification());
        }
    }
    SpinButton();
}

// Nothing is marked or spun on the press itself; both wait for the callback of the advertisement.
// The spin is saved as paid first, so it survives the game being left while the strip moves.
void BonusModifierChestSpinPopUp::WatchAdButton() {
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_BOOSTER_WHEEL, {this, [this] {
                                                                    MarkPaid();
                                                                    SpinButton();
                                                                }});
}

void BonusModifierChestSpinPopUp::TicketButton() {
    GameSave& game = *SaveManager::I->Game();
    // Without a ticket the press only opens the ticket offer; nothing is spent and the wheel stays
    // as it is.
    if (game.RewardTickets() < 1) {
        _popUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(1, AdConfig::AD_REWARDED_BOOSTER_WHEEL, AdConfig::AD_REWARDED_BOOSTER_WHEEL);
    MarkPaid();
    SpinButton();
}

// The flag is saved at once and cleared only in FinishClose, in the same save that records the
// prize. Until then Open offers the spin again through the free button, labelled "spin".
void BonusModifierChestSpinPopUp::MarkPaid() {
    GameSave& game = *SaveManager::I->Game();
    game.SetBonusModifierSpinPaid(true);
    game.Save(true);
}

// The common entry once the cost is settled; it charges nothing, which lets OnSpinEnded call it
// for a repeat.
void BonusModifierChestSpinPopUp::SpinButton() {
    _spinProcess.Kill();
    // Stopped so that its end cannot offer the free spin again during this one.
    freeSpinCountdown->Stop();
    freeSpinTimerText->SetActive(false);
    freeSpinButton->SetActive(false);
    SoundManager::I->AdBreakSpinButton(0);
    if (spinButtonEffects.Enabled()) EffectManager::Play(spinButtonEffects.Value());
    paidButtons->SetActive(false);
    Spin();
}

void BonusModifierChestSpinPopUp::Spin() {
    // `_spinStarted` stays set until the strip has stopped, so a further call in between starts no
    // second run.
    if (_spinStarted) return;
    closeBackground->SetActive(false);
    descriptionText->SetText("");
    rewardDescriptionText->SetText("");
    _spinStarted = true;
    winGlow->SetActive(false);
    _spinProcess.Run(strip->Spin(), {this, &BonusModifierChestSpinPopUp::OnSpinEnded});
}

// Runs when the strip's routine ends. A stop without a reward is never shown: the wheel spins
// again at no cost.
void BonusModifierChestSpinPopUp::OnSpinEnded() {
    if (const std::optional<int> stop = strip->StoppedCard()) {
        SpinFinishSequence(cards.at(*stop));
        return;
    }
    // Cleared first, since Spin returns at once while it is set.
    _spinStarted = false;
    SpinButton();
}

void BonusModifierChestSpinPopUp::SkipButton() {
    // Skip answers true only for the first request of a spin, so the sound is not repeated by
    // further presses.
    if (strip->Skip()) SoundManager::I->AdBreakSpinButton(0);
}

void BonusModifierChestSpinPopUp::PanelButton() {
    if (strip->Spinning()) SkipButton();
}

void BonusModifierChestSpinPopUp::SwitchToAd() {
    paidButtons->PivotAnimator()->SetTrigger(AnimHash::SELECT_TICKET);
}

void BonusModifierChestSpinPopUp::SwitchToTicket() {
    paidButtons->PivotAnimator()->SetTrigger(AnimHash::SELECT_AD);
}

// Presents the won card; nothing is granted or saved yet. The card must hold data, which
// OnSpinEnded ensures by passing only a card the strip has reported.
void BonusModifierChestSpinPopUp::SpinFinishSequence(Ref<BonusModifierCard> card) {
    skipButton->SetActive(false);
    const BonusModifierEntity& data = *card->Data();
    const auto rarity = static_cast<int>(data.Rarity);
    // Clamped to the four rarities, 0 to 3, independently of how many tiers are configured.
    SoundManager::I->AdBreakRewardPop(std::clamp(rarity, 0, 3));
    const CardRarityTier& tier = GetCardRarityTier(rarity);
    if (!tier.effects.empty()) EffectManager::Play(tier.effects);
    winGlow->SetActive(true);
    // The glow starts fully transparent in the tier's colour; the card's Win process receives both
    // the glow and the opaque colour.
    winGlow->SetColor(tier.color.WithAlpha(0));
    _rewardBarProcess.Run(card->Win(winGlow, tier.color));

    _rewardCard = card;
    // Golden tools with a strength of 30 show "30", while a bonus of 0.25 is shown as 25 %.
    const std::string value = IsGoldenTools(data.BonusRewardType) ? Format("{0}", data.BonusStrange)
                                                                  : BonusModifierCard::PercentText(data.BonusStrange);
    // Only a bonus on the player shows the reward time; golden tools carry their own seconds in
    // the description.
    const bool timed = data.IsPlayerBonus();
    rewardTimeText->SetActive(timed);
    if (timed) {
        rewardTimeText->SetText(PreLoadedSpriteString +
                                TimeParser::DurationText(Remotes::Config().boosterWheelRewardTime));
    }
    rewardDescriptionText->SetText(data.Description.empty() ? "" : Localize(data.Description, value, ""));

    continueButton->SetActive(true);
    continueButton->EnablePulse();
    paidButtons->SetActive(false);
    closeBackground->SetActive(true);
    // From here the strip is at rest and `_rewardCard` marks the prize waiting for FinishClose.
    _spinStarted = false;
}

// Only starts the closing animation; FinishClose does the rest on the animator's event. Further
// calls while it plays are ignored, so a double press cannot restart it or register the handler
// anew.
void BonusModifierChestSpinPopUp::Close() {
    if (!Opened() || _closing) return;
    _closing = true;
    animator->SetTrigger(AnimHash::CLOSE);
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddStateEvent(AnimHash::CLOSE, {this, &BonusModifierChestSpinPopUp::FinishClose}, 1, 0);
}

void BonusModifierChestSpinPopUp::FinishClose() {
    freeSpinCountdown->Stop();
    // No prize was won: the paid flag and the saved bonus stay untouched, so a paid spin is
    // offered again at the next opening.
    if (!_rewardCard || !_rewardCard->Data()) {
        if (_bonusModifierButton) _bonusModifierButton->Setup(false);
        GameManager::I->Unpause();
        PopUp::Close();
        return;
    }
    // Holds the entity itself, so it stays valid through the events and the closing below whatever
    // happens to the card.
    const Shared<BonusModifierEntity> card = _rewardCard->Data();
    Grant(*card);
    GameSave& game = *SaveManager::I->Game();
    // Written for golden tools and the skin as well; the level pickup resets it for those. A
    // reward time of 600 at 1000 gives a finish time of 1600.
    game.SetBonusModifierFinishTime(BoosterWheelNow() + Remotes::Config().boosterWheelRewardTime);
    game.SetBonusModifierKey(card->Key);
    game.SetBonusModifierSpinPaid(false);
    // One save covers the new bonus and the cleared paid flag, so a spin is not both granted and
    // still owed. The events follow it, and their listeners read the finished state.
    game.Save(true);
    EventManager::Events.OnBonusModifierStart.Raise();
    PopUp::Close();
    GameManager::I->Unpause();
    if (_bonusModifierButton) _bonusModifierButton->Setup(false);
    EventManager::Events.OnBoosterWheelTimerAdjusted.Raise();
    _rewardCard = nullptr;
}

// Hands over what takes effect at once. The other kinds do nothing here: they live through the key
// and finish time that FinishClose saves. Golden tools need a current inventory and are passed
// over when there is none.
void BonusModifierChestSpinPopUp::Grant(const BonusModifierEntity& card) {
    if (IsGoldenTools(card.BonusRewardType)) {
        if (const Ref<PlayerInventory> inventory = PlayerInventory::Current()) {
            inventory->EnableGoldenTools(card.BonusStrange, true);
        }
    } else if (card.BonusRewardType == BonusRewardType::Skin) {
        SkinSave& skins = *SaveManager::I->Skins();
        // A skin owned by now is not unlocked a second time.
        if (!skins.CharacterUnlocked(_skinName)) skins.UnlockCharacter(_skinName, false, true);
    }
}

// Ends the countdown and both processes before the base class, so that none of them calls back
// into a pop-up that is no longer shown.
void BonusModifierChestSpinPopUp::OnDeactivated() {
    freeSpinCountdown->Stop();
    _spinProcess.Kill();
    _rewardBarProcess.Kill();
    PopUp::OnDeactivated();
}
