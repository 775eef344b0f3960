/*
 * Runs the opening and closing of a full screen. Open and Close change the opened state at once,
 * then either start a fade or animator toggle or go straight to FinishToggle, which both ways
 * share. Initialize must come first, as it finds the components that they use. A closed screen may
 * also ask GameUI to unload it after a wait, which reopening cancels.
 */
#include "ui/core/game_screen.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"

using UI::OrientationSwitch::CanvasScalerOrientationListener;

REGISTER_BASE_COMPONENT(GameScreen);

void GameScreen::Describe(Fields& fields) {
    fields("type", type);
    fields("toggleSequence", toggleSequence);
    fields("playCustomAnimations", playCustomAnimations);
    fields("unloadAfterTime", unloadAfterTime);
    fields("pauseGame", pauseGame);
    fields("pausePopUpSequence", pausePopUpSequence);
    fields("resourceCountersDrop", resourceCountersDrop).AtLeast(0);
    fields.Optional("animator", animator);
    fields.Optional("animatorEventHandler", animatorEventHandler);
    fields.Inspect("opened", _opened);
    fields.Inspect("toggling", _toggling);
}

void GameScreen::Validate(std::vector<std::string>& problems) {
    // Open and the fade use the canvas group without a null check.
    if (!GetComponent<CanvasGroup>()) problems.push_back("a screen needs a canvas group: give it `alpha: 1`");
    if (!playCustomAnimations) return;
    // Looks for the components in the same order as Initialize: the given one first, then one on
    // this object.
    const Ref<Animator> used = animator ? animator : GetComponent<Animator>();
    if (!used || !(animatorEventHandler || GetComponent<AnimatorEventHandler>())) {
        problems.push_back("playCustomAnimations needs an animator and an AnimatorEventHandler");
        return;
    }
    used->RequireStates({"Open", "Close"}, problems);
    used->RequireParameters({"Open"}, problems);
}

float GameScreen::ResourceCountersDrop() const {
    return ScreenExtension::IsPortrait() ? resourceCountersDrop : 0;
}

void GameScreen::Initialize(Ref<GameUI> gameUI) {
    _gameUI = gameUI;
    _canvasGroup = GetComponent<CanvasGroup>();
    if (!animator) animator = GetComponent<Animator>();
    if (!animatorEventHandler) animatorEventHandler = GetComponent<AnimatorEventHandler>();
    canvasScalerOrientationListener = CanvasScalerOrientationListener::SetUpCanvasScaler(*this);
}

void GameScreen::Open(bool animate) {
    // A repeated call stops here, so the popup queue is paused once per opening and resumed once
    // by Close.
    if (_opened) return;
    if (pausePopUpSequence) _gameUI->popPopUpManager->Pause(true);
    _opened = true;
    SetActive(true);
    if (canvasScalerOrientationListener) canvasScalerOrientationListener->CheckOrientation();
    // A screen reopened within the 20 seconds must not be unloaded by its earlier closing.
    _unloadProcess.Kill();
    // Drops a closing that is still under way, whose finish would deactivate the screen just
    // shown.
    StopToggle();

    if (animate && Animates(ToggleSequenceType::Open)) {
        StartToggle(true);
        return;
    }
    if (playCustomAnimations) {
        animator->SetBool(AnimHash::OPEN, true);
        animator->Play(AnimHash::OPEN, 0, 1);
    }
    // An earlier fade-out may have left the alpha at 0.
    _canvasGroup->SetAlpha(1);
    FinishToggle(true);
}

void GameScreen::Close(bool animate) {
    if (!_opened) return;
    if (pausePopUpSequence) _gameUI->popPopUpManager->Pause(false);
    _opened = false;
    if (unloadAfterTime) _unloadProcess.Run(Unload());
    if (pauseGame) GameManager::I->Unpause();
    StopToggle();

    // A screen that is not active in the hierarchy skips the animation and finishes at once.
    if (animate && Animates(ToggleSequenceType::Close) && ActiveInHierarchy()) {
        StartToggle(false);
    } else {
        FinishToggle(false);
    }
}

void GameScreen::OnDeactivated() {
    // The unload wait is left running, because closing itself deactivates the object and the wait
    // must outlast that.
    _toggleProcess.Kill();
    _toggling = false;
}

bool GameScreen::Animates(ToggleSequenceType step) const {
    // The flags are bits: the default 3 animates both ways, while 1 & 2 gives 0, so a screen set
    // to Open alone closes at once.
    return (static_cast<int>(toggleSequence) & static_cast<int>(step)) != 0;
}

void GameScreen::StartToggle(bool open) {
    _toggling = true;
    const Action<> finish(this, [this, open] { FinishToggle(open); });
    if (playCustomAnimations) {
        animator->SetBool(AnimHash::OPEN, open);
        animator->Update(0);
        // Clears the events of an earlier toggle before the new finish is added; the other way
        // round the new one would go too.
        animatorEventHandler->ResetEvents();
        animatorEventHandler->AddStateEvent(open ? AnimHash::OPEN : AnimHash::CLOSE, finish);
        return;
    }
    // A closing starts from the present alpha, so one that interrupts an opening at 0.4 fades from
    // 0.4 to 0 without a jump.
    const float start = open ? 0 : _canvasGroup->Alpha();
    _toggleProcess.Run(TransitionCanvasGroupAlpha(_canvasGroup, ToggleDuration, start, open ? 1 : 0, Curves::easeOut)
                           .GetTransition(true),
                       finish);
}

void GameScreen::StopToggle() {
    // Reads and clears the flag in one step, and does nothing when no toggle is running.
    if (!std::exchange(_toggling, false)) return;
    _toggleProcess.Kill();
    if (playCustomAnimations) animatorEventHandler->ResetEvents();
}

void GameScreen::FinishToggle(bool open) {
    _toggling = false;
    if (!open) {
        // The object stays active until here, so that the closing can be seen.
        SetActive(false);
    } else if (pauseGame) {
        // The game pauses when the opening has ended, animated or not.
        GameManager::I->Pause();
    }
}

Routine GameScreen::Unload() {
    co_yield Wait::Seconds(UnloadCooldown);
    if (!_opened) _gameUI->UnloadScreen(type);
}
