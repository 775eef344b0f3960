/*
 * Runs the list of challenges: it scrolls to the current challenge, fills the cards one after
 * another and then plays the progress that a finished run has left unconfirmed. Open starts
 * OpenSequence, which awaits the setup of the cards and ends in ConfirmProgress, where the current
 * index can move on by one. Clear stops that sequence, hides the cards and releases the effect
 * previews that cards of one boost index share through GetEffectTexture. Exit either restarts the
 * scene or returns to the play screen, depending on the level being played.
 */
#include "progression/challenges/challenge_screen.h"

#include "characters/config/pawn_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/challenges/challenge_card.h"
#include "progression/challenges/reward_effect_preview.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "travel/portals/portal.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_scene.h"
#include "ui/previews/template_preview.h"
#include "ui/screens/play_screen.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(ChallengeScreen, GameScreen);

namespace {

constexpr float COMING_SOON_FADE = 0.1f;
constexpr float COMING_SOON_ALPHA = 0.75f;

}  // namespace

void ChallengeScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("titleText", titleText);
    fields("scrollRect", scrollRect);
    fields("openPositionOffset", openPositionOffset);
    fields("challengeRecords", challengeRecords);
    fields("challengeCards", challengeCards);
    fields("comingSoonCard", comingSoonCard);
    fields("comingSoonCardRect", comingSoonCardRect);
    fields("comingSoonCardOverlayImage", comingSoonCardOverlayImage);
    fields("cardBoostPreviewSettings", cardBoostPreviewSettings);
    fields("cardBoostEffects", cardBoostEffects);
    fields("cardBoostEffectOrientation", cardBoostEffectOrientation);
    fields("marginBottom", marginBottom);
    fields.Optional("preview", preview);
    fields("previewOrientation", previewOrientation);
    fields("previewAddress", previewAddress);
    fields.Inspect("currentChallengeIndex", _currentChallengeIndex);
    fields.Method("CloseButton", &ChallengeScreen::CloseButton);
    fields.Method("Exit", &ChallengeScreen::Exit);
}

void ChallengeScreen::Validate(std::vector<std::string>& problems) {
    GameScreen::Validate(problems);
    // Cards and records are authored as two separate lists, so a differing length is reported here
    // as an authoring problem.
    if (challengeCards.size() != challengeRecords.size()) {
        problems.push_back(
            fmt::format("{} challenge cards for {} challenges", challengeCards.size(), challengeRecords.size()));
    }
}

void ChallengeScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    gameUI->PreLoadUI(GameScreenType::ChallengeRewards);
    _saveManager = SaveManager::I;
    titleText->SetText(Localize("planetChallenges"));
    Layout::Rebuild(scrollRect->GetContent());
    // Viewport height minus content height, so a viewport of 1000 over content of 3000 gives
    // -2000, the lowest value that ScrollToCurrent allows. The layout is rebuilt first because the
    // content's size comes from it.
    _panelPositionMin = scrollRect->ViewRect()->Size().y - scrollRect->GetContent()->Size().y;
    for (int i = 0; i < std::ssize(challengeCards); ++i) challengeCards[i]->Initialize(i, this);
    comingSoonCard->SetActive(false);
}

void ChallengeScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    SetUpPreview();
    Analytics::AnalyticsTracker::TrackScreenOpened(GameScreenType::Challenges);
    // Keeps a saved index within the cards: with 5 cards, a saved 7 becomes 4. The inner max holds
    // the upper bound at 0 when there are no cards.
    _currentChallengeIndex = std::clamp(_saveManager->Challenges()->CurrentChallengeIndex(), 0,
                                        std::max(0, static_cast<int>(challengeCards.size()) - 1));
    for (const Ref<ChallengeCard>& card : challengeCards) {
        card->RefreshSkipButton();
        card->RefreshStartButton();
    }
    ScrollToCurrent();
    // An earlier sequence is stopped before its token is replaced, so two sequences do not fill
    // the same cards.
    _openSequence.Stop();
    _openSequence = StartRoutine(OpenSequence());
}

void ChallengeScreen::SetUpPreview() {
    if (!preview || previewAddress.empty()) return;
    const Orientation pose = previewOrientation;
    AssetManager::LoadAsset<Data::Pawns::PawnData>(
        previewAddress,
        {this,
         [this, pose](Asset<Data::Pawns::PawnData> character) {
             // Loading can finish after the screen has closed, and a preview set up then would
             // miss the release in Close.
             if (!character || !Opened()) return;
             preview->SetupSkinPreview(character, pose.Offset(), pose.Rotation(), pose.Scale(),
                                       {this, [this] {
                                            for (const Ref<Animator>& animator : preview->GetAllPreviewAnimators()) {
                                                // Unscaled time keeps the character moving while
                                                // game time is slowed or stopped.
                                                animator->SetUnscaledTime(true);
                                                animator->SetEnabled(true);
                                            }
                                        }});
         }},
        true);
}

// The list's content moves up as it scrolls down, from 0 to the part of it that the viewport cannot hold.
void ChallengeScreen::ScrollToCurrent() {
    // Aims at the card before the current one, or at the first card when that is the current one.
    const Ref<ChallengeCard> card = CardAt(std::max(_currentChallengeIndex - 1, 0));
    if (!card) return;
    Layout::Rebuild(scrollRect->GetContent());
    _panelPositionMin = scrollRect->ViewRect()->Size().y - scrollRect->GetContent()->Size().y;
    const float offset = _currentChallengeIndex == 0 ? marginBottom : openPositionOffset;
    // With the default offset of 400, a card at -1500 gives -1100, and the content moves up by
    // 1100. A first card at -600 with the default marginBottom of 1100 gives 500, which is clamped
    // to 0, the top of the list.
    const float y = std::clamp(offset + card->Rect()->AnchoredPosition().y, _panelPositionMin, 0.f);
    const Ref<RectTransform> content = scrollRect->GetContent();
    content->SetAnchoredPosition({content->AnchoredPosition().x, -y});
}

// Null for an index outside the list, so callers can ask for the neighbours of the first and last
// cards and just test the result.
Ref<ChallengeCard> ChallengeScreen::CardAt(int index) const {
    return index >= 0 && index < std::ssize(challengeCards) ? challengeCards[index] : nullptr;
}

Routine ChallengeScreen::OpenSequence() {
    // Waits until the screen has finished toggling before the cards are filled.
    co_yield Wait::While([this] { return Toggling(); });
    if (const Ref<ChallengeCard> current = CardAt(_currentChallengeIndex)) co_yield current->Setup();
    // The list fills outwards from the current card.
    for (int d = 1; d < std::ssize(challengeCards); ++d) {
        if (const Ref<ChallengeCard> after = CardAt(_currentChallengeIndex + d)) co_yield after->Setup();
        if (const Ref<ChallengeCard> before = CardAt(_currentChallengeIndex - d)) co_yield before->Setup();
    }
    comingSoonCard->SetActive(true);
    co_yield TransitionGraphicColor(comingSoonCardOverlayImage, COMING_SOON_FADE,
                                    comingSoonCardOverlayImage->GetColor().WithAlpha(1),
                                    comingSoonCardOverlayImage->GetColor().WithAlpha(COMING_SOON_ALPHA))
        .GetTransition(true);
    // Comes last because it animates cards that the loop above must have set up first.
    co_yield ConfirmProgress();
}

// Plays the result of a finished run on the card after the current one: progress alone, or
// progress and then the unlocking. Ends early when there is no save or when the save reports
// nothing to confirm.
Routine ChallengeScreen::ConfirmProgress() {
    const Ref<ChallengeCard> current = CardAt(_currentChallengeIndex);
    if (!current) co_return;
    ChallengeSave& challenges = *_saveManager->Challenges();
    const auto save = challenges.GetChallenge(current->ChallengeId());
    if (!save || !save->ConfirmProgress()) co_return;
    // Saved before the animations, so closing the screen halfway through them does not lose the
    // confirmation. This also covers the last challenge, which has no next card to animate.
    challenges.Save(true);
    const Ref<ChallengeCard> next = CardAt(_currentChallengeIndex + 1);
    if (!next) co_return;
    if (save->Unlocked()) {
        // The index moves on before the animations, while `next` still refers to the card being
        // unlocked. From index 1, card 2 is unlocked and becomes current, and card 3 is then set
        // up again because the challenge before it has changed.
        ++_currentChallengeIndex;
        challenges.SetCurrentChallenge(_currentChallengeIndex);
        co_yield next->ProgressSequence();
        co_yield next->UnlockSequence();
        if (const Ref<ChallengeCard> afterNext = CardAt(_currentChallengeIndex + 1)) co_yield afterNext->Setup();
    } else {
        co_yield next->ProgressSequence();
    }
}

Asset<Texture> ChallengeScreen::GetEffectTexture(Ref<RectTransform> rect, int boostIndex) {
    // The scene is built from the rect of the first caller; later callers with the same index get
    // its texture whatever rect they pass. An entry whose scene is gone is built again.
    if (const auto cached = _effectPreviews.find(boostIndex); cached != _effectPreviews.end() && cached->second) {
        return cached->second->GetRenderTexture();
    }
    // Boost indices count from 1 and the list from 0: with three effects, 1 to 3 are valid and 3
    // takes element 2. Index 0 means no boost and is reported as an error, so callers should not
    // ask for it.
    if (std::ssize(cardBoostEffects) < boostIndex || boostIndex < 1) {
        Log::Error("Boost index ({0}) has no effect assigned!", boostIndex);
        return nullptr;
    }
    const Ref<PreviewScene> scene = CreateRewardEffectPreview(
        rect, cardBoostPreviewSettings, cardBoostEffects[boostIndex - 1], cardBoostEffectOrientation);
    if (!scene) return nullptr;
    _effectPreviews[boostIndex] = scene;
    return scene->GetRenderTexture();
}

void ChallengeScreen::Clear() {
    // The sequence stops before the cards are hidden; otherwise it would go on setting them up
    // afterwards.
    _openSequence.Stop();
    for (const Ref<ChallengeCard>& card : challengeCards) card->Hide();
    comingSoonCard->SetActive(false);
    for (const auto& [index, scene] : _effectPreviews) {
        // The preview textures are handed back before the map forgets their scenes, since the map
        // holds the references needed for it.
        if (scene) GameUI::I->ReleasePreviewTexture(scene);
    }
    _effectPreviews.clear();
}

void ChallengeScreen::Close(bool animate) {
    if (!Opened()) return;
    Clear();
    GameScreen::Close(animate);
    if (preview) preview->ReleasePreview();
}

void ChallengeScreen::CloseButton() {
    Exit();
}

void ChallengeScreen::Exit() {
    if (!Opened()) return;
    // The member is emptied before the portal is called, so a second Exit, even one made from
    // within that call, does not reach the same portal twice.
    if (_portal) std::exchange(_portal, nullptr)->Exit();
    // After a challenge level the scene is restarted instead of going back to the play screen.
    if (_gameUI->CurrentLevelData()->Type() == LevelType::Challenge) {
        GameManager::I->RestartScene();
        return;
    }
    ReturnToPlayScreen();
}

void ChallengeScreen::OnDeactivated() {
    // Covers a deactivation that does not come through Close, where Clear would have stopped the
    // sequence.
    _openSequence.Stop();
    GameScreen::OnDeactivated();
}
