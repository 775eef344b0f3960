/*
 * Runs the three actions of a challenge card: boosting its rewards, rushing it with a skip and
 * starting it. The refresh methods derive the look of a button from the save data, the connection
 * and the server time, while the press handlers check their own conditions again before changing
 * that data. Boosting redraws the rewards in place, rushing leads to the reward screen, and
 * starting restarts the scene with a chosen level. Skips and start cooldowns share one countdown
 * helper, which calls the matching refresh when the time is up.
 */
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/runtime/runtime_endpoint.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_card.h"
#include "progression/challenges/challenge_reward_screen.h"
#include "progression/challenges/challenge_screen.h"
#include "progression/challenges/reward_card.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace {

constexpr float COUNT_UP_DURATION = 0.2f;
constexpr int TICKET_OFFER_ORDER = 36;
constexpr int VIP_OFFER_ORDER = 36;

int Tickets() {
    return SaveManager::I->Game()->RewardTickets();
}

// Measured against server time, not the device clock. The result is zero or negative once the
// moment has passed, and callers treat anything below 1 as due.
std::int64_t SecondsUntil(std::int64_t epoch) {
    return epoch - GameManager::I->ServerEpochTime();
}

}  // namespace

// Reports the connection alone; VIP status is checked in SkipButton.
bool ChallengeCard::Online() {
    return Platform::Runtime().Reachable();
}

// Rewards and their boost

void ChallengeCard::RefreshRewards() {
    rewardTitleText->SetText(Localize("rewards"));
    // Below the maximum this also writes the description text, so the early return further down
    // has just the position and colour to restore. At the maximum it leaves the text to this
    // method.
    RefreshBoostButton();
    const ChallengeSave::ChallengeSaveData& save = *_challengeSaveData;
    rewardInfoIconRect->SetActive(save.MaxBoostReached());
    rewardInfoText->SetActive(save.MaxBoostReached());
    if (!save.MaxBoostReached()) {
        // A rush spends the boosts without a new scene, so the card comes back from its greyed maximum.
        rewardDescriptionRect->SetAnchoredPosition({_descriptionInitialX, rewardDescriptionRect->AnchoredPosition().y});
        rewardDescriptionText->SetColor(_descriptionInitialColor);
        return;
    }
    const Ref<RectTransform> icon = rewardInfoIconRect;
    // Moves the text left by half of the icon's width plus its offset: a width of 40 at x = 10
    // gives 25. Subtracting from the stored initial x, not the current one, keeps repeated
    // refreshes from drifting.
    const float shift = (icon->Size().x + icon->AnchoredPosition().x) / 2;
    rewardDescriptionRect->SetAnchoredPosition(
        {_descriptionInitialX - shift, rewardDescriptionRect->AnchoredPosition().y});
    rewardDescriptionText->SetColor(grayscaleColor);
    rewardDescriptionText->SetText(Localize("maxBoostReached"));
    rewardInfoText->SetText(fmt::format("X{0}", ChallengeEntity::GetRewardMultiplier(save.rewardBoost)));
}

// Boost steps multiply together. If steps 1 and 2 gave 2 and 1.5, a boost of 2 would triple the
// rewards. Without a boost the loop is skipped and the multiplier stays 1.
Routine ChallengeCard::RefreshRewardCards(bool animate) {
    const int boost = _challengeSaveData->rewardBoost;
    float multiplier = 1;
    for (int step = 1; step <= boost; ++step) multiplier *= ChallengeEntity::GetRewardMultiplier(step);

    const std::size_t shown = std::min(_rewardsSorted.size(), rewardCards.size());
    for (std::size_t j = 0; j < shown; ++j) {
        const Ref<RewardCard>& widget = rewardCards[j];
        // Fractions are dropped: an amount of 3 at a multiplier of 1.5 gives 4.
        const int amount = static_cast<int>(std::floor(multiplier * static_cast<float>(_rewardsSorted[j].amount)));
        // Without a boost, or when the screen returns no texture, the effect is switched off,
        // which also clears the one left by a boost that has since been spent.
        const Asset<Texture> effect = boost > 0 ? _screen->GetEffectTexture(widget->Rect(), boost) : nullptr;
        if (effect) widget->SetEffectTexture(effect);
        widget->ToggleEffect(static_cast<bool>(effect));
        if (animate) {
            // The count-up is not awaited, just the short highlight delay after it, so the cards
            // start one after another and overlap. The branch below finishes one card before the
            // next.
            widget->Setup(amount, COUNT_UP_DURATION, true);
            co_yield Wait::UnscaledSeconds(rewardHighlightDelay);
        } else {
            co_yield widget->Setup(amount);
        }
    }
}

void ChallengeCard::RefreshBoostButton() {
    const ChallengeSave::ChallengeSaveData& save = *_challengeSaveData;
    if (save.MaxBoostReached()) {
        boostButton->Disable(true, true);
        return;
    }
    // Advertises the next step, hence rewardBoost + 1, while the price below is looked up with the
    // current step.
    rewardDescriptionText->SetText(
        Localize("boostRewards",
                 fmt::format("<color=#fff>X{0}</color>", ChallengeEntity::GetRewardMultiplier(save.rewardBoost + 1))));
    // Only the first boost can be paid for with an ad, and only with no tickets left. This
    // condition has to match the one in BoostButton, or the label would promise something other
    // than what the press does.
    if (Tickets() <= 0 && save.rewardBoost == 0) {
        boostButtonImage->SetSprite(boostButtonAdSprite);
        boostButtonTitleText->SetText(Labels::SpriteTag("Ad") + " " + Localize("free"));
    } else {
        boostButtonImage->SetSprite(boostButtonTicketSprite);
        boostButtonTitleText->SetText(Labels::SpriteTag("Ticket") + " " +
                                      std::to_string(ChallengeEntity::GetBoostPrice(save.rewardBoost)));
    }
    // Stays enabled even when the tickets do not cover the price, since the press then opens the
    // ticket pop-up.
    boostButton->Enable(true, true);
}

void ChallengeCard::BoostButton() {
    const int boost = _challengeSaveData->rewardBoost;
    if (boost >= ChallengeSave::ChallengeSaveData::MAX_BOOST) return;
    if (boost == 0 && Tickets() <= 0) {
        // Boost runs as the callback of the rewarded ad, so no tickets are taken on this path.
        Remotes::ShowRewarded(AdConfig::AD_REWARDED_PRE_CHALLENGE_REWARD_BOOST, {this, &ChallengeCard::Boost});
        return;
    }
    const int price = ChallengeEntity::GetBoostPrice(boost);
    if (Tickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    SaveManager::I->Game()->RemoveTickets(price);
    Boost();
}

// Shared end of the ad and ticket paths. The step is capped again here because the ad path arrives
// through a later callback.
void ChallengeCard::Boost() {
    SoundManager::I->Boost();
    _challengeSaveData->rewardBoost =
        std::min(_challengeSaveData->rewardBoost + 1, ChallengeSave::ChallengeSaveData::MAX_BOOST);
    SaveManager::I->Challenges()->Save(true);
    Analytics::AnalyticsChallenges::TrackBoost(_challengeEntity->title, _challengeSaveData->rewardBoost);
    RefreshRewards();
    // RefreshRewards has already updated the button and description; the card amounts count up in
    // a process that OnDeactivated can stop.
    _refreshCardsProcess.Run(RefreshRewardCards(true));
}

// Rushing, for VIP players

void ChallengeCard::RefreshSkipButton() {
    // A countdown left running would keep writing over the texts set below.
    skipCountdown->Stop();
    for (const Ref<SceneEntity> part :
         {skipButton.As<SceneEntity>(), skipInfoText.As<SceneEntity>(), skipDescriptionText.As<SceneEntity>()}) {
        part->SetActive(true);
    }
    ChallengeSave& challenges = *SaveManager::I->Challenges();
    // Runs before the skips are counted, so the count read below reflects this check.
    challenges.CheckSkip();
    skipButtonTitleText->SetText(Localize("challengeCardSkip"));
    skipDescriptionText->SetActive(true);
    if (challenges.SkipsAvailable() > 0) {
        skipButtonImage->SetSprite(skipAvailableSprite);
        skipDescriptionText->SetText(
            fmt::format("{0}/{1}", challenges.SkipsAvailable(), ChallengeSave::MAX_SKIPS_AVAILABLE));
        // Enabled without looking at VIP status; SkipButton shows the offer to players who lack
        // it.
        skipButton->Enable(true);
        return;
    }
    skipButtonImage->SetSprite(skipUnavailableSprite);
    skipButton->Disable(true);
    // No countdown starts while offline. The connection handlers call this method again when the
    // connection returns.
    if (!Online()) {
        skipDescriptionText->SetText(Localize("noConnection"));
        return;
    }
    const std::int64_t next = challenges.NextSkipAvailableTime();
    if (SecondsUntil(next) < 1) {
        // A regeneration time that has come round gives a skip back at once, so the refresh starts over; with no time
        // set at all nothing will regrow, and the countdown is hidden rather than left blank.
        if (next != 0) {
            RefreshSkipButton();
            return;
        }
        skipDescriptionText->SetActive(false);
        return;
    }
    StartCountdown(skipCountdown, next, {this, &ChallengeCard::RefreshSkipButton});
}

// Players without VIP get the offer and nothing is spent. Otherwise one skip completes a round of
// the challenge: the cooldown starts, progress rises, and the boost moves to the pending reward.
void ChallengeCard::SkipButton() {
    if (!SaveManager::I->Game()->VipActivated()) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::VIPOffer, PopUpManager::DEFAULT_DELAY, {},
                                                       VIP_OFFER_ORDER);
        return;
    }
    ChallengeSave& challenges = *SaveManager::I->Challenges();
    if (challenges.SkipsAvailable() <= 0) return;
    EventManager::Events.OnChallengeSkipped.Raise();

    ChallengeSave::ChallengeSaveData& save = *_challengeSaveData;
    save.SetStartCooldown(_challengeEntity->startCooldown);
    // Reads the boost and resets it in one step: with a boost of 2, rewardBoost becomes 0 while
    // dueRewardBoost and the reward screen receive 2. Resetting before reading would lose the
    // boost.
    const int boost = std::exchange(save.rewardBoost, 0);
    save.dueRewardBoost = boost;
    save.AddProgress();
    challenges.Skip();

    // Copied so that the callback and the tracking call hold the entity themselves once the
    // current screen is closed.
    const Shared<const ChallengeEntity> entity = _challengeEntity;
    GameUI::I->CloseCurrentScreen(true);
    GameUI::I->OpenScreen(
        GameScreenType::ChallengeRewards, {.onTopOfCurrent = true, .animate = false}, {},
        {this, [entity, boost] {
             // The lookup can come back empty, in which case the setup is skipped.
             if (const auto screen = GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards))
                 screen->Setup(*entity, boost);
         }});
    Analytics::AnalyticsChallenges::TrackVIPRushed(entity->title);
}

// Starting

void ChallengeCard::RefreshStartButton() {
    startCountdown->Stop();
    ChallengeSave::ChallengeSaveData& save = *_challengeSaveData;
    // Saved just when the check reports a change, so ordinary refreshes do not write the save.
    if (save.CheckStartCooldown()) SaveManager::I->Challenges()->Save(false);
    startButtonTitleText->SetText(Localize("challengeCardStartDefault"));
    // Zero stands for no cooldown, and StartButton applies the same test before it starts a level.
    if (save.startAvailableTime == 0) {
        startButtonImage->SetSprite(startAvailableSprite);
        startDescriptionText->SetActive(false);
        startButton->Enable(true);
        return;
    }
    startButtonImage->SetSprite(startUnavailableSprite);
    startDescriptionText->SetActive(true);
    startButton->Disable(true);
    if (!Online()) {
        startDescriptionText->SetText(Localize("noConnection"));
        return;
    }
    const std::int64_t end = save.startAvailableTime;
    // With less than a second left there is nothing to count down, so the refresh starts over and
    // asks CheckStartCooldown again.
    if (SecondsUntil(end) < 1) {
        RefreshStartButton();
        return;
    }
    StartCountdown(startCountdown, end, {this, &ChallengeCard::RefreshStartButton});
}

void ChallengeCard::StartButton() {
    ChallengeSave::ChallengeSaveData& save = *_challengeSaveData;
    // The flag ignores further presses once a start is under way. The test for empty levels also
    // protects the modulo below from dividing by zero.
    if (_challengeStarted || save.startAvailableTime != 0 || !_challengeEntity || _challengeEntity->levels.empty()) {
        return;
    }
    _challengeStarted = true;
    save.SetStartCooldown(_challengeEntity->startCooldown);
    // The cooldown is saved before the scene restarts, so it is already stored when the level
    // begins.
    SaveManager::I->Challenges()->Save(true);
    _screen->Clear();

    // Successive wins go round the challenge's levels.
    const auto& levels = _challengeEntity->levels;
    // With three levels and a progress of 4, the remainder 1 picks the second level.
    const std::string levelId = levels[save.progress % levels.size()];
    const auto levelData = MakeShared<LevelData>();
    levelData->Initialize(levelId, LevelType::Challenge, LevelManager::I->GetConstructionStagesRemoteData(levelId),
                          LevelManager::I->GetLevelGangRemote(levelId), false);
    ChallengeSave::SetCurrentChallengeData(_challengeId);
    Analytics::AnalyticsChallenges::TrackChallengeStarted(_challengeEntity->title, levelId);
    // The override has to be in place before the restart on the next line, since that restart is
    // what leads into the chosen level.
    GameManager::SetLevelOverride(levelData);
    GameManager::I->RestartScene();
}

// Countdowns of the skip and start buttons

std::string ChallengeCard::CountdownText(std::int64_t seconds) {
    // 250 seconds gives 0 hours, 4 minutes and 10 seconds, so the minute form is used. 3725
    // seconds gives 1 hour and 2 minutes, and the remaining 5 seconds are not shown.
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    if (hours == 0) return "<sprite=0> " + Localize("minuteSecondTimer", minutes, seconds % 60);
    return "<sprite=0> " + Localize("hourMinuteTimer", hours, minutes);
}

void ChallengeCard::StartCountdown(const Ref<CountdownLabel>& countdown, std::int64_t endEpoch, Action<> onEnded) {
    // The time left is read anew at each step, so a clock put forward or time spent in the background counts too.
    countdown->SetWording([](int seconds) { return CountdownText(seconds); });
    // The end time is captured by value because the label keeps calling the function after this
    // method returns. Both callers pass their own refresh as onEnded, so the button is brought up
    // to date when the time runs out.
    countdown->Follow(this, [endEpoch] { return static_cast<double>(SecondsUntil(endEpoch)); }, std::move(onEnded));
}
