// The objective panel's claim: the animator's events in order, the reward's flight and the hand-over to the chain.
#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/objective_resource_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/labels.h"

namespace {

constexpr int MAX_PARTICLES = 10;
constexpr float PARTICLE_SPACING = 0.015f;
constexpr int TUTORIAL_BLOCKER_ORDER = 1000;

}  // namespace

void ObjectivePanel::ClaimRewardAnimation() {
    UpdateProgressBar(1);
    // The claim button takes the list's place; the next objective brings its own list.
    objectiveResourcePanel->SetActive(false);
    if (_currentObjectiveData.requirementType == ObjectiveData::RequirementType::Kill) {
        const std::string required = MathExt::GetNumberWithSuffix(_currentObjectiveData.requirementAmount);
        progressText->SetText(required + "/" + required);
    }
    _claimRewardProcess.Run(ClaimRoutine());
}

Routine ObjectivePanel::ClaimRoutine() {
    _claimTransitionEnded = false;
    // A faded-out panel has nothing to show and nobody to tap it: the claim ends at once.
    if (DisplayObjectives()) {
        animator->SetTrigger("Claim");
    } else {
        _claimTransitionEnded = true;
    }
    while (!_claimTransitionEnded) co_yield Wait::NextFrame();
    if (_objectiveManager) _objectiveManager->OnFlyAnimationCompleted();
}

void ObjectivePanel::CheckClaimNecessary() {
    animator->SetBool("Idle", !IsAutoClaimActive() && DisplayObjectives());
}

void ObjectivePanel::OnCompletedCheckmarkShown() {
    trackingButton->SetActive(false);
    SoundManager::I->DailyPop();
}

void ObjectivePanel::OnCompletedTitleShown() {
    SoundManager::I->ObjectiveComplete(0);
    if (!DisplayObjectives() || !_objectiveManager || !_objectiveManager->NeedToShowTutorial()) return;
    // Under another screen the claim button cannot be reached, and the blocker would hold every touch for good.
    if (!GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) return;
    // A popup that already shows, such as the offer after the advertisement that the objective's construction brought,
    // keeps its touches: the veil waits until it has closed, and then holds the queue back until the claim is tapped.
    if (!HudUncovered()) {
        _veilLowered = true;
        return;
    }
    RaiseVeil();
}

bool ObjectivePanel::HudUncovered() {
    return GameUI::I->CurrentScreenIs(GameScreenType::Gameplay) && !GameUI::I->popPopUpManager->AnyPopupOpened();
}

// While the veil stands the popup queue waits: under the veil its popups could not be touched.
void ObjectivePanel::RaiseVeil() {
    GameUI::I->ShowInteractivityBlocker("", TUTORIAL_BLOCKER_ORDER);
    canvas->SetOverrideSorting(true);
    GameUI::I->popPopUpManager->Hold(true);
}

void ObjectivePanel::LowerVeil() {
    if (!canvas->OverrideSorting()) return;
    GameUI::I->HideInteractivityBlocker();
    canvas->SetOverrideSorting(false);
    GameUI::I->popPopUpManager->Hold(false);
}

// A screen or a popup that opens over the HUD while the veil is up, such as a portal's screen that the player walked
// into as the title showed, would lie under the veil with every touch held for good. The veil comes down while it
// shows and goes up again over the HUD while the claim still waits.
void ObjectivePanel::OnFrame() {
    if (!GameUI::I) return;
    const bool overHud = HudUncovered();
    if (canvas->OverrideSorting() && !overHud) {
        LowerVeil();
        _veilLowered = true;
    } else if (_veilLowered && overHud && DisplayObjectives()) {
        _veilLowered = false;
        RaiseVeil();
    }
}

void ObjectivePanel::ClaimReward() {
    _veilLowered = false;
    animator->SetTrigger("Pressed");
    LowerVeil();
}

void ObjectivePanel::ClaimAnimationEnded() {
    _veilLowered = false;
    trackingButton->SetActive(true);
    SoundManager::I->ObjectiveComplete(1);
    LowerVeil();
    if (!DisplayObjectives()) {
        _claimTransitionEnded = true;
        return;
    }
    FlyReward();
}

// The chain pays the reward once the card has gone: the last particle shows the total that the payment makes, so that
// the counter does not fall back to what is held while the card goes.
void ObjectivePanel::FlyReward() {
    const int reward = _currentObjectiveData.rewardAmount;
    const int count = std::min(reward, MAX_PARTICLES);
    // An amount of 0 makes no particles worth anything, but the flight still ends as usual.
    const int share = count <= 0 ? 0 : std::max(reward / count, 1);
    const Vector2 start = GameUI::I->InterfaceToCanvas(rewardIcon->GetTransform()->Position());
    const auto spawn = [start, count](Ref<RectTransform> target, Asset<Sprite> sprite, Action<> onEach,
                                      Action<> onLast) {
        GameUI::I->SpawnParticleCircle(ParticleSettings(target, std::move(sprite)), count, start, PARTICLE_SPACING,
                                       std::move(onEach), std::move(onLast));
    };

    switch (_currentObjectiveData.rewardType) {
        case ObjectiveData::RewardType::Ticket:
            // The reward is not paid yet: the counter counts up from the tickets held.
            _ticketAmountToShow = SaveManager::I->Game()->RewardTickets();
            return spawn(_ticketPanel->ParticlePivot(), ticketSprite,
                         {this,
                          [this, share] {
                              _ticketAmountToShow += share;
                              _ticketPanel->SetAmount(_ticketAmountToShow);
                          }},
                         {this, [this, reward] {
                              _ticketPanel->SetAmount(SaveManager::I->Game()->RewardTickets() + reward);
                              StartTransition();
                          }});
        case ObjectiveData::RewardType::Prestige:
            return spawn(GameUI::I->GetPrestigeParticlePoint(), AssetManager::Assets().prestigeSprite,
                         Action<>::Unowned([] { EventManager::Events.OnPrestigeApplied.Raise(); }),
                         {this, &ObjectivePanel::StartTransition});
        case ObjectiveData::RewardType::Resource: {
            const ResourceType type = _currentObjectiveData.rewardResourceType;
            _resourceAmountToShow = std::max(SaveManager::I->Resources()->GetResourceAmount(type), 0);
            // Without the kind's icon there is nothing to fly, and the panel moves on at once.
            Icons::LoadResource(type, ResourcePicture::Icon, this,
                                {this,
                                 [this, type, share, reward, spawn](Asset<Sprite> sprite) {
                                     _resourcePanel->Show(true, ResourcePanel::MaxResourceCount);
                                     _resourcePanel->SetResource(type, _resourceAmountToShow, false);
                                     spawn(_resourcePanel->GetResourcePivot(type), sprite,
                                           {this,
                                            [this, type, share] {
                                                _resourceAmountToShow += share;
                                                _resourcePanel->SetResource(type, _resourceAmountToShow, true);
                                            }},
                                           {this, [this, type, reward] {
                                                _resourcePanel->SetResource(
                                                    type, SaveManager::I->Resources()->GetResourceAmount(type) + reward,
                                                    true);
                                                StartTransition();
                                            }});
                                 }},
                                {}, {this, &ObjectivePanel::StartTransition});
            return;
        }
    }
}

void ObjectivePanel::StartTransition() {
    animator->SetTrigger("Open");
}

void ObjectivePanel::ClaimTransitionEnded() {
    _claimTransitionEnded = true;
}
