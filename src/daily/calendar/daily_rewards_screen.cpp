/*
 * Runs the calendar from opening to claim. Setup counts the due days into the save and lays out
 * the cards, with the first unclaimed one as the current card. ActivateButton reveals it,
 * OnPreview flies it to the preview point, and a claim button leads to Claim, which records and
 * grants the reward. ClaimSequence then either flies the card back and lays the cards out again
 * for the next day, or leaves the screen. The flags _active and _claimed keep presses from
 * overlapping these steps.
 */
#include "daily/calendar/daily_rewards_screen.h"

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "daily/calendar/daily_reward_card.h"
#include "daily/calendar/daily_rewards_data.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_state.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(DailyRewardsScreen, GameScreen);
REGISTER_COMPONENT(DailyRewardsCaller);

namespace {

constexpr int SECONDS_IN_DAY = 86400;
constexpr float COUNT_PAUSE = 0.5f;  ///< Unscaled seconds before and after a doubled amount counts up.

GameSave& Game() {
    return *SaveManager::I->Game();
}

}  // namespace

void DailyRewardsScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("dailyRewardsData", dailyRewardsData);
    fields("dailyRewardCards", dailyRewardCards);
    fields("rewardCardPreviewPoint", rewardCardPreviewPoint);
    fields("rewardCardOffsetCurve", rewardCardOffsetCurve);
    fields("rewardCardPreviewDuration", rewardCardPreviewDuration);
    fields("rewardCardReturnDuration", rewardCardReturnDuration);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("activationButtonText", activationButtonText);
    fields("activationButton", activationButton);
    fields("claimButton", claimButton);
    fields("claimLiteButton", claimLiteButton);
    fields("claimAdButton", claimAdButton);
    fields("screenAnimator", screenAnimator);
    fields.Method("ActivateButton", &DailyRewardsScreen::ActivateButton);
    fields.Method("ClaimButton", &DailyRewardsScreen::ClaimButton);
    fields.Method("ClaimLiteButton", &DailyRewardsScreen::ClaimLiteButton);
    fields.Method("ClaimAdButton", &DailyRewardsScreen::ClaimAdButton);
    fields.Method("BackButton", &DailyRewardsScreen::BackButton);
}

void DailyRewardsScreen::Validate(std::vector<std::string>& problems) {
    GameScreen::Validate(problems);
    // SetCards walks the scene's cards while Available counts the authored days, so the two
    // numbers must agree. The remote list is not compared here, as its length may differ.
    if (dailyRewardsData && dailyRewardsData->CardCount() != Cards()) {
        problems.push_back("the screen needs one card for each authored day");
    }
}

bool DailyRewardsScreen::Available() {
    const GameSave& game = Game();
    const Asset<DailyRewardsData>& data = AssetManager::Assets().dailyRewardsData;
    if (Remotes::Config().rewardDailyEnabled != 1 || !game.DailyRewardUnlocked() || !data) return false;
    // Checked before the due days: with seven cards and seven claimed, another due day offers
    // nothing.
    if (game.DailyRewardIndexConfirmed() >= data->CardCount()) return false;
    // Due days enter the current index only when CountDays runs, so days not yet counted have to
    // be asked for separately.
    return GameManager::I->GetDailyRewards() > 0 || game.DailyRewardIndexConfirmed() < game.DailyRewardIndexCurrent();
}

void DailyRewardsScreen::CountDays() {
    const int due = GameManager::I->GetDailyRewards();
    if (due <= 0) return;
    GameSave& game = Game();
    // Counted up to now: once a day has passed since the load, the load time would count the same days again.
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const std::int64_t load = GameManager::I->ServerEpochTimeOnLoad();
    // With a load time of 1000, a count at 50000 stores 1000, as 49000 seconds are less than a
    // day; a count at 90000 stores 90000.
    game.SetDailyRewardEpochTime(now - load >= SECONDS_IN_DAY ? now : load);
    game.SetDailyRewardActivated(true);
    // Several days can be added at once, and the index may pass the number of cards: 5 plus 4 due
    // gives 9, which simply opens all of seven cards.
    game.SetDailyRewardIndexCurrent(game.DailyRewardIndexCurrent() + due);
    game.Save(true);
}

void DailyRewardsScreen::Open(bool animate) {
    // A repeated call must not reach Setup, which would clear _active and _claimed in the middle
    // of a claim.
    if (Opened()) return;
    Setup();
    GameScreen::Open(animate);
}

void DailyRewardsScreen::Close(bool animate) {
    // Stops a card in mid-flight, so that Fly no longer moves it after the screen has closed.
    _flight.Kill();
    GameScreen::Close(animate);
}

void DailyRewardsScreen::Setup() {
    _active = false;
    _claimed = false;
    // Keys, so that they follow the language.
    titleText->SetKey(dailyRewardsData->title);
    descriptionText->SetKey(dailyRewardsData->description);
    // PutCardBack needs the current card of the last visit, so it comes before SetCards, which
    // forgets it. The exchange clears the flag in the same step, and the card is restored once.
    // ReadRemote and CountDays also come before SetCards, because it lays out the rewards and
    // indices they update.
    if (std::exchange(_resetCard, false)) PutCardBack();
    dailyRewardsData->ReadRemote();
    CountDays();
    SetCards();
}

void DailyRewardsScreen::SetCards() {
    const std::vector<DailyRewardData>& rewards = dailyRewardsData->DailyRewards();
    const int unlocked = Game().DailyRewardIndexCurrent();
    const int claimed = Game().DailyRewardIndexConfirmed();
    _currentRewardCard = nullptr;
    for (int index = 0; index < Cards(); ++index) {
        const Ref<DailyRewardCard>& card = dailyRewardCards.at(index);
        // A remote list shorter than the row of cards leaves the rest with the default reward;
        // remote entries beyond the last card are not shown.
        card->Setup(this, index < static_cast<int>(rewards.size()) ? rewards.at(index) : DailyRewardData(), index);
        const bool opened = index < unlocked;
        // With 5 unlocked and 3 claimed, cards 0 to 2 are opened and done, 3 and 4 are opened and
        // still to claim, and later ones stay shut. Card 3 is the one that can become current.
        card->SetState(opened, opened && index >= claimed);
        if (card->Current() && index == claimed) _currentRewardCard = card;
    }
    const bool openable = _currentRewardCard && claimed < unlocked;
    activationButtonText->SetText(Localize(openable ? "tapToOpen" : "backToGame"));
    activationButton->SetActive(true);
    ShowClaimButtons(false);
    // The doubled claim is offered with the card of the day, from the moment the cards are laid out.
    if (_currentRewardCard && _currentRewardCard->ShowAdButton()) {
        Remotes::TrackRewardedOffer(AdConfig::AD_REWARDED_DAILY_CALENDAR_MULTIPLIER);
    }
    screenAnimator->SetBool("Active", false);
}

void DailyRewardsScreen::ShowClaimButtons(bool show) {
    // Shows either the plain claim button or the pair of lite and advertisement buttons, never
    // both; with show false all three are hidden.
    const bool doubled = show && _currentRewardCard && _currentRewardCard->ShowAdButton();
    claimButton->SetActive(show && !doubled);
    claimLiteButton->SetActive(doubled);
    claimAdButton->SetActive(doubled);
}

void DailyRewardsScreen::ActivateButton() {
    if (!Opened() || _active) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    // The same button opens a card or leaves. This test is the reverse of openable in SetCards, so
    // that the press does what the label says.
    if (!_currentRewardCard || Game().DailyRewardIndexConfirmed() >= Game().DailyRewardIndexCurrent()) {
        BackToGame();
        return;
    }
    // Set before the reveal starts: further presses are then ignored, and Claim, which refuses to
    // run without it, becomes possible.
    _active = true;
    activationButton->SetActive(false);
    _currentRewardCard->Reveal({this, &DailyRewardsScreen::OnPreview});
}

void DailyRewardsScreen::OnPreview() {
    screenAnimator->SetBool("Active", true);
    const Ref<RectTransform> content = _currentRewardCard->Content();
    // The slot and the pose in it are read before the card changes parent; afterwards they would
    // describe the preview point, and the card could not find its way back.
    _cardSlot = content->Parent();
    _cardPosition = content->LocalPosition();
    _cardRotation = content->LocalRotation();
    content->SetParent(rewardCardPreviewPoint, true);
    // The claim buttons appear only when the flight has ended.
    _flight.Run(Fly(content, rewardCardPreviewPoint, rewardCardPreviewDuration, Vector3(1)),
                {this, [this] { ShowClaimButtons(true); }});
}

// The arguments are taken by value because the routine outlives the call that creates it. Its
// start pose is local to the card's parent, so both callers move the card under its new parent
// first.
Routine DailyRewardsScreen::Fly(Ref<RectTransform> card, Ref<Transform> to, float duration, Vector3 scale) {
    const Vector3 fromPosition = card->LocalPosition();
    const Vector3 fromScale = card->LocalScale();
    const Quaternion fromRotation = card->LocalRotation();
    // Towards the preview point the card ends centred and unturned; any other destination uses the
    // slot pose stored by OnPreview.
    const Vector3 target = to == rewardCardPreviewPoint ? Vector3(0) : _cardPosition;
    const Quaternion rotation = to == rewardCardPreviewPoint ? Quaternion(1, 0, 0, 0) : _cardRotation;
    // A duration of zero skips the loop, and with it the division, and the card goes straight to
    // its final pose.
    for (float elapsed = 0; elapsed < duration;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        // Clamped because the last frame usually overshoots: 0.52 of 0.5 seconds counts as 1. The
        // height curve reads this plain progress, while position, scale and rotation use the eased
        // one.
        const float t = std::min(1.0f, elapsed / duration);
        const float eased = Curves::easeOut.Evaluate(t);
        card->SetLocalPosition(fromPosition + (target - fromPosition) * eased +
                               Vector3(0, rewardCardOffsetCurve.Evaluate(t), 0));
        card->SetLocalScale(fromScale + (scale - fromScale) * eased);
        card->SetLocalRotation(Quat::Slerp(fromRotation, rotation, eased));
    }
    // Sets the exact end pose, which also removes any height the offset curve still adds at
    // progress 1.
    card->SetLocalPosition(target);
    card->SetLocalScale(scale);
    card->SetLocalRotation(rotation);
}

void DailyRewardsScreen::ClaimButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    Claim(1);
}

void DailyRewardsScreen::ClaimLiteButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    Claim(1);
}

void DailyRewardsScreen::ClaimAdButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    // Tested here as well as in Claim, so that no advertisement is shown for a claim that would
    // then be refused.
    if (_claimed || !_active) return;
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_DAILY_CALENDAR_MULTIPLIER,
                          {this,
                           [this] {
                               ShowClaimButtons(false);
                               Claim(2);
                           }},
                          {this, [this] { Claim(1); }});
}

// Each claim button has given its click already: an advertisement that fails claims without a second one.
void DailyRewardsScreen::Claim(int multiplier) {
    // Buttons and advertisement callbacks all end here, and _claimed lets only the first of them
    // through for a card.
    if (_claimed || !_active || !_currentRewardCard) return;
    _claimed = true;
    GameSave& game = Game();
    // The card is recorded as claimed before it pays out. From here on the confirmed index already
    // points at the next day, while _currentRewardCard is still the one being claimed.
    game.SetDailyRewardIndexConfirmed(game.DailyRewardIndexConfirmed() + 1);
    game.Save(true);
    _currentRewardCard->Grant(multiplier);
    ShowClaimButtons(false);
    _claim.Run(ClaimSequence(multiplier));
}

Routine DailyRewardsScreen::ClaimSequence(int multiplier) {
    // Only a multiplied reward has an amount to count up; a single claim goes on without a pause.
    // The waits use unscaled time, so they do not depend on the game's time scale.
    if (multiplier > 1) {
        co_yield Wait::UnscaledSeconds(COUNT_PAUSE);
        co_yield _currentRewardCard->CountUp(multiplier);
        co_yield Wait::UnscaledSeconds(1);
    }
    _currentRewardCard->LeavePreview();
    const GameSave& game = Game();
    // The confirmed index includes this claim. With 5 unlocked and 4 confirmed of seven cards, one
    // more waits and the card flies back; at 5 and 5 the screen is left. The second test ends the
    // calendar when the unlocked index has run past the last card, as with 9 unlocked and 7
    // confirmed.
    if (game.DailyRewardIndexCurrent() != game.DailyRewardIndexConfirmed() &&
        game.DailyRewardIndexConfirmed() < Cards()) {
        ReturnCard();
    } else {
        // The card is left at the preview point, and the next Setup returns it to its slot.
        _resetCard = true;
        BackToGame();
    }
}

void DailyRewardsScreen::ReturnCard() {
    screenAnimator->SetBool("Active", false);
    const Ref<RectTransform> content = _currentRewardCard->Content();
    content->SetParent(_cardSlot, true);
    // The flags are cleared only on landing, so neither opening nor claiming can start during the
    // flight. SetCards then picks the next card.
    _flight.Run(Fly(content, _cardSlot, rewardCardReturnDuration, _rewardCardInitialScale),
                {this, [this] {
                     SoundManager::I->PopUpHide();
                     _active = false;
                     _claimed = false;
                     SetCards();
                 }});
}

void DailyRewardsScreen::PutCardBack() {
    if (!_currentRewardCard || !_cardSlot) return;
    const Ref<RectTransform> content = _currentRewardCard->Content();
    // Restores the stored pose at once, without a flight, since this runs before the screen opens.
    content->SetParent(_cardSlot, false);
    content->SetLocalPosition(_cardPosition);
    content->SetLocalRotation(_cardRotation);
    content->SetLocalScale(_rewardCardInitialScale);
}

void DailyRewardsScreen::BackButton() {
    SoundManager::I->ButtonClick(SoundManager::ButtonType::Back);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    BackToGame();
}

void DailyRewardsScreen::BackToGame() {
    // Opened at start-up over the main menu, it goes back there rather than to a HUD without play.
    const bool menu = GameManager::I->CurrentGameState() == GameState::MainMenu;
    GameUI::I->OpenScreen(menu ? GameScreenType::MainMenu : GameScreenType::Gameplay);
}

void DailyRewardsCaller::Describe(Fields& fields) {
    fields.Method("UnlockDailyRewards", &DailyRewardsCaller::UnlockDailyRewards);
    fields.Method("ShowDailyRewards", &DailyRewardsCaller::ShowDailyRewards);
}

void DailyRewardsCaller::UnlockDailyRewards() {
    GameSave& game = Game();
    if (game.DailyRewardUnlocked()) return;
    game.SetDailyRewardUnlocked(true);
    game.Save(true);
}

void DailyRewardsCaller::ShowDailyRewards() {
    // Only a due day opens the calendar here; unlike in Available, a card unlocked earlier and
    // left unclaimed is not enough.
    if (Remotes::Config().rewardDailyEnabled == 1 && GameManager::I->GetDailyRewards() > 0) {
        GameUI::I->ShowDailyRewards();
    }
}
