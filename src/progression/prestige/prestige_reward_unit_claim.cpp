// What a tap on a prestige reward unit does: it claims a reward that is due, with the glow's turn and the flight to
// the header, offers the pass for a paid one without it, and shows the bubble of a locked or claimed one.

#include <utility>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "progression/prestige/prestige_reward_unit.h"
#include "progression/prestige/prestige_screen.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"

namespace Qivra::Prestige {

namespace {

constexpr float GLOW_FADE_DURATION = 0.15f;  ///< Unscaled seconds.
constexpr float PASS_POPUP_DELAY = 0.1f;
constexpr int PASS_POPUP_ORDER = 30;
constexpr int HOME_TUTORIAL_COMPLETED = 2;

/// The pivot of the bubble along x for a unit this far from the row's centre.
float ContextPivot(float anchoredX) {
    // Both limits are exclusive: 300 gives 0.7 and -300 gives 0.3, while exactly 250 still gives
    // the middle, 0.5.
    if (anchoredX > 250) return 0.7f;
    if (anchoredX < -250) return 0.3f;
    return 0.5f;
}

}  // namespace

// Sorts a tap into one outcome. A claimed or locked unit can only show its bubble, because the
// next test returns for both; a paid reward without its pass leads to the offer; what remains is
// claimed.
void PrestigeRewardUnit::ButtonPressed() {
    if (_claimed || !_unlocked) ShowContextMenu();
    if (!_rewardable || !_unlocked || _claimed || isDummy) return;
    if (!_freeReward && !_passBought) return OpenPassOffer();

    // Marked before the reward is granted, so another tap during the animation finds _claimed set
    // and can't claim again.
    MarkClaimed();
    if (_reward->ShowClaimPopUp()) {
        // With a pop-up, the reward itself calls back when it is done and the glow's turn is
        // skipped. Otherwise ClaimPop makes the callback after the turn.
        _reward->ClaimReward({this, &PrestigeRewardUnit::OnClaimedCallback});
        return;
    }
    if (rewardUnitType == RewardUnitType::Intermediate) SoundManager::I->ClaimPrestigeReward();
    _reward->ClaimReward();
    ClaimPop({this, &PrestigeRewardUnit::OnClaimedCallback});
}

// Writes the flag that ClaimedFlag reads, growing the lists as needed: level index 5 with 3 saved
// steps resizes to 6, and the new steps in between start unclaimed.
void PrestigeRewardUnit::MarkClaimed() {
    const auto save = SaveManager::I->Prestige();
    auto& progression = save->PrestigeRewardProgression();
    if (_levelIndex >= static_cast<int>(progression.size())) progression.resize(_levelIndex + 1);
    // Taken only after the resize, which may move the elements and leave an earlier reference
    // dangling.
    auto& step = progression[_levelIndex];
    if (_intermediateIndex < 0) {
        step.rewardClaimed = true;
    } else {
        auto& flags = _freeReward ? step.freeIntermediateClaimed : step.paidIntermediateClaimed;
        if (_intermediateIndex >= static_cast<int>(flags.size())) flags.resize(_intermediateIndex + 1);
        flags[_intermediateIndex] = true;
    }
    // Keeps the cached flag in step with the save until the next Refresh reads it again.
    _claimed = true;
    save->Save(true);
}

void PrestigeRewardUnit::OpenPassOffer() {
    if (_passType == PrestigePassType::None) return;
    if (SaveManager::I->Home()->TutorialStage() < HOME_TUTORIAL_COMPLETED) return;
    // Copied because the pop-up may open after this unit is gone; the callback has no owner and so
    // mustn't touch the unit.
    const PrestigePassType passType = _passType;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::PrestigePassPopUp, PASS_POPUP_DELAY,
                                                   Action<Ref<PopUp>>::Unowned([passType](Ref<PopUp> popUp) {
                                                       if (const auto pass = popUp.As<PrestigePassPopUp>())
                                                           pass->Setup(passType);
                                                   }),
                                                   PASS_POPUP_ORDER);
}

// Only buildings, refinery upgrades and skills have a text here; for other kinds the tap shows
// nothing.
void PrestigeRewardUnit::ShowContextMenu() {
    const Ref<PrestigeScreen> screen = Screen();
    if (!screen || !_reward) return;
    const Ref<RectTransform> rect = GetRectTransform();
    const float pivot = ContextPivot(rect->AnchoredPosition().x);
    // Half the width and slightly more than the height: a unit of 100 by 200 gives an offset of 50
    // and 210.
    const Vector2 offset{rect->Size().x * 0.5f, rect->Size().y * 1.05f};
    const auto show = [screen, rect, offset, pivot](const std::string& text) {
        // Screen and rect are tested again because a skill's text may arrive after either has
        // gone. Blank text opens no bubble.
        if (screen && rect && !IsBlank(text)) screen->ShowContextMenu(text, rect, offset, pivot);
    };
    switch (_reward->RewardType()) {
        case PrestigeRewardType::Building: return show(_reward->GetBuildingContext());
        case PrestigeRewardType::RefineryUpgrade:
            return show(Localize("prestigeRefineryContextDesc",
                                 Format("<color=#005500>{0}</color>", _reward->SpeedUpgradeValue())));
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetContextDescription(
                _reward->PrestigeSkillKey(), {this, [show](std::string text) { show(text); }});
        default: return;
    }
}

void PrestigeRewardUnit::ClaimPop(Action<> callback) {
    if (glowImage) {
        glowImage->GetObject()->SetActive(true);
        _glowAlphaProcess.Run(TransitionGraphicColor(glowImage, GLOW_FADE_DURATION, glowImage->GetColor().WithAlpha(0),
                                                     glowImage->GetColor().WithAlpha(1), Curve::Linear())
                                  .GetTransition(true));
        // Loops from 0 to 360 degrees without an end of its own, so it runs until
        // _glowRotationProcess is killed.
        _glowRotationProcess.Run(TransitionLocalRotation(RectOf(glowImage), CustomTransition::Axis::Z,
                                                         Curve::EaseInOut(0, 0, 5, 360), {},
                                                         CustomTransition::Type::Looping)
                                     .GetTransition(true));
    }
    // Stored before the turn starts, since OnRotateEnd takes it from here and runs immediately in
    // the branch without an animation.
    _rotateEndCallback = std::move(callback);
    // Both are needed: the animator plays the turn and the relay reports its end. With only one,
    // the callback would never be made, so the turn is skipped.
    if (contentAnimator && animationEventRelay) {
        contentAnimator->SetTrigger("Rotate");
    } else {
        OnRotateEnd();
    }
}

void PrestigeRewardUnit::OnRotateEnd() {
    const PrestigeRewardType kind = _reward ? _reward->RewardType() : PrestigeRewardType::None;
    // Only these two kinds fly to the header; the others have no amount to add there.
    if (kind == PrestigeRewardType::Resource || kind == PrestigeRewardType::Bucks) {
        if (const auto screen = Screen()) screen->ResourceFly(this, *_reward);
    }
    if (glowImage) {
        _glowAlphaProcess.Run(TransitionGraphicColor(glowImage, GLOW_FADE_DURATION, glowImage->GetColor(),
                                                     glowImage->GetColor().WithAlpha(0), Curve::Linear(),
                                                     {this, [this] { _glowRotationProcess.Kill(); }})
                                  .GetTransition(true));
    }
    // The member is emptied before the call, so a repeated end event finds nothing to run and a
    // claim is completed once.
    if (const Action<> callback = std::exchange(_rotateEndCallback, {})) callback();
}

// Shared end of both claim paths: it redraws the unit as claimed, moves the home tutorial on and
// may close the screen.
void PrestigeRewardUnit::OnClaimedCallback() {
    Refresh();
    using Step = HomeTutorialSteps;
    HomeTutorialManager::Advance(Step::PrestigeClaimLumberWorker, Step::PrestigeClaimLumberWorkerPopup);
    HomeTutorialManager::Advance(Step::PrestigeClaimTile, Step::PrestigeClaimTilePopup);
    // The result is kept because a true answer closes the screen even when _closeOnClaim is false.
    // The two calls above don't affect closing.
    const bool oak = HomeTutorialManager::Advance(Step::PrestigeClaimOak, Step::PrestigeClaimOakPopup);
    if (!_closeOnClaim && !oak) return;
    if (const auto screen = Screen()) screen->CloseButton();
}

}  // namespace Qivra::Prestige
