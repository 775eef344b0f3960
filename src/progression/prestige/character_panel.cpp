/*
 * Keeps the HUD's prestige block in step with the save and opens the pause or prestige screen from
 * its buttons. Initialize takes in the saved level and experience without animation, then listens
 * for prestige events. A save event makes UpdatePrestige compare the save with the remembered
 * values and start the bar's sequence: open, fill, wait, close. When the fill ends the comparison
 * runs again, to pick up what changed meanwhile. On the home planet the bar stays open, so opening
 * and closing are left out.
 */
#include "progression/prestige/character_panel.h"

#include "characters/config/character_data.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "progression/prestige/character_avatar_icon.h"
#include "progression/prestige/prestige.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(CharacterPanel);

namespace {

// Shortest gap in seconds between two crown pops set off by applied prestige.
constexpr float POP_COOLDOWN = 0.05f;

}  // namespace

void CharacterPanel::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("_canvasGroup", _canvasGroup);
    fields("_prestigePanel", _prestigePanel);
    fields("_prestigeCrownIconRect", _prestigeCrownIconRect);
    fields("_prestigeProgressRect", _prestigeProgressRect);
    fields("_levelText", _levelText);
    fields("_progressBarFillNext", _progressBarFillNext);
    fields("_progressBarFillCurrent", _progressBarFillCurrent);
    fields("_progressBarAddColor", _progressBarAddColor);
    fields("_progressBarRemoveColor", _progressBarRemoveColor);
    fields("_progressBarWidth", _progressBarWidth);
    fields("_crownInitialPositionX", _crownInitialPositionX);
    fields("_crownProgressPositionX", _crownProgressPositionX);
    fields.Optional("_crownPulseCurve", _crownPulseCurve);
    fields("_claimLabel", _claimLabel);
    fields("_exclamationMark", _exclamationMark);
    fields("_characterAvatarIcon", _characterAvatarIcon);
    fields.Inspect("active", _active);
    fields.Inspect("prestigeProgress", _prestigeProgress);
    fields.Inspect("progressBarShown", _progressBarShown);
    fields.Inspect("prestigeLevelCurrent", _prestigeLevelCurrent);
    // The two methods are registered by name for the buttons, so a rename here has to be matched
    // in the layout data.
    fields.Method("OpenPauseScreen", &CharacterPanel::OpenPauseScreen);
    fields.Method("OpenPrestigePassScreen", &CharacterPanel::OpenPrestigePassScreen);
}

void CharacterPanel::Initialize() {
    const auto save = SaveManager::I->Prestige();
    // Taking the saved level first makes UpdatePrestige see no level change, so the crown does not
    // pop at startup.
    _prestigeLevelCurrent = save->PrestigeLevel();
    _prestigeExperienceCurrent = save->PrestigeExperience();
    // The experience was just copied too, so without force the update would return early and leave
    // the range, level text and fills unset.
    UpdatePrestige(false, true);
    Subscribe(true);
}

void CharacterPanel::Subscribe(bool on) {
    auto& events = EventManager::Events;
    // Repeated calls with the same value do nothing, which keeps a handler from being added twice.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        events.OnPrestigeSaved.Add(this, &CharacterPanel::OnPrestigeSaved);
        events.OnPrestigeApplied.Add(this, &CharacterPanel::OnPrestigeApplied);
        events.OnPrestigeLevelChanged.Add(this, &CharacterPanel::TryPopCrown);
        return;
    }
    events.OnPrestigeSaved.Remove(this, &CharacterPanel::OnPrestigeSaved);
    events.OnPrestigeApplied.Remove(this, &CharacterPanel::OnPrestigeApplied);
    events.OnPrestigeLevelChanged.Remove(this, &CharacterPanel::TryPopCrown);
}

void CharacterPanel::OnDeactivated() {
    // The transitions carry callbacks into this panel, so they are stopped before it goes
    // inactive.
    for (auto* process : {&_levelIconProcess, &_visibilityProcess, &_progressBarShowProcess, &_progressBarHideProcess,
                          &_progressBarFillProcess}) {
        process->Kill();
    }
    Subscribe(false);
    UiComponent::OnDeactivated();
}

bool CharacterPanel::OnHomePlanet() const {
    // With no current level this is false, and the panel acts as it does away from home.
    return LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetHomePlanet();
}

void CharacterPanel::SetBarWidth(float width) {
    _prestigeProgressRect->SetSizeDelta({width, _prestigeProgressRect->SizeDelta().y});
}

void CharacterPanel::SetCrownX(float x) {
    _prestigeCrownIconRect->SetAnchoredPosition({x, _prestigeCrownIconRect->AnchoredPosition().y});
}

void CharacterPanel::SetFills(float value) {
    _progressBarFillNext->SetFillAmount(value);
    _progressBarFillCurrent->SetFillAmount(value);
}

void CharacterPanel::OnPrestigeSaved() {
    OnPrestigeChanged();
    // A save can also change which rewards are unclaimed, so the claim marks are refreshed even
    // when the experience stayed the same.
    TryPopCrown();
}

void CharacterPanel::OnPrestigeChanged() {
    UpdatePrestige(true, false);
}

// Compares the save with the remembered level and experience, recomputes the range and progress,
// then sets the bar at once or animates the difference. With force it goes on even if nothing
// changed.
void CharacterPanel::UpdatePrestige(bool animate, bool force) {
    const auto save = SaveManager::I->Prestige();
    const int level = save->PrestigeLevel();
    const int total = save->PrestigeExperience();
    // Read before the remembered value is overwritten below; the sign of total minus previous
    // decides between gain and loss.
    const int previous = _prestigeExperienceCurrent;
    if (level == _prestigeLevelCurrent) {
        if (total == _prestigeExperienceCurrent && !force) return;
    } else {
        _prestigeLevelCurrent = level;
        // Still tests the range of the former level. Going from range 0 to 100 up to a total of
        // 120, the bar restarts empty; falling below the former minimum, it restarts full and
        // drains.
        if (total >= _prestigeExperienceRange.max) {
            SetFills(0);
        } else if (total < _prestigeExperienceRange.min) {
            SetFills(1);
        }
        PlayLevelIconPop();
    }

    const int base = save->PrestigeLevelBaseExperience();
    // A level with base 100 and a cost of 200 spans 100 to 300. The saturating sum keeps a very
    // large cost from wrapping past the int limit.
    _prestigeExperienceRange = RangeI(base, SaturatingSum(base, Prestige::GetPrestigeLevelExperience(level)));
    // A total outside the range is held at its edge. With 350 in a range of 100 to 300, 300 is
    // remembered, so the next comparison still finds 50 to go until the saved level moves on.
    _prestigeExperienceCurrent = std::clamp(total, _prestigeExperienceRange.min, _prestigeExperienceRange.max);
    const int span = _prestigeExperienceRange.max - _prestigeExperienceRange.min;
    // For 150 in a range of 100 to 300 this is 50 / 200 = 0.25. An empty range gives 0 instead of
    // a division by zero.
    _prestigeProgress =
        span > 0 ? static_cast<float>(_prestigeExperienceCurrent - _prestigeExperienceRange.min) / span : 0;
    _levelText->SetText(std::to_string(level));

    if (!animate) {
        _progressBarShowProcess.Kill();
        _progressBarHideProcess.Kill();
        return SetFills(_prestigeProgress);
    }
    // Runs when the fill ends. If the save still equals the remembered values, UpdatePrestige
    // returns at once and the chain stops.
    const Action<> catchUp{this, [this] { UpdatePrestige(true, false); }};
    if (total - previous >= 1) return IncreasePrestige(total - previous, catchUp);
    if (total == previous) return;
    DecreasePrestige(previous - total, catchUp);
}

void CharacterPanel::IncreasePrestige(int, Action<> onDone) {
    ShowProgressBar(onDone);
    // The next fill jumps to the target in the add colour while the current fill follows over
    // FillDuration, so the gain shows as the stretch between the two.
    _progressBarFillNext->SetColor(_progressBarAddColor);
    _progressBarFillNext->SetFillAmount(_prestigeProgress);
}

void CharacterPanel::DecreasePrestige(int, Action<> onDone) {
    ShowProgressBar(onDone);
    _progressBarFillNext->SetColor(_progressBarRemoveColor);
    _progressBarFillCurrent->SetFillAmount(_prestigeProgress);
}

// Opens the bar in two steps on one process handle, first sliding the crown aside and then
// widening the bar, and fills it afterwards. A bar already open, or the home planet, goes straight
// to the fill.
void CharacterPanel::ShowProgressBar(Action<> onDone) {
    if (_progressBarShown || OnHomePlanet()) return FillTransition(onDone);
    // Set as the opening starts, so a gain arriving during it does not start a second opening.
    _progressBarShown = true;
    const Vector2 crown = _prestigeCrownIconRect->AnchoredPosition();
    const Vector2 bar = _prestigeProgressRect->SizeDelta();
    _progressBarShowProcess.Run(
        TransitionAnchoredPosition(
            _prestigeCrownIconRect, ShowProgressDuration, crown, {_crownProgressPositionX, crown.y}, Curves::easeIn,
            {this,
             [this, bar, onDone] {
                 _progressBarShowProcess.Run(TransitionSizeDelta(_prestigeProgressRect, ShowProgressDuration, bar,
                                                                 {_progressBarWidth, bar.y}, Curves::easeIn,
                                                                 {this, [this, onDone] { FillTransition(onDone); }})
                                                 .GetTransition(true));
             }})
            .GetTransition(true));
}

void CharacterPanel::FillTransition(Action<> onDone) {
    // Starts from the fill on display, so a change that comes during an earlier fill goes on from
    // there without a jump.
    const float from = _progressBarFillCurrent->FillAmount();
    _progressBarFillProcess.Run(
        TransitionImageFill(_progressBarFillCurrent, FillDuration, from, _prestigeProgress, Curves::easeOut, onDone)
            .GetTransition(true));
    // Closing is scheduled as the fill starts, not when it ends; the wait in HideProgressBar
    // covers the fill.
    if (!OnHomePlanet()) HideProgressBar();
}

void CharacterPanel::HideProgressBar() {
    const Vector2 bar = _prestigeProgressRect->SizeDelta();
    const Vector2 crown = _prestigeCrownIconRect->AnchoredPosition();
    _progressBarHideProcess.Run(
        TransitionWait(HideProgressDelay + HideProgressDuration,
                       {this,
                        [this, bar, crown] {
                            _progressBarHideProcess.Run(
                                TransitionSizeDelta(_prestigeProgressRect, HideProgressDuration,
                                                    {_progressBarWidth, bar.y}, {0, bar.y}, Curves::easeOut,
                                                    {this,
                                                     [this, crown] {
                                                         // Cleared once the bar has no width left, before the
                                                         // crown slides back; from here the next gain opens
                                                         // the bar again.
                                                         _progressBarShown = false;
                                                         _progressBarHideProcess.Run(
                                                             TransitionAnchoredPosition(
                                                                 _prestigeCrownIconRect, HideProgressDuration,
                                                                 {_crownProgressPositionX, crown.y},
                                                                 {_crownInitialPositionX, crown.y}, Curves::easeOut)
                                                                 .GetTransition(true));
                                                     }})
                                    .GetTransition(true));
                        }})
            .GetTransition(true));
}

void CharacterPanel::PlayLevelIconPop() {
    _levelIconProcess.Run(
        TransitionLocalScale(_prestigeCrownIconRect, AssetManager::Curves().prestigeCrownPop).GetTransition(true));
}

void CharacterPanel::OnPrestigeApplied() {
    // Thins out bursts: with events at 1.00, 1.02 and 1.06 seconds, the first and last pop and the
    // middle one is skipped.
    if (Time::Now() < _popCooldownEndTime) return;
    _popCooldownEndTime = Time::Now() + POP_COOLDOWN;
    PlayLevelIconPop();
}

// Plays no animation itself. It shows the claim marks when rewards wait on the home planet, and
// otherwise hides them.
void CharacterPanel::TryPopCrown() {
    const bool unclaimed = OnHomePlanet() && SaveManager::I->Prestige()->HaveUnclaimedRewards();
    _claimLabel->SetActive(unclaimed);
    _exclamationMark->SetActive(unclaimed);
    // With nothing to claim at home, the crown goes back to normal size, undoing any scale a pop
    // has left.
    if (OnHomePlanet() && !unclaimed) _prestigeCrownIconRect->SetLocalScale(Vec3::ONE);
}

void CharacterPanel::Show(bool animate, bool showPrestige) {
    // These two come before the active check, so calling Show on a visible panel still refreshes
    // its prestige part and avatar.
    UpdatePrestigePanel(showPrestige);
    UpdateAvatarIcon();
    if (_active) return;
    _active = true;
    if (!animate) {
        _visibilityProcess.Kill();
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetBlocksRaycasts(true);
        return;
    }
    // Fades from the present alpha, so a half-finished fade out turns around smoothly. Clicks are
    // accepted only once the fade in has ended.
    _visibilityProcess.Run(TransitionCanvasGroupAlpha(_canvasGroup, ToggleDuration, _canvasGroup->Alpha(), 1,
                                                      Curves::smooth,
                                                      {this, [this] { _canvasGroup->SetBlocksRaycasts(true); }})
                               .GetTransition(true));
}

void CharacterPanel::Hide(bool animate) {
    if (!_active) return;
    _active = false;
    // Clicks are cut off before the fade, so a disappearing panel cannot open a screen.
    _canvasGroup->SetBlocksRaycasts(false);
    if (!animate) {
        _visibilityProcess.Kill();
        return _canvasGroup->SetAlpha(0);
    }
    _visibilityProcess.Run(
        TransitionCanvasGroupAlpha(_canvasGroup, ToggleDuration, _canvasGroup->Alpha(), 0, Curves::smooth)
            .GetTransition(true));
}

void CharacterPanel::UpdatePrestigePanel(bool showPrestige) {
    const bool home = OnHomePlanet();
    if (home) {
        TryPopCrown();
    } else {
        _claimLabel->SetActive(false);
        _exclamationMark->SetActive(false);
    }
    // At home the crown and bar are put in the open position directly; elsewhere they start
    // folded, with a width of 0.
    SetCrownX(home ? _crownProgressPositionX : _crownInitialPositionX);
    SetBarWidth(home ? _progressBarWidth : 0);
    const bool tutorialOver = SaveManager::I->Home()->TutorialStage() >= 2;
    // Away from home the prestige part also needs tutorial stage 2 or later: at stage 1 it stays
    // hidden even when showPrestige is true. At home showPrestige alone decides.
    _prestigePanel->SetActive(showPrestige && (home || tutorialOver));
}

void CharacterPanel::UpdateAvatarIcon() {
    const std::string address = CharacterData::AddressOf(SaveManager::I->Skins()->CharacterCurrent());
    // The icon changes in the callback, once the load reports back. An empty result puts the
    // default face and placement back.
    AssetManager::LoadAsset<CharacterData>(
        address, {this, [this](Asset<CharacterData> character) { _characterAvatarIcon->Setup(character); }}, true);
}

void CharacterPanel::OpenPauseScreen() {
    const auto ui = GameUI::I;
    if (OnHomePlanet() && SaveManager::I->Home()->IsTutorial()) return;
    if (!ui->CurrentScreen() || !UI::Screens::PauseScreen::PauseScreenManager::I->Initialized()) return;
    // From the main menu the button leads to the settings, and the game is not paused.
    if (ui->CurrentScreenIs(GameScreenType::MainMenu)) return ui->OpenScreen(GameScreenType::Settings);
    // Has to come before Pause: a press while the screen's asset is loading is dropped, instead of
    // stopping the game with no screen to resume from.
    if (AssetManager::GetAssetState("Pause") == LoadedAssetState::Loading) return;
    GameManager::I->Pause();
    ui->ShowPauseScreen(GameScreenType::Gameplay);
}

void CharacterPanel::OpenPrestigePassScreen() {
    // Away from home this button does the same as the avatar button.
    if (!OnHomePlanet()) return OpenPauseScreen();
    if (SaveManager::I->Home()->IsTutorial()) return HandleTutorial();
    GameUI::I->OpenScreen(GameScreenType::Prestige);
}

// During the home tutorial the panel opens the prestige screen only at the steps that point at it.
void CharacterPanel::HandleTutorial() {
    using Step = HomeTutorialSteps;
    // The chain stops at the first Advance that returns true, so one press makes at most one
    // tutorial move.
    HomeTutorialManager::Advance(Step::ClaimPortal, Step::OpenPrestigeAfterClaimPortal) ||
        HomeTutorialManager::Advance(Step::OpenPrestigeTwo, Step::PrestigeClaimOak) ||
        HomeTutorialManager::Advance(Step::OpenPrestigeThree, Step::PrestigeClaimTile);
}
