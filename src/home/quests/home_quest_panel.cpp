/*
 * Drives the quest card from three EventManager events and plays the claim between two quests. The
 * first quest goes straight to SetQuest; a later change runs ClaimRewardAnimation, which keeps the
 * finished quest on the card while the animator plays. The animator's custom events call back into
 * the panel for the sounds, the prestige particles and the reopening, and ClaimTransitionEnded
 * raises the flag that lets the routine put the next quest in place. Initialize has to run first,
 * as it connects both the animator and the quest events.
 */
#include "home/quests/home_quest_panel.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/math_ext.h"
#include "home/quests/home_quest_data.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(HomeQuestPanel);

void HomeQuestPanel::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("headerText", _headerText);
    fields("titleText", _titleText);
    fields("questPrimaryIconImage", _questPrimaryIconImage);
    fields("questSecondaryIconImage", _questSecondaryIconImage);
    fields("progressText", _progressText);
    fields("rewardIcon", _rewardIcon);
    fields("rewardText", _rewardText);
    fields("expandArrowIcon", _expandArrowIcon);
    fields("shrinkArrowIcon", _shrinkArrowIcon);
    fields("animator", _animator);
    fields("animatorEventHandler", _animatorEventHandler);
    fields.Inspect("expanded", _expanded);
    fields.Inspect("claimTransitionEnded", _claimTransitionEnded);
    fields.Method("ToggleExpandButton", &HomeQuestPanel::ToggleExpandButton);
}

void HomeQuestPanel::Initialize() {
    _animatorEventHandler->AddCustomEvent("ClaimAnimationEnded", {this, &HomeQuestPanel::OnClaimAnimationEnded});
    _animatorEventHandler->AddCustomEvent("OnCompletedCheckmarkShown",
                                          {this, &HomeQuestPanel::OnCompletedCheckmarkShown});
    _animatorEventHandler->AddCustomEvent("OnCompletedTitleShown", {this, &HomeQuestPanel::OnCompletedTitleShown});
    // The wait in ClaimRewardAnimation ends only through this event. Without it in the animation
    // the card would go on showing the finished quest.
    _animatorEventHandler->AddCustomEvent("ClaimTransitionEnded", {this, [this] { _claimTransitionEnded = true; }});
    Hide();
    EventManager::Events.OnQuestChange.Add(this, &HomeQuestPanel::TrySetQuest);
    EventManager::Events.OnQuestProgress.Add(this, &HomeQuestPanel::OnQuestUpdate);
    EventManager::Events.OnQuestRegress.Add(this, &HomeQuestPanel::OnQuestUpdate);
    // _expanded starts false, so this one call turns it true: the card begins unfolded, with the
    // arrows and the animator's Show flag set to match.
    ToggleExpandButton();
}

// Mirrors the three subscriptions of Initialize, whose handlers point at this panel. One added
// there needs its removal here.
void HomeQuestPanel::Teardown() {
    EventManager::Events.OnQuestChange.Remove(this, &HomeQuestPanel::TrySetQuest);
    EventManager::Events.OnQuestProgress.Remove(this, &HomeQuestPanel::OnQuestUpdate);
    EventManager::Events.OnQuestRegress.Remove(this, &HomeQuestPanel::OnQuestUpdate);
    UiComponent::Teardown();
}

// The animator starts afresh with the panel: it takes the fold again, and a claim that was left waiting while the
// panel was hidden starts again, so that it still ends.
void HomeQuestPanel::OnActivated() {
    UiComponent::OnActivated();
    _animator->SetBool("Show", _expanded);
    if (!_claimTransitionEnded) _animator->SetTrigger("Claim");
}

bool HomeQuestPanel::Active() const {
    return GetObject()->IsActive();
}

void HomeQuestPanel::Show() {
    if (!Active()) GetObject()->SetActive(true);
}

void HomeQuestPanel::Hide() {
    if (Active()) GetObject()->SetActive(false);
}

void HomeQuestPanel::SetParent(Ref<Transform> parent) {
    GetTransform()->SetParent(parent, false);
    GetTransform()->SetAsFirstSibling();
}

void HomeQuestPanel::ToggleExpandButton() {
    _expanded = !_expanded;
    _expandArrowIcon->SetActive(!_expanded);
    _shrinkArrowIcon->SetActive(_expanded);
    _animator->SetBool("Show", _expanded);
}

// Quests

void HomeQuestPanel::TrySetQuest(Asset<HomeQuestData> quest, int amount) {
    // With no quest on the card there is nothing to claim, so the new one is shown without the
    // animation. The amount goes unused: SetQuest reads the count from the save.
    if (!_currentHomeQuestData) return SetQuest(quest);
    // The new quest may be null. The claim of the old one still plays, and SetQuest then hides the
    // panel.
    _claimAnimation.Run(ClaimRewardAnimation(quest));
}

// While a claim runs the card still shows the finished quest: the next one's steps wait for its turn.
void HomeQuestPanel::OnQuestUpdate(Asset<HomeQuestData> quest, int amount, bool isCurrent) {
    if (isCurrent && quest == _currentHomeQuestData) RefreshQuest(quest, amount);
}

Routine HomeQuestPanel::ClaimRewardAnimation(Asset<HomeQuestData> quest) {
    // Lowered before the trigger, so that the loop below waits for this claim and not an earlier
    // one. OnActivated reads the same flag to know that a claim is still open.
    _claimTransitionEnded = false;
    _animator->SetTrigger("Claim");
    while (!_claimTransitionEnded) co_yield Wait::NextFrame();
    SetQuest(quest);
}

// The count is read again when the card turns over: a step of the same edit may have reached the quest after it became
// current.
void HomeQuestPanel::SetQuest(Asset<HomeQuestData> quest) {
    _currentHomeQuestData = quest;
    if (!quest) return Hide();
    quest->LoadAssets({this, [this, quest] {
                           // Loading may end after another quest has taken the card; the late
                           // callback must not paint over it.
                           if (quest != _currentHomeQuestData) return;
                           Show();
                           _rewardText->SetText("+" + MathExt::GetNumberWithSuffix(quest->PrestigeReward(), 1));
                           _questPrimaryIconImage->SetSprite(quest->PrimarySprite());
                           PopRequirementIcon();
                           const Asset<Sprite> secondary = quest->SecondarySprite();
                           _questSecondaryIconImage->SetSprite(secondary);
                           _questSecondaryIconImage->SetEnabled(static_cast<bool>(secondary));
                           RefreshQuest(quest, SaveManager::I->Home()->GetQuestAmount(quest->Name()));
                       }});
}

void HomeQuestPanel::RefreshQuest(const Asset<HomeQuestData>& quest, int amount) {
    // Progress can arrive while the quest still loads. Dropping it loses nothing, because the load
    // callback in SetQuest reads the saved count afterwards.
    if (!quest || !quest->AssetsLoaded()) return;
    _headerText->SetText(quest->Title());
    _titleText->SetText(quest->Description());
    const int required = quest->RequiredAmount();
    // The count is capped for display only: 7 steps of a required 5 read "5/5".
    _progressText->SetText(fmt::format("{0}/{1}", std::min(amount, required), required));
}

// The pop has its own process handle, apart from that of the claim, whose routine may be the
// caller that led here through SetQuest.
void HomeQuestPanel::PopRequirementIcon() {
    _requirementIconPopRoutines.Run(
        TransitionLocalScale(_questPrimaryIconImage->GetTransform(), AssetManager::Curves().objectiveIconPop)
            .GetTransition(true));
}

// The claim, in the order of the animator's events

void HomeQuestPanel::OnCompletedCheckmarkShown() {
    SoundManager::I->DailyPop();
}

void HomeQuestPanel::OnCompletedTitleShown() {
    SoundManager::I->ObjectiveComplete(0);
}

// _currentHomeQuestData is still the finished quest here, since the claim routine replaces it only
// after ClaimTransitionEnded. The reward is therefore that of the quest being claimed.
void HomeQuestPanel::OnClaimAnimationEnded() {
    SoundManager::I->ObjectiveComplete(1);
    const int reward = _currentHomeQuestData ? _currentHomeQuestData->PrestigeReward() : 0;
    const Vector2 start = GameUI::I->InterfaceToCanvas(_rewardIcon->GetTransform()->Position());
    const ParticleSettings settings(GameUI::I->GetPrestigeParticlePoint(), AssetManager::Assets().prestigeSprite, 0.4f,
                                    0.4f, 0.25f, 30, 6, 0);
    // One particle per point of prestige up to MAX_PARTICLES: a reward of 3 sends 3, a reward of
    // 250 sends 10.
    GameUI::I->SpawnParticleCircle(settings, std::min(reward, MAX_PARTICLES), start, PARTICLE_SPACING,
                                   Action<>::Unowned([] { EventManager::Events.OnPrestigeApplied.Raise(); }),
                                   {this, &HomeQuestPanel::ClaimTransitionAnimation});
}

void HomeQuestPanel::ClaimTransitionAnimation() {
    // Forced to false so that the toggle always ends unfolded, even when the player had folded the
    // card before the claim.
    _expanded = false;
    ToggleExpandButton();
    _animator->SetTrigger("Open");
}
