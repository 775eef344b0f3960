/*
 * Lets the player multiply one random reward of the challenge reward screen, and flies the rewards
 * to the header when the screen is left. Two flags carry the state: _boosted is set once Boost
 * goes ahead, _boostFinished when the winner is revealed, and RefreshButtons derives the buttons
 * from them and the VIP status. Boost needs the reward order and counts that Open has prepared; it
 * starts Roulette, which reaches FinishBoost by itself or is cut short by Skip. Exit plays the
 * flights, opens the challenges screen and closes this one.
 */
#include <cmath>
#include <numeric>

#include "audio_input/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_reward_screen.h"
#include "progression/challenges/reward_card.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace {

constexpr char REWARD_SOURCE[] = "ChallengeReward";
constexpr char BOOST_SPEND_PLACE[] = "Challange Boost Reward";
constexpr int BOOST_TICKET_PRICE = 1;
constexpr float WINNER_COUNT_UP = 1;
constexpr float BEFORE_FLIGHT = 0.1f;     ///< Unscaled seconds.
constexpr float BETWEEN_FLIGHTS = 0.08f;  ///< Unscaled seconds.
constexpr float AFTER_FLIGHTS = 1.35f;    ///< Unscaled seconds.
constexpr int HEADER_COUNTERS = 3;
constexpr int VIP_OFFER_ORDER = 35;

int TicketBalance() {
    return SaveManager::I->Game()->RewardTickets();
}

}  // namespace

bool ChallengeRewardScreen::Vip() const {
    return _saveManager->Game()->VipActivated();
}

// Open calls this once, and the VIP and ticket events call it again while the screen is open, so
// each branch enables or disables all four buttons instead of relying on the last state.
void ChallengeRewardScreen::RefreshButtons() {
    if (_boosted) {
        continueButton->Enable(true);
        continueButtonTitleText->SetText(Localize(_boostFinished ? "continue" : "skip"));
        if (_boostFinished) {
            continueButton->EnablePulse();
        } else {
            continueButton->DisablePulse();
        }
        for (const Ref<CustomButton>& button : {vipBoostButton, boostButton, claimButton}) button->Disable(true, true);
        rewardDescriptionText->SetActive(false);
        return;
    }

    continueButton->Disable(true, true);
    rewardDescriptionText->SetActive(true);
    vipBoostButton->Enable(true, true);
    if (Vip()) {
        // A VIP gets just this one button, so it moves to x = 0 and the description to its own
        // height; the branch below puts both back.
        rewardDescriptionRect->SetAnchoredPosition({rewardDescriptionRect->AnchoredPosition().x, _descriptionVipY});
        vipBoostButtonRect->SetAnchoredPosition({0, vipBoostButtonRect->AnchoredPosition().y});
        vipBoostButton->EnablePulse();
        boostButton->Disable(true, true);
        claimButton->Disable(true, true);
        return;
    }
    vipBoostButton->DisablePulse();
    rewardDescriptionRect->SetAnchoredPosition({rewardDescriptionRect->AnchoredPosition().x, _descriptionDefaultY});
    vipBoostButtonRect->SetAnchoredPosition({_vipBoostButtonDefaultX, vipBoostButtonRect->AnchoredPosition().y});
    boostButton->Enable(true, true);
    claimButton->Enable(true, true);
    RefreshBoostButtonLabel();
}

void ChallengeRewardScreen::RefreshBoostButtonLabel() {
    if (TicketBalance() <= 0) {
        boostButtonImage->SetSprite(watchAdButtonSprite);
        boostButtonTitleText->SetText(Labels::SpriteTag("Ad") + " " + Localize("boost"));
    } else {
        boostButtonImage->SetSprite(ticketButtonSprite);
        boostButtonTitleText->SetText(Labels::SpriteTag("Ticket") + " " + Localize("boost"));
    }
}

void ChallengeRewardScreen::VipBoostButton() {
    if (_boosted) return;
    if (!Vip()) {
        // A purchase comes back through OnVIPBought, which only refreshes the buttons; the boost
        // itself still needs another press.
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::VIPOffer, PopUpManager::DEFAULT_DELAY, {},
                                                       VIP_OFFER_ORDER);
        return;
    }
    Boost();
}

void ChallengeRewardScreen::BoostButton() {
    if (_boosted) return;
    if (TicketBalance() <= 0) {
        Remotes::ShowRewarded(AdConfig::AD_REWARDED_POST_CHALLENGE_REWARD_BOOST, {this, &ChallengeRewardScreen::Boost});
        return;
    }
    Tickets::SpendInPlaceOfAd(
        BOOST_TICKET_PRICE, BOOST_SPEND_PLACE, AdConfig::AD_REWARDED_POST_CHALLENGE_REWARD_BOOST,
        {.outcomeReport = Tickets::Moment::AfterSpend, .placementReport = Tickets::Moment::Never});
    Boost();
}

// While the roulette runs, a press skips it; after that a press leaves, matching the label set in
// RefreshButtons.
void ChallengeRewardScreen::ContinueButton() {
    if (_boostFinished) {
        Exit();
    } else {
        Skip();
    }
}

void ChallengeRewardScreen::CloseButton() {
    Exit();
}

// The extra is paid before the roulette shows it, so that skipping the roulette never loses it.
void ChallengeRewardScreen::Boost() {
    // Checked again here because the rewarded ad calls in directly. Without a reward there is no
    // winner to pick, and Roulette would take a remainder by zero.
    if (_boosted || _rewardCount < 1) return;
    _boosted = true;
    _boostFinished = false;
    SoundManager::I->Boost();
    RefreshButtons();

    _boostWinnerCardIndex = Random::Range(0, _rewardCount);
    const float multiplier = Remotes::Config().rewardScreenBoostMultiplier;
    if (_prestigeReward >= 1 && _boostWinnerCardIndex == _prestigeCardIndex) {
        _boostRewardAmount = static_cast<int>(std::ceil(multiplier * static_cast<float>(_prestigeReward)));
        _saveManager->Prestige()->AddPrestige(_boostRewardAmount - _prestigeReward, true);
    } else {
        // Custom cards come first, so their count is taken off the index: with prestige and 3
        // resources, winner 2 is _resourceRewardOrder[1].
        const ResourceType type = _resourceRewardOrder.at(_boostWinnerCardIndex - _customRewardCount);
        const int shown = _resourceRewards.at(type);
        _boostRewardAmount = static_cast<int>(std::ceil(multiplier * static_cast<float>(shown)));
        // The shown amount is in the save already, so only the difference is added: 5 at a
        // multiplier of 1.5 gives ceil(7.5) = 8 and an extra of 3.
        const int extra = _boostRewardAmount - shown;
        Analytics::AnalyticsTracker::TrackResourceMovement(type, extra, REWARD_SOURCE);
        _saveManager->Resources()->AddResource(type, extra, {.save = true, .refresh = true});
        _resourceRewards[type] = _boostRewardAmount;
    }
    _boostProcess.Run(Roulette());
}

Routine ChallengeRewardScreen::Roulette() {
    // Whole rounds plus the way to the winner: with 4 rewards, 3 cycles and winner 2 there are 2 +
    // 12 + 1 = 15 steps, and the last one pops card 14 % 4 = 2.
    const int steps = _boostWinnerCardIndex + _rewardCount * rewardBoostCycles + 1;
    std::vector<float> weights;
    for (int k = 1; k <= steps; ++k) weights.push_back(rewardBoostCurve.Evaluate(static_cast<float>(k) / steps));
    // Dividing by the sum makes the waits add up to rewardBoostDuration whatever the scale of the
    // curve; the small floor prevents a division by zero for a curve that is flat at 0.
    const float total = std::max(std::accumulate(weights.begin(), weights.end(), 0.f), 1e-6f);
    for (int k = 1; k <= steps; ++k) {
        co_yield Wait::UnscaledSeconds(rewardBoostDuration * weights[k - 1] / total);
        rewardCards.at((k - 1) % _rewardCount)->Pop();
        SoundManager::I->BoostedTick();
    }
    FinishBoost(false);
}

void ChallengeRewardScreen::Skip() {
    if (!_boosted || _boostFinished) return;
    // Killed first, or the roulette would go on ticking and call FinishBoost a second time.
    _boostProcess.Kill();
    FinishBoost(true);
}

void ChallengeRewardScreen::FinishBoost(bool pop) {
    // Set before RefreshButtons, which reads it to turn skip into continue.
    _boostFinished = true;
    RefreshButtons();
    SoundManager::I->BoostedItem();
    const Ref<RewardCard> winner = rewardCards.at(_boostWinnerCardIndex);
    if (const Asset<Texture> effect = GetBoostEffectTexture(winner->Rect())) winner->SetEffectTexture(effect);
    winner->ToggleEffect(true);
    winner->Setup(_boostRewardAmount, WINNER_COUNT_UP, pop);
}

void ChallengeRewardScreen::Exit() {
    if (_exitProcess.Running()) return;
    _exitProcess.Run(ExitSequence());
}

Routine ChallengeRewardScreen::ExitSequence() {
    if (_exitInProgress || !Opened()) co_return;
    _exitInProgress = true;
    int animationIndex = 0;

    const Ref<ResourcePanel> panel = RewardCard::GetResourcePanel();
    panel->ClearAllResources();
    // The header shows the counters of these cards alone, and none that the run had shown before.
    int counters = 0;
    for (int i = 0; i < HEADER_COUNTERS && i < std::ssize(rewardCards); ++i) {
        // A card without a resource still uses up one of the three places, so the header may get
        // fewer than three counters.
        if (rewardCards[i]->GetResourceType() == ResourceType::None) continue;
        rewardCards[i]->SetResource();
        ++counters;
    }
    co_yield Wait::UnscaledSeconds(BEFORE_FLIGHT);
    panel->Show(true, counters);
    const int hideIndex = panel->ShowIndex();
    for (const Ref<RewardCard>& card : rewardCards) {
        if (!card->ActiveInHierarchy()) continue;
        card->PlayResourceFlyAnimation(hideIndex, animationIndex++);
        co_yield Wait::UnscaledSeconds(BETWEEN_FLIGHTS);
    }
    co_yield Wait::UnscaledSeconds(AFTER_FLIGHTS);

    _exitInProgress = false;
    _gameUI->OpenScreen(GameScreenType::Challenges, {.animate = false});
    Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_CHALLENGE_CLOSE_REWARDS, GameManager::NoAdsOffer());
    // Comes last because deactivating the screen kills _exitProcess, which is this very routine.
    Close(true);
}
