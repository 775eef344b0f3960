/*
 * Takes one card of the challenge list from hidden to shown and animates its locked state.
 * Initialize binds the card to its own record and the one before it, starts loading both entities
 * and hides the card; Setup waits for them, fills the widgets and reveals it. AppearSequence then
 * picks the open or the locked look, and ProgressSequence and UnlockSequence animate the stars and
 * the lock. The _overlayVisible flag links these steps, since ShowOverlay and HideOverlay return
 * at once when it already has their value. OnDeactivated ends the card's processes, countdowns and
 * connection subscriptions.
 */
#include "progression/challenges/challenge_card.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_screen.h"
#include "progression/challenges/challenge_stars.h"
#include "progression/challenges/reward_card.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/repository_collection.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(ChallengeCard);

namespace {

constexpr float PLACEHOLDER_TRANSPARENCY = 0.5f;
// Below the alpha of 1 that ShowOverlay sets, so a locked card shows through its overlay.
constexpr float LOCKED_OVERLAY_ALPHA = 0.75f;
constexpr float FADE_DURATION = 0.1f;
constexpr float GLOW_FADE_OUT = 0.2f;
constexpr float LOCK_BEAT = 0.5f;  ///< Unscaled seconds.
constexpr float LOCK_POP_SCALE = 1.5f;

using Repositories = Data::Repositories::ChallengesRepository::ChallengeRepository;

Repositories& ChallengeRepository() {
    return *AssetManager::Repositories().challenge;
}

}  // namespace

// Pairs names with the members they describe, after the base class has described its own. Three
// run-time values go through Inspect instead of being plain fields, and the three button handlers
// are registered by name.
void ChallengeCard::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("titleText", titleText);
    fields("grayscaleColor", grayscaleColor);
    fields("rewardCards", rewardCards);
    fields("rewardTitleText", rewardTitleText);
    fields("rewardDescriptionText", rewardDescriptionText);
    fields("rewardDescriptionRect", rewardDescriptionRect);
    fields("rewardInfoIconRect", rewardInfoIconRect);
    fields("rewardInfoText", rewardInfoText);
    fields("boostButton", boostButton);
    fields("boostButtonImage", boostButtonImage);
    fields("boostButtonTitleText", boostButtonTitleText);
    fields("boostButtonAdSprite", boostButtonAdSprite);
    fields("boostButtonTicketSprite", boostButtonTicketSprite);
    fields("rewardHighlightDelay", rewardHighlightDelay);
    fields("challengeIconImage", challengeIconImage);
    fields("difficultyIcons", difficultyIcons);
    fields("difficultyActiveSprite", difficultyActiveSprite);
    fields("difficultyInactiveSprite", difficultyInactiveSprite);
    fields("difficultyTitleText", difficultyTitleText);
    fields("skipButton", skipButton);
    fields("skipButtonImage", skipButtonImage);
    fields("skipButtonTitleText", skipButtonTitleText);
    fields("skipInfoText", skipInfoText);
    fields("skipDescriptionText", skipDescriptionText);
    fields("skipCountdown", skipCountdown);
    fields("skipAvailableSprite", skipAvailableSprite);
    fields("skipUnavailableSprite", skipUnavailableSprite);
    fields("startButton", startButton);
    fields("startButtonImage", startButtonImage);
    fields("startButtonTitleText", startButtonTitleText);
    fields("startDescriptionText", startDescriptionText);
    fields("startCountdown", startCountdown);
    fields("startAvailableSprite", startAvailableSprite);
    fields("startUnavailableSprite", startUnavailableSprite);
    fields("overlayImage", overlayImage);
    fields("requirementsGroup", requirementsGroup);
    fields("requirementsBackgroundImage", requirementsBackgroundImage);
    fields("requirementsCanvasGroup", requirementsCanvasGroup);
    fields("lockRect", lockRect);
    fields("lockImage", lockImage);
    fields("requirementIconImage", requirementIconImage);
    fields("glowRect", glowRect);
    fields("glowImage", glowImage);
    fields("flyingStarRect", flyingStarRect);
    fields("flyingStarImage", flyingStarImage);
    fields("requirementStars", requirementStars);
    fields("openLockSprite", openLockSprite);
    fields("fullStarSprite", fullStarSprite);
    fields("emptyStarSprite", emptyStarSprite);
    fields("starAppearCurve", starAppearCurve);
    fields("glowSpinCurve", glowSpinCurve);
    fields.Inspect("index", _index);
    fields.Inspect("challengeId", _challengeId);
    fields.Inspect("overlayVisible", _overlayVisible);
    fields.Method("BoostButton", &ChallengeCard::BoostButton);
    fields.Method("SkipButton", &ChallengeCard::SkipButton);
    fields.Method("StartButton", &ChallengeCard::StartButton);
}

// The screen's records must already hold this index and, above 0, the one before it. Card 0 has no
// predecessor, so its previous-challenge members stay empty, and the code that uses them checks
// for that first. The entities arrive through callbacks, which is why Setup waits for them instead
// of relying on them here.
void ChallengeCard::Initialize(int index, Ref<ChallengeScreen> screen) {
    _index = index;
    _screen = screen;
    const auto& records = screen->ChallengeRecords();
    _challengeId = records.at(index)->Name();
    _challengeSaveData = SaveManager::I->Challenges()->GetChallenge(_challengeId);
    ChallengeRepository().Get(_challengeId,
                              {this, [this](Shared<const ChallengeEntity> entity) { _challengeEntity = entity; }});
    if (index > 0) {
        _previousChallengeId = records.at(index - 1)->Name();
        _previousChallengeSaveData = SaveManager::I->Challenges()->GetChallenge(_previousChallengeId);
        ChallengeRepository().Get(_previousChallengeId, {this, [this](Shared<const ChallengeEntity> entity) {
                                                             _previousChallengeEntity = entity;
                                                         }});
    }
    // Both values are kept before RefreshRewards can change them. Read later, they could be the
    // shifted position and the grey of a maximum boost, and the description could not return to
    // its normal look.
    _descriptionInitialX = rewardDescriptionRect->AnchoredPosition().x;
    _descriptionInitialColor = rewardDescriptionText->GetColor();
    Hide();
}

// A failed load answers an entity without levels; the card waits for a real one.
Routine ChallengeCard::Setup() {
    // The first card waits for its own entity alone; a later one also needs its predecessor's,
    // whose sprite SetUpRequirements shows.
    co_yield Wait::Until([this] {
        const auto ready = [](const Shared<const ChallengeEntity>& entity) {
            return entity && !entity->levels.empty();
        };
        return ready(_challengeEntity) && (_index == 0 || ready(_previousChallengeEntity));
    });
    titleText->SetText(Localize("challengeTitle", Localize(_challengeEntity->title)));
    // Sorting comes first because SetUpRewardWidgets and RefreshRewardCards pair widget j with
    // sorted reward j.
    SortRewards();
    SetUpRewardWidgets();
    RefreshRewards();
    // Awaited while the card is still hidden, so the amounts are set before SetActive reveals it.
    co_yield RefreshRewardCards(false);

    challengeIconImage->SetSprite(_challengeEntity->sprite);
    difficultyTitleText->SetText(Localize("difficulty"));
    skipInfoText->SetText(Localize("vipOnly"));
    SetUpDifficulty();
    // Has to run before AppearSequence, which takes the starting colour of its fades from the
    // background made transparent here.
    SetUpRequirements();

    SetActive(true);
    AppearSequence();
    auto& events = EventManager::Events;
    // Removing the card's handlers before adding them leaves one subscription per event even if
    // Setup runs again. They are added after SetActive because OnDeactivated removes them.
    events.OnInternetAvailable.RemoveOwner(this);
    events.OnInternetUnavailable.RemoveOwner(this);
    events.OnInternetAvailable.Add(this, &ChallengeCard::OnConnectionAvailable);
    events.OnInternetUnavailable.Add(this, &ChallengeCard::OnConnectionUnavailable);
}

// Sorts a copy, as the entity is shared and const. Prestige rewards lead, then higher rarity, then
// the larger amount: of two non-prestige rewards of equal rarity with amounts 5 and 20, the 20
// comes first. Full ties keep their configured order because the sort is stable.
void ChallengeCard::SortRewards() {
    const AssetData& assets = AssetManager::Assets();
    _rewardsSorted = _challengeEntity->rewards;
    std::ranges::stable_sort(_rewardsSorted, [&](const ChallengeReward& a, const ChallengeReward& b) {
        if (a.prestige != b.prestige) return a.prestige;
        const RarityType rarityA = assets.GetRarity(a.resource);
        const RarityType rarityB = assets.GetRarity(b.resource);
        if (rarityA != rarityB) return rarityA > rarityB;
        return a.amount > b.amount;
    });
}

void ChallengeCard::SetUpRewardWidgets() {
    const AssetData& assets = AssetManager::Assets();
    for (std::size_t j = 0; j < rewardCards.size(); ++j) {
        const Ref<RewardCard>& widget = rewardCards[j];
        // With two rewards and three widgets, the third becomes a half-transparent placeholder.
        // Rewards beyond the number of widgets are not displayed.
        if (j >= _rewardsSorted.size()) {
            widget->Initialize(PLACEHOLDER_TRANSPARENCY);
            continue;
        }
        const ChallengeReward& reward = _rewardsSorted[j];
        if (reward.prestige) {
            widget->Initialize(assets.rarityCardSprites.Prestige(), assets.prestigeSprite, 1);
        } else {
            widget->Initialize(assets.GetRarityCardSprite(reward.resource), reward.resource, 1);
        }
    }
}

// A difficulty of 2 with three icons gives active, active, inactive. A difficulty above the icon
// count simply activates them all.
void ChallengeCard::SetUpDifficulty() {
    for (int k = 0; k < std::ssize(difficultyIcons); ++k) {
        difficultyIcons[k]->SetSprite(k < _challengeEntity->difficulty ? difficultyActiveSprite
                                                                       : difficultyInactiveSprite);
    }
}

// Puts the locked look into its starting state: a transparent background, no glow and no flying
// star. The first card stops there, having no previous challenge to show.
void ChallengeCard::SetUpRequirements() {
    requirementsBackgroundImage->SetColor(requirementsBackgroundImage->GetColor().WithAlpha(0));
    glowImage->SetActive(false);
    flyingStarImage->SetActive(false);
    if (_index == 0) return;
    requirementIconImage->SetSprite(_previousChallengeEntity->sprite);
    // The star that is being earned now is left for the progress sequence.
    const ChallengeSave::ChallengeSaveData& previous = *_previousChallengeSaveData;
    // Without confirmation the newest star is held back: progress 2 fills one star, and progress 5
    // gives 4, capped to 2, so the third stays empty until ProgressSequence fills it. Progress 0
    // gives -1, which fills none.
    const int filled = previous.Confirmed() ? previous.confirmedProgress : std::min(previous.progress - 1, 2);
    for (int k = 0; k < std::ssize(requirementStars); ++k) {
        requirementStars[k]->SetSprite(k < filled ? fullStarSprite : emptyStarSprite);
    }
}

// Compares the card with the screen's current challenge. With current at 2, cards 0 to 2 are open,
// card 3 is locked in full colour, and cards from 4 on are locked and tinted with grayscaleColor.
void ChallengeCard::AppearSequence() {
    const int current = _screen->CurrentChallengeIndex();
    if (_index <= current) {
        requirementsGroup->SetActive(false);
        HideOverlay();
        return;
    }
    requirementsGroup->SetActive(true);
    // UnlockSequence fades this group to 0, so the alpha is restored whenever the locked look is
    // shown.
    requirementsCanvasGroup->SetAlpha(1);
    const Color target = _index == current + 1 ? Color{1, 1, 1, 1} : grayscaleColor;
    // The lock, icon and stars all start from the background's colour and not their own, so the
    // whole group fades in as one. After SetUpRequirements that colour is transparent.
    const Color from = requirementsBackgroundImage->GetColor();
    std::vector<Ref<Image>> tinted{requirementsBackgroundImage, lockImage, requirementIconImage};
    tinted.insert(tinted.end(), requirementStars.begin(), requirementStars.end());

    std::vector<Routine> fades;
    for (const Ref<Image>& image : tinted) {
        fades.push_back(TransitionGraphicColor(image, FADE_DURATION, from, target).GetTransition(true));
    }
    overlayImage->SetActive(true);
    // Set directly because the overlay goes to its partial alpha here without ShowOverlay. If the
    // flag stayed false, the HideOverlay call in UnlockSequence would return early and leave the
    // card covered.
    _overlayVisible = true;
    fades.push_back(TransitionGraphicColor(overlayImage, FADE_DURATION, overlayImage->GetColor(),
                                           overlayImage->GetColor().WithAlpha(LOCKED_OVERLAY_ALPHA))
                        .GetTransition(true));
    // The callback sets the exact end values of the fades. It captures the image list and the
    // target by copy, since both are locals of this method.
    _appearProcess.Run(std::move(fades), {this, [this, tinted, target] {
                                              for (const Ref<Image>& image : tinted) image->SetColor(target);
                                              overlayImage->SetAlpha(LOCKED_OVERLAY_ALPHA);
                                          }});
}

// Leaves the overlay marked visible, so that AppearSequence can fade it away from an open card
// through HideOverlay.
void ChallengeCard::Hide() {
    SetActive(false);
    ShowOverlay();
}

void ChallengeCard::ShowOverlay() {
    if (_overlayVisible) return;
    // A hide still in progress would go on fading the overlay that is being shown, so it is
    // stopped first.
    _overlayHideProcess.Kill();
    _overlayVisible = true;
    overlayImage->SetActive(true);
    overlayImage->SetAlpha(1);
}

// The flag drops at the start of the fade, not at its end, so a second call during the fade does
// not restart it and ShowOverlay can interrupt it. The image is deactivated by the callback.
void ChallengeCard::HideOverlay() {
    if (!_overlayVisible) return;
    _overlayVisible = false;
    _overlayHideProcess.Run(TransitionGraphicColor(overlayImage, OverlayHideDuration, overlayImage->GetColor(),
                                                   overlayImage->GetColor().WithAlpha(0))
                                .GetTransition(true),
                            {this, [this] { overlayImage->SetActive(false); }});
}

// Plays on the locked card, using the confirmed progress of the challenge before it. A confirmed
// progress of 2 sends the star to requirementStars[1]; 0 or less plays nothing, and values above
// StarCount count as 3.
Routine ChallengeCard::ProgressSequence() {
    if (!_previousChallengeSaveData) co_return;
    const int earned = std::clamp(_previousChallengeSaveData->confirmedProgress, 0, StarCount);
    // Also keeps the index below in range when fewer star images are assigned than StarCount.
    if (earned < 1 || earned > std::ssize(requirementStars)) co_return;
    const Ref<Image> target = requirementStars[earned - 1];
    const bool last = earned == StarCount;

    // The flight runs in its own process while this routine waits out the same flight time, then
    // swaps in the full sprite and hides the flying star. Changing the flight's length elsewhere
    // than in FLIGHT_DURATION would put the two out of step.
    _progressAnimationProcess.Run(ChallengeStars::FlyOnto(flyingStarImage, target, starAppearCurve));
    SoundManager::I->ChallengeCompleteStar(last ? 2 : 0);
    co_yield Wait::UnscaledSeconds(ChallengeStars::FLIGHT_DURATION);
    target->SetSprite(fullStarSprite);
    flyingStarImage->SetActive(false);
    // The third star ends the sequence here; the glow below belongs to the first and second.
    if (last) co_return;

    ChallengeStars::PlaceOnto(glowImage, target);
    glowImage->SetActive(true);
    co_yield TransitionGraphicColor(glowImage, FADE_DURATION, glowImage->GetColor().WithAlpha(0),
                                    glowImage->GetColor().WithAlpha(1))
        .GetTransition(true);
    // The spin follows glowSpinCurve, by default a linear turn from 0 to 360 degrees, and starts
    // once the glow has fully faded in.
    co_yield TransitionLocalRotation(glowRect, CustomTransition::Axis::Z, glowSpinCurve).GetTransition(true);
    co_yield TransitionGraphicColor(glowImage, GLOW_FADE_OUT, glowImage->GetColor(), glowImage->GetColor().WithAlpha(0))
        .GetTransition(true);
    glowImage->SetActive(false);
}

// Expects the locked look from AppearSequence. The steps add up to about 1.3 seconds: a beat of
// 0.5, the pop of 0.1 up and 0.1 down, another beat of 0.5 and a closing fade of 0.1.
Routine ChallengeCard::UnlockSequence() {
    co_yield Wait::UnscaledSeconds(LOCK_BEAT);
    lockImage->SetSprite(openLockSprite);
    co_yield TransitionLocalScale(lockRect, FADE_DURATION, Vec3::ONE, Vec3::ONE * LOCK_POP_SCALE).GetTransition(true);
    co_yield TransitionLocalScale(lockRect, FADE_DURATION, Vec3::ONE * LOCK_POP_SCALE, Vec3::ONE).GetTransition(true);
    co_yield Wait::UnscaledSeconds(LOCK_BEAT);
    // Not awaited, so the overlay fades alongside the requirements group; both take 0.1 seconds.
    HideOverlay();
    co_yield TransitionCanvasGroupAlpha(requirementsCanvasGroup, FADE_DURATION, 1, 0).GetTransition(true);
    requirementsGroup->SetActive(false);
}

// Handles a regained connection just as OnConnectionUnavailable handles a lost one, because the
// two refreshes ask Online() themselves.
void ChallengeCard::OnConnectionAvailable() {
    RefreshSkipButton();
    RefreshStartButton();
}

void ChallengeCard::OnConnectionUnavailable() {
    RefreshSkipButton();
    RefreshStartButton();
}

// Stops whatever could still change the card's widgets after it is hidden. Setup subscribes to the
// connection events again when the card is next shown.
void ChallengeCard::OnDeactivated() {
    _progressAnimationProcess.Kill();
    _overlayHideProcess.Kill();
    _refreshCardsProcess.Kill();
    _appearProcess.Kill();
    skipCountdown->Stop();
    startCountdown->Stop();
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    UiComponent::OnDeactivated();
}

// Repeats the unsubscription of OnDeactivated, so the shared event lists keep no handler of a
// destroyed card whichever path ends it.
void ChallengeCard::Teardown() {
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    UiComponent::Teardown();
}
