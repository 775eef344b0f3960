/*
 * Offers a revive in a challenge, against a countdown. Open checks how many revives the player has
 * used, sets the buttons and starts the timer. An advertisement or tickets lead to Respawn, while
 * a refusal or the end of the countdown leads to CloseButton and the list of challenges. The
 * player's count of used revives drives it all: it selects the buttons, the price and whether
 * there is an offer.
 */
#include "progression/challenges/respawn_pop_up.h"

#include <cmath>

#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_level.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(RespawnPopUp, PopUp);

namespace {

constexpr int MAX_REVIVES = 3;
constexpr int TICKET_OFFER_ORDER = 31;
constexpr char SPEND_PLACE[] = "Challenge Respawn Ad";

std::string ReviveTitle(const std::string& prefix) {
    return prefix + "<sprite=0> " + Localize("revive");
}

}  // namespace

void RespawnPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("planetImage", planetImage);
    fields("timerImage", timerImage);
    fields("timerText", timerText);
    fields("adButtonTitleText", adButtonTitleText);
    fields("ticketButtonTitleText", ticketButtonTitleText);
    fields("secondaryTicketButtonTitleText", secondaryTicketButtonTitleText);
    fields("adButton", adButton);
    fields("ticketButton", ticketButton);
    fields("secondaryTicketButton", secondaryTicketButton);
    fields("timerCurve", timerCurve);
    fields.Method("AdRespawnButton", &RespawnPopUp::AdRespawnButton);
    fields.Method("TicketRespawnButton", &RespawnPopUp::TicketRespawnButton);
    fields.Method("CloseButton", &RespawnPopUp::CloseButton);
}

void RespawnPopUp::Open(bool onTop, int orderInLayer) {
    // A list of prices separated by semicolons, read afresh at each opening and indexed by the
    // number of revives already used.
    _currentPrice = Split(Remotes::Config().revivePrice, ';');
    // Removing the owner first keeps repeated openings from subscribing twice, which would restart
    // the countdown more than once per event.
    EventManager::UI.OnTicketOfferClosed.RemoveOwner(this);
    EventManager::UI.OnTicketOfferClosed.Add(this, &RespawnPopUp::ContinueTimer);

    const Ref<Player> player = Player::Current();
    // Without a player the revives count as used up, so the popup takes the refusal path below.
    const int respawnUsed = player ? player->RespawnUsed() : MAX_REVIVES;
    if (respawnUsed >= MAX_REVIVES) {
        // Declines for the player: the list of challenges opens and the popup itself is not shown.
        CloseButton();
        return;
    }

    PopUp::Open(onTop, orderInLayer);
    Analytics::AnalyticsChallenges::TrackReviveOffered();
    SetUpButtons(respawnUsed);

    if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current()) {
        // The run has already failed here, so a queued question about giving up is dropped.
        _popUpManager->RemovePopUpFromSequence(PopUpType::ConfirmPopUp);
        planetImage->SetSprite(challenge->GetChallengeEntity().sprite);
        Analytics::AnalyticsChallenges::TrackChallengeFailed(challenge->GetChallengeEntity().title, challenge->Id());
    }
    ContinueTimer();
}

void RespawnPopUp::SetUpButtons(int respawnUsed) {
    // Only the first revive can be had for an advertisement.
    const bool first = respawnUsed == 0;
    adButton->SetActive(first);
    ticketButton->SetActive(first);
    secondaryTicketButton->SetActive(!first);
    if (first) {
        adButtonTitleText->SetText(ReviveTitle(""));
        ticketButtonTitleText->SetText(ReviveTitle(PriceText(0)));
    } else {
        secondaryTicketButtonTitleText->SetText(ReviveTitle(PriceText(respawnUsed)));
    }
}

// With prices "1;2;3" and one revive used, this gives 2. It is empty when the list is too short or
// the entry is not a number.
std::optional<int> RespawnPopUp::ParsedPrice(int respawnUsed) const {
    if (respawnUsed < 0 || respawnUsed >= std::ssize(_currentPrice)) return std::nullopt;
    return ParseInt(Trim(_currentPrice[respawnUsed]));
}

std::string RespawnPopUp::PriceText(int respawnUsed) const {
    // Falls back to 1 like TicketPrice, so the price on the button matches the price charged.
    return std::to_string(ParsedPrice(respawnUsed).value_or(1));
}

int RespawnPopUp::TicketPrice(int respawnUsed) const {
    if (const std::optional<int> price = ParsedPrice(respawnUsed)) return *price;
    Log::Error("Revive Ticket price can't be parsed");
    return 1;
}

// Starts the countdown from the full time, not from where it was stopped, because Countdown begins
// at 1 again. The Opened check ignores a ticket shop that closes while this popup is not open.
void RespawnPopUp::ContinueTimer() {
    StopTimer();
    if (Opened()) _timerRoutine = StartRoutine(Countdown());
}

void RespawnPopUp::StopTimer() {
    _timerRoutine.Stop();
}

// Counts a fraction from 1 down to 0, which feeds both the curve of the ring and the text.
// Reaching zero has the same effect as pressing the close button.
Routine RespawnPopUp::Countdown() {
    float left = 1;
    while (left > 0) {
        timerImage->SetFillAmount(timerCurve.Evaluate(left));
        // Rounded up, so the last second reads 1 and zero appears only at the end: if the duration
        // were 10, a fraction of 0.42 would show 5.
        timerText->SetText(std::to_string(static_cast<int>(std::ceil(left * TimerDuration))));
        co_yield Wait::NextFrame();
        // Unscaled time lets the offer run out even while the game is paused.
        left -= Time::UnscaledDelta() / TimerDuration;
    }
    timerImage->SetFillAmount(0);
    timerText->SetText("0");
    CloseButton();
}

void RespawnPopUp::AdRespawnButton() {
    // The countdown must not expire behind the advertisement. The first callback revives the
    // player; the second starts the countdown again.
    StopTimer();
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_CHALLANGE_REVIVE, {this, &RespawnPopUp::Respawn},
                          {this, &RespawnPopUp::ContinueTimer});
}

void RespawnPopUp::TicketRespawnButton() {
    const Ref<Player> player = Player::Current();
    if (!player) return;
    // Read from the player at the press, with the same count that chose the label in Open.
    const int price = TicketPrice(player->RespawnUsed());
    GameSave& game = *SaveManager::I->Game();
    if (game.RewardTickets() < price) {
        StopTimer();
        // The countdown resumes when the ticket shop closes (OnTicketOfferClosed).
        _popUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(
        price, SPEND_PLACE, AdConfig::AD_REWARDED_CHALLANGE_REVIVE,
        {.outcomeReport = Tickets::Moment::AfterSpend, .placementReport = Tickets::Moment::Never});
    Respawn();
}

void RespawnPopUp::CloseButton() {
    StopTimer();
    Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_CHALLENGE_CLOSE_RESPAWN, GameManager::NoAdsOffer());
    GameUI::I->OpenScreen(GameScreenType::Challenges);
    SoundManager::I->BossFight(false);
    CloseWithoutToggleHeader();
}

// Both ways of paying end here. The count goes up after each revive, so the next opening shows the
// next price and the single ticket button, and after the third revive Open makes no further offer.
void RespawnPopUp::Respawn() {
    StopTimer();
    const Ref<Player> player = Player::Current();
    if (player) {
        // Controls come back through the callback given to the respawn, not at the press of the
        // button.
        player->Respawn(0, {this, [] { ControlsManager::I->Toggle(true); }});
        player->SetRespawnUsed(player->RespawnUsed() + 1);
    }
    Analytics::AnalyticsChallenges::TrackReviveTaken();
    Close();
}

// Repeats the closing steps here instead of calling PopUp::Close, so the header is left to the
// screen that CloseButton opens. Does nothing if the popup is not open, as when Open declines
// before showing it.
void RespawnPopUp::CloseWithoutToggleHeader() {
    if (!Opened()) return;
    EventManager::UI.OnPopUpClosed.Raise();
    _popUpManager->PopUpClose(this);
    SetActive(false);
    SetOpened(false);
}

void RespawnPopUp::OnDeactivated() {
    StopTimer();
    // Open subscribes again each time, so a hidden popup need not listen for the ticket shop.
    EventManager::UI.OnTicketOfferClosed.RemoveOwner(this);
    PopUp::OnDeactivated();
}

void RespawnPopUp::Teardown() {
    // Drops the subscription on destruction too, so the event does not keep a handler for a popup
    // that is gone.
    EventManager::UI.OnTicketOfferClosed.RemoveOwner(this);
    PopUp::Teardown();
}
