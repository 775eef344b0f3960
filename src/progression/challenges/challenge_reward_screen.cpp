/*
 * Pays the rewards of a finished challenge and presents them: the newly won star first, then a
 * grid of reward cards. Setup must come before each Open, since Close drops the entity. Open does
 * the lasting work at once, paying, merging what the run gathered, sorting and laying out the
 * cards, and only then starts OpenSequence, so cutting the animation short loses no reward. The
 * reward map, order and counts are shared with the boost methods, which find a reward by its card
 * index.
 */
#include "progression/challenges/challenge_reward_screen.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_level.h"
#include "progression/challenges/challenge_rewards.h"
#include "progression/challenges/challenge_stars.h"
#include "progression/challenges/reward_card.h"
#include "progression/challenges/reward_effect_preview.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/preview_scene.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(ChallengeRewardScreen, GameScreen);

namespace {

constexpr float PLACEHOLDER_TRANSPARENCY = 0.5f;
constexpr float CARD_APPEAR = 0.1f;
constexpr float STAR_DELAY = 0.2f;  ///< Unscaled seconds.
constexpr float GLOW_FADE = 0.1f;
constexpr float PANEL_DELAY = 0.4f;  ///< Unscaled seconds.
constexpr float PANEL_SHOW = 0.25f;  ///< Unscaled seconds.
constexpr float PANEL_START_SCALE = 0.8f;

/// Each card stands in a slot of the grid, which keeps its place while the card is hidden.
void ShowSlot(const Ref<RewardCard>& card, bool shown) {
    card->GetTransform()->Parent()->SetActive(shown);
}

}  // namespace

void ChallengeRewardScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("starPanelRect", starPanelRect);
    fields("starPanelIconImage", starPanelIconImage);
    fields("starGlowRect", starGlowRect);
    fields("starGlowImage", starGlowImage);
    fields("starFullRect", starFullRect);
    fields("starFullImage", starFullImage);
    fields("starImages", starImages);
    fields("starSpriteFull", starSpriteFull);
    fields("starSpriteEmpty", starSpriteEmpty);
    fields("starAppearCurve", starAppearCurve);
    fields("glowSpinCurve", glowSpinCurve);
    fields("rewardPanel", rewardPanel);
    fields("rewardPanelRect", rewardPanelRect);
    fields("rewardPanelCanvasGroup", rewardPanelCanvasGroup);
    fields("rewardPanelIconImage", rewardPanelIconImage);
    fields("rewardCardsRect", rewardCardsRect);
    fields("rewardCardBoostPreviewSettings", rewardCardBoostPreviewSettings);
    fields("rewardCardBoostEffect", rewardCardBoostEffect);
    fields("rewardCardBoostOrientation", rewardCardBoostOrientation);
    fields("rewardTitleText", rewardTitleText);
    fields("rewardDescriptionText", rewardDescriptionText);
    fields("rewardDescriptionRect", rewardDescriptionRect);
    fields("vipBoostButtonRect", vipBoostButtonRect);
    fields("vipBoostButton", vipBoostButton);
    fields("vipBoostButtonTitleText", vipBoostButtonTitleText);
    fields("boostButton", boostButton);
    fields("boostButtonImage", boostButtonImage);
    fields("boostButtonTitleText", boostButtonTitleText);
    fields("continueButton", continueButton);
    fields("continueButtonTitleText", continueButtonTitleText);
    fields("claimButton", claimButton);
    fields("rewardCards", rewardCards);
    fields("cardsPerRow", cardsPerRow);
    fields("rowHeight", rowHeight);
    fields("rewardCardPadding", rewardCardPadding);
    fields("rewardPanelPadding", rewardPanelPadding);
    fields("rewardDescriptionVipOffset", rewardDescriptionVipOffset);
    fields("rewardBoostCycles", rewardBoostCycles);
    fields("rewardBoostDuration", rewardBoostDuration);
    fields("rewardBoostCurve", rewardBoostCurve);
    fields("watchAdButtonSprite", watchAdButtonSprite);
    fields("ticketButtonSprite", ticketButtonSprite);
    fields.Inspect("boosted", _boosted);
    fields.Inspect("boostFinished", _boostFinished);
    fields.Inspect("boostWinnerCardIndex", _boostWinnerCardIndex);
    fields.Inspect("boostRewardAmount", _boostRewardAmount);
    fields.Inspect("prestigeReward", _prestigeReward);
    fields.Inspect("visibleCards", _visibleCards);
    fields.Method("CloseButton", &ChallengeRewardScreen::CloseButton);
    fields.Method("ContinueButton", &ChallengeRewardScreen::ContinueButton);
    fields.Method("VipBoostButton", &ChallengeRewardScreen::VipBoostButton);
    fields.Method("BoostButton", &ChallengeRewardScreen::BoostButton);
}

// Takes the positions placed in the scene as defaults, so it must run before RefreshButtons or
// ShowStars moves anything. The VIP height of the description is an offset from its default.
void ChallengeRewardScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _saveManager = SaveManager::I;
    _starPanelDefaultY = starPanelRect->AnchoredPosition().y;
    _descriptionDefaultY = rewardDescriptionRect->AnchoredPosition().y;
    _descriptionVipY = _descriptionDefaultY + rewardDescriptionVipOffset;
    _vipBoostButtonDefaultX = vipBoostButtonRect->AnchoredPosition().x;
    rewardTitleText->SetText(Localize("challengeRewards"));
    rewardDescriptionText->SetText(Localize("boostOneReward"));
    vipBoostButtonTitleText->SetText(Localize("vipBoost"));
}

// Only remembers what to show; nothing is paid until Open, which hands _boostIndex on to
// PayChallengeRewards.
void ChallengeRewardScreen::Setup(const ChallengeEntity& challengeEntity, int boostIndex) {
    _challengeEntity = challengeEntity;
    _boostIndex = boostIndex;
    _challengeSaveData = _saveManager->Challenges()->GetChallenge(challengeEntity.Id());
}

void ChallengeRewardScreen::Open(bool animate) {
    // Opening twice would pay twice, so an open screen ignores the call.
    if (Opened()) return;
    GameScreen::Open(animate);
    if (!_challengeEntity || !_challengeSaveData) {
        Log::Error("Setup Challenge Reward Screen before opening it!");
        return;
    }
    const int progress = _challengeSaveData->progress;
    // ChallengeLevel::Complete adds the progress before this screen has anything to show, so 0
    // means no completion to pay for.
    if (progress == 0) {
        Log::Error("The challenge level must be completed before opening Challenge Reward Screen!");
        return;
    }

    // Cleared before RefreshButtons, which would otherwise show the state of the last visit.
    // _exitInProgress can still be set when deactivation has cut an exit short.
    _boosted = _boostFinished = false;
    _exitInProgress = false;
    rewardPanelIconImage->SetSprite(_challengeEntity->sprite);
    starPanelIconImage->SetSprite(_challengeEntity->sprite);
    ShowStars(progress);
    // Undoes what an interrupted RewardPanelSequence may have left, such as a half-faded panel.
    rewardPanelCanvasGroup->SetAlpha(1);
    rewardPanelRect->SetLocalScale(Vec3::ONE);
    // Past the last star there is no star to play, so the panel is there from the start; otherwise
    // RewardPanelSequence reveals it.
    rewardPanel->SetActive(progress > StarCount);

    RefreshButtons();
    // Removed first, so that a repeated Open does not leave two handlers on one event.
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    EventManager::Events.OnVIPBought.Add(this, &ChallengeRewardScreen::RefreshButtons);
    EventManager::Events.TicketCountChanged.Add(this, &ChallengeRewardScreen::RefreshButtons);

    // The order matters: PayRewards replaces the reward map, AddCollectedResources adds to it,
    // OrderResourceRewards sorts and counts the sum, and LayOutCards places the cards by that
    // order.
    PayRewards();
    AddCollectedResources();
    OrderResourceRewards();
    LayOutCards();
    _openProcess.Run(OpenSequence());
}

void ChallengeRewardScreen::ShowStars(int progress) {
    // Upright, the star panel waits at the middle for the reward panel to slide in under it.
    const float y = ScreenExtension::IsPortrait() && progress <= StarCount ? 0 : _starPanelDefaultY;
    starPanelRect->SetAnchoredPosition({starPanelRect->AnchoredPosition().x, y});
    starGlowImage->SetActive(false);
    starFullImage->SetActive(false);
    for (int k = 0; k < std::ssize(starImages); ++k) {
        // The star just won stays empty here, for StarSequence to fill: at progress 2, star 0 is
        // full and star 1 still empty.
        starImages[k]->SetSprite(k < progress - 1 ? starSpriteFull : starSpriteEmpty);
    }
}

void ChallengeRewardScreen::PayRewards() {
    ChallengePayment paid = PayChallengeRewards(*_challengeEntity, _boostIndex, false);
    _prestigeReward = paid.prestige;
    _resourceRewards = std::move(paid.resources);
}

// What the run gathered is in the save already; the cards show it beside the rewards.
void ChallengeRewardScreen::AddCollectedResources() {
    const Ref<ChallengeLevel> challenge = ChallengeLevel::Current();
    if (!challenge) return;
    // A resource found in both adds up: 50 paid and 12 gathered show as 62, and a boost then
    // multiplies the 62.
    for (const auto& [type, amount] : challenge->CollectedResources()) _resourceRewards[type] += amount;
}

// Sorts by higher rarity value, then by larger amount; a full tie keeps the key order of the map
// because the sort is stable. The card layout, the order of appearance and the boost's winner
// index all follow this list, so it must not change while the screen is open.
void ChallengeRewardScreen::OrderResourceRewards() {
    // Both counts start over here because LayOutCards increments them for prestige; a second
    // layout without a new ordering would count it twice.
    _rewardCount = static_cast<int>(_resourceRewards.size());
    _customRewardCount = 0;
    _resourceRewardOrder.clear();
    for (const auto& [type, amount] : _resourceRewards) _resourceRewardOrder.push_back(type);
    const AssetData& assets = AssetManager::Assets();
    std::ranges::stable_sort(_resourceRewardOrder, [&](ResourceType a, ResourceType b) {
        const RarityType rarityA = assets.GetRarity(a);
        const RarityType rarityB = assets.GetRarity(b);
        if (rarityA != rarityB) return rarityA > rarityB;
        return _resourceRewards.at(a) > _resourceRewards.at(b);
    });
}

void ChallengeRewardScreen::LayOutCards() {
    const bool prestige = _prestigeReward >= 1;
    const int cards = static_cast<int>(_resourceRewardOrder.size()) + (prestige ? 1 : 0);
    // Rounded up to full rows: 5 cards at 4 per row give (5 + 3) / 4 = 2 rows and 8 visible
    // places, 3 of them placeholders.
    const int rows = (cards + cardsPerRow - 1) / std::max(cardsPerRow, 1);
    _visibleCards = cardsPerRow * rows;
    const float cardsHeight = rewardCardPadding + rowHeight * static_cast<float>(rows);
    rewardPanelRect->SetSize({rewardPanelRect->Size().x, cardsHeight + rewardPanelPadding});
    rewardCardsRect->SetSize({rewardCardsRect->Size().x, cardsHeight});

    const AssetData& assets = AssetManager::Assets();
    int first = 0;
    if (prestige) {
        ++_rewardCount;
        ++_customRewardCount;
        const Ref<RewardCard>& card = rewardCards.at(_prestigeCardIndex);
        card->Initialize(assets.rarityCardSprites.Prestige(), assets.prestigeSprite, 1);
        card->Toggle(false);
        card->ToggleEffect(false);
        ShowSlot(card, true);
        // Position 0 belongs to prestige, so the resources start at 1, as they do in AppearCards.
        first = 1;
    }
    std::size_t next = 0;
    for (int position = first; position < std::ssize(rewardCards); ++position) {
        const Ref<RewardCard>& card = rewardCards[position];
        card->Toggle(false);
        card->ToggleEffect(false);
        ShowSlot(card, position < _visibleCards);
        if (position >= _visibleCards) continue;
        if (next < _resourceRewardOrder.size()) {
            const ResourceType type = _resourceRewardOrder[next++];
            card->Initialize(assets.GetRarityCardSprite(type), type, 1);
        } else {
            card->Initialize(PLACEHOLDER_TRANSPARENCY);
        }
    }
}

Routine ChallengeRewardScreen::OpenSequence() {
    co_yield Wait::While([this] { return Toggling(); });
    // The counterpart of the rewardPanel condition in Open: a panel that was hidden there is
    // revealed here.
    if (_challengeSaveData->progress <= StarCount) {
        co_yield StarSequence();
        co_yield RewardPanelSequence();
    }
    co_yield AppearCards();
}

Routine ChallengeRewardScreen::StarSequence() {
    co_yield Wait::UnscaledSeconds(STAR_DELAY);
    const int progress = _challengeSaveData->progress;
    // Progress counts from 1 and the images from 0, so progress 2 aims at image 1; the clamp keeps
    // the index inside starImages.
    const Ref<Image> target = starImages.at(std::clamp(progress - 1, 0, static_cast<int>(starImages.size()) - 1));
    // The flight runs in its own process, so the sound starts along with it; the wait below covers
    // its length before the sprite is swapped.
    _starAnimationProcess.Run(ChallengeStars::FlyOnto(starFullImage, target, starAppearCurve));
    SoundManager::I->ChallengeCompleteStar(progress == StarCount ? 2 : 0);
    co_yield Wait::UnscaledSeconds(ChallengeStars::FLIGHT_DURATION);

    target->SetSprite(starSpriteFull);
    starFullImage->SetActive(false);
    ChallengeStars::PlaceOnto(starGlowImage, target);
    starGlowImage->SetActive(true);
    co_yield TransitionGraphicColor(starGlowImage, GLOW_FADE, starGlowImage->GetColor().WithAlpha(0),
                                    starGlowImage->GetColor().WithAlpha(1))
        .GetTransition(true);
    // The spin loops without end, so it gets its own process; yielding on it would keep the reward
    // panel from ever following.
    _starGlowAnimationProcess.Run(TransitionLocalRotation(starGlowRect, CustomTransition::Axis::Z, glowSpinCurve, {},
                                                          CustomTransition::Type::Looping)
                                      .GetTransition(true));
}

Routine ChallengeRewardScreen::RewardPanelSequence() {
    co_yield Wait::UnscaledSeconds(PANEL_DELAY);
    rewardPanel->SetActive(true);
    std::vector<Routine> show;
    show.push_back(TransitionCanvasGroupAlpha(rewardPanelCanvasGroup, PANEL_SHOW, 0, 1).GetTransition(true));
    show.push_back(TransitionLocalScale(rewardPanelRect, PANEL_SHOW, Vec3::ONE * PANEL_START_SCALE, Vec3::ONE)
                       .GetTransition(true));
    // Upright, the star panel glides from 0 to its default height; otherwise it stands there
    // already and the move has no visible effect.
    const Vector2 from = starPanelRect->AnchoredPosition();
    show.push_back(
        TransitionAnchoredPosition(starPanelRect, PANEL_SHOW, from, {from.x, _starPanelDefaultY}, Curves::easeOut)
            .GetTransition(true));
    _rewardPanelAnimationProcess.Run(std::move(show));
    co_yield Wait::UnscaledSeconds(PANEL_SHOW);
}

// Yields on each card, so they appear one by one in the order that LayOutCards gave them:
// prestige, resources, then placeholders, which need no Setup as they have no amount.
Routine ChallengeRewardScreen::AppearCards() {
    int position = 0;
    if (_prestigeReward >= 1) {
        const Ref<RewardCard> card = rewardCards.at(_prestigeCardIndex);
        co_yield card->Setup(_prestigeReward);
        co_yield card->Appear(CARD_APPEAR);
        position = 1;
    }
    for (const ResourceType type : _resourceRewardOrder) {
        const Ref<RewardCard> card = rewardCards.at(position++);
        co_yield card->Setup(_resourceRewards.at(type));
        co_yield card->Appear(CARD_APPEAR);
    }
    for (; position < _visibleCards && position < std::ssize(rewardCards); ++position) {
        co_yield rewardCards[position]->Appear(CARD_APPEAR);
    }
}

Asset<Texture> ChallengeRewardScreen::GetBoostEffectTexture(Ref<RectTransform> rect) {
    // Made for the first winner and kept until Close releases it. FinishBoost copes with the null
    // that is returned when no preview could be made.
    if (!_boostEffectPreview) {
        _boostEffectPreview = CreateRewardEffectPreview(rect, rewardCardBoostPreviewSettings, rewardCardBoostEffect,
                                                        rewardCardBoostOrientation);
    }
    return _boostEffectPreview ? _boostEffectPreview->GetRenderTexture() : nullptr;
}

void ChallengeRewardScreen::Close(bool animate) {
    if (!Opened()) return;
    // Forces a new Setup before the next Open, which could otherwise pay the same rewards again.
    _challengeEntity.reset();
    _openProcess.Kill();
    // Stopped before the preview is released: a roulette still running would reach FinishBoost and
    // make a new one.
    _boostProcess.Kill();
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    if (_boostEffectPreview) GameUI::I->ReleasePreviewTexture(std::exchange(_boostEffectPreview, nullptr));
    GameScreen::Close(animate);
}

// _exitProcess is killed here and not in Close, because ExitSequence itself calls Close. The star,
// glow and panel animations are also left alone by Close and end here.
void ChallengeRewardScreen::OnDeactivated() {
    for (ProcessHandle* process : {&_openProcess, &_starAnimationProcess, &_starGlowAnimationProcess,
                                   &_rewardPanelAnimationProcess, &_boostProcess, &_exitProcess}) {
        process->Kill();
    }
    GameScreen::OnDeactivated();
}

void ChallengeRewardScreen::Teardown() {
    // A screen torn down while open has not passed through Close, and both events would keep a
    // handler to a destroyed screen.
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    GameScreen::Teardown();
}
