/*
 * Moves the player through the home tutorial one step at a time. Initialize restores the step from
 * the saved stage; from then on Advance, called where the player acts, checks the current step and
 * passes the next one to SetTutorialStep, which records it, reports it and hands it to SetUpStep.
 * The remaining methods are the pieces that steps are made of: arrows, tile isolation, editor tabs
 * and timed sequences. The step is static while the references belong to the level's manager, so
 * static callers go through Current().
 */
#include "home/tutorial/home_tutorial_manager.h"

#include <stdexcept>

#include "audio_input/controls/controls_manager.h"
#include "audio_input/joystick/joystick.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "home/editor/home_editor_build_tab.h"
#include "home/editor/home_editor_screen.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/quests/home_quest_panel.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/tutorial_arrow.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/character_panel.h"
#include "shell/analytics/feature_trackers.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(HomeTutorialManager, LevelElement);

namespace {

using Step = HomeTutorialSteps;

constexpr float RENAME_DELAY = 1.5f;  ///< Unscaled seconds.
// Compared with a squared distance, so it stands for a move of 0.01 units.
constexpr float ARROW_SETTLED_DISTANCE = 1e-4f;
constexpr float PRESTIGE_DELAY = 1.0f;  ///< Unscaled seconds.
// The range check in SetTutorialStep rests on Completed being the highest step.
constexpr int LAST_STEP = static_cast<int>(Step::Completed);

}  // namespace

void HomeTutorialManager::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Inspect("currentStep", CurrentStep);
}

HomeTutorialSteps HomeTutorialManager::StepOfStage(int stage) {
    if (stage == HomeSave::TUTORIAL_STAGE_COMPLETED) return Step::Completed;
    if (stage == HomeSave::TUTORIAL_STAGE_RESOURCES) return Step::Resources;
    return Step::Initial;
}

Ref<HomeTutorialManager> HomeTutorialManager::Current() {
    const Ref<HomeLevel> level = HomeLevel::Current();
    return level ? level->HomeTutorialManager() : nullptr;
}

bool HomeTutorialManager::At(HomeTutorialSteps step) {
    // The level is tested as well because CurrentStep is static and keeps its value after the home
    // level is gone.
    return SaveManager::I->Home()->IsTutorial() && CurrentStep == step && HomeLevel::Current();
}

// The test for the waiting step makes a repeated action harmless: once the step has moved on, a
// second call with the same arguments returns false and changes nothing.
bool HomeTutorialManager::Advance(HomeTutorialSteps waiting, HomeTutorialSteps next, std::any argument) {
    if (!At(waiting)) return false;
    const Ref<HomeTutorialManager> manager = Current();
    if (!manager) return false;
    manager->SetTutorialStep(next, std::move(argument));
    return true;
}

void HomeTutorialManager::Initialize(Ref<Level> level, Action<> onInitialized) {
    LevelElement::Initialize(level, onInitialized);
    _homeLevel = level.As<HomeLevel>();
    _homePlanet = level->GetHomePlanet();
    _player = level->GetPlayer();
    // Without a game UI the screens stay null. SetTutorialStep looks for the gameplay and editor
    // screens again, so they may also appear later.
    _gameUI = GameUI::I;
    _gameplayScreen = _gameUI ? _gameUI->GetGameplayScreen() : nullptr;
    _homeEditorScreen = _gameUI ? _gameUI->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor) : nullptr;
    _characterPanel = _gameUI ? _gameUI->characterPanel : nullptr;
    int stage = SaveManager::I->Home()->TutorialStage();
    // StepOfStage would turn such a stage into Initial anyway; the test is here so that the bad
    // value gets logged.
    if (stage < HomeSave::TUTORIAL_STAGE_INITIAL || stage > HomeSave::TUTORIAL_STAGE_COMPLETED) {
        Log::Warning("The saved home tutorial stage {} is none of 0 to 2; the tutorial starts from its beginning",
                     stage);
        stage = HomeSave::TUTORIAL_STAGE_INITIAL;
    }
    // Only the step is restored. Nothing is set up or reported until SetTutorialStep is called.
    CurrentStep = StepOfStage(stage);
}

Ref<TutorialArrow> HomeTutorialManager::TutorialArrowWorld() const {
    return _homePlanet ? _homePlanet->GetTutorialArrow() : nullptr;
}

Ref<TutorialArrow> HomeTutorialManager::TutorialArrowUI() const {
    return _gameUI ? _gameUI->GetTutorialArrow() : nullptr;
}

// The cast is unchecked; the overload it calls rejects numbers outside the steps.
void HomeTutorialManager::SetTutorialStep(int step, std::any argument) {
    SetTutorialStep(static_cast<HomeTutorialSteps>(step), std::move(argument));
}

void HomeTutorialManager::SetTutorialStep(HomeTutorialSteps step, std::any argument) {
    if (!_homeEditorScreen && _gameUI) {
        _homeEditorScreen = _gameUI->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor);
    }
    if (!_gameplayScreen && _gameUI) _gameplayScreen = _gameUI->GetGameplayScreen();
    CurrentStep = step;
    const int number = static_cast<int>(step);
    // A number outside the steps has no name, so it is reported as its digits, -1 as "-1", before
    // the exception below is thrown.
    Analytics::AnalyticsHomePlanet::TrackHomePlanetTutorialStep(
        number, number >= 0 && number <= LAST_STEP ? EnumName(step) : std::to_string(number));
    if (_gameplayScreen && _gameplayScreen->GetJoystick()) _gameplayScreen->GetJoystick()->Hide();
    if (_gameUI) _gameUI->PreLoadUI(GameScreenType::Prestige);
    if (number < 0 || number > LAST_STEP) {
        throw std::out_of_range(fmt::format("homeTutorialStep: {} is not a step of the home tutorial", number));
    }
    SetUpStep(step, argument);
}

// Building blocks

void HomeTutorialManager::ShowUIArrowAt(Ref<RectTransform> rect, std::optional<Vector3> rotation) {
    const Ref<TutorialArrow> arrow = TutorialArrowUI();
    if (!arrow || !rect) return;
    // The arrow is shown before the routine starts, because FollowRect ends as soon as it finds
    // the arrow not visible.
    arrow->Show(std::nullopt, rotation, true);
    // Without this the follower of the previous rectangle would go on pulling the same arrow
    // towards its own target.
    _arrowGlide.Stop();
    _arrowGlide = StartRoutine(FollowRect(rect));
}

// The arrow stays on its rectangle while it shows: a tab slides in, a list is placed again when the device turns.
Routine HomeTutorialManager::FollowRect(Ref<RectTransform> rect) {
    Vector3 shown = rect->Position();
    _gameUI->MoveTutorialArrow({shown.x, shown.y});
    for (;;) {
        co_yield Wait::NextFrame();
        const Ref<TutorialArrow> arrow = TutorialArrowUI();
        // The rectangle can go away with its screen and the arrow can be hidden by another step;
        // either ends the following.
        if (!rect || !arrow || !arrow->Visible()) co_return;
        const Vector3 now = rect->Position();
        // Measured from the place last shown, not from the last frame, so slow drift adds up. At
        // 0.004 units a frame the arrow stays for two frames and moves on the third, at 0.012.
        if (SqrMagnitude(now - shown) < ARROW_SETTLED_DISTANCE) continue;
        shown = now;
        _gameUI->MoveTutorialArrow({shown.x, shown.y});
    }
}

void HomeTutorialManager::ShowWorldArrowAt(const Ref<HomeGroundTile>& tile) {
    const Ref<TutorialArrow> arrow = TutorialArrowWorld();
    if (arrow && tile) arrow->Show(tile->Content()->Position(), std::nullopt, false);
}

void HomeTutorialManager::Isolate(const Ref<HomeGroundTile>& tile) {
    if (tile) _homePlanet->IsolateTileSelection(tile->ElementIndex(), true);
}

// Clears the old selection before isolating the new tile. With a null tile the UI arrow still
// hides and the selection is still dropped, but nothing is isolated or pointed at.
void HomeTutorialManager::PointAtTile(const Ref<HomeGroundTile>& tile) {
    if (const Ref<TutorialArrow> arrow = TutorialArrowUI()) arrow->Hide();
    _homePlanet->DeselectGroundTile();
    Isolate(tile);
    if (tile) tile->SetSelectionCameraOverride();
    ShowWorldArrowAt(tile);
}

void HomeTutorialManager::GuideToTile(const Ref<HomeGroundTile>& tile) {
    ShowWorldArrowAt(tile);
    if (!_player || !tile) return;
    const Ref<ResourceGuide> guide = _player->GetResourceGuide();
    if (!guide) return;
    // The trail starts at the skin when there is one, else at the player's own transform. The
    // resource is left empty because the target is a tile, set on the next line.
    guide->Activate(_player->Skin() ? _player->Skin()->GetTransform() : _player->GetTransform(), Asset<ResourceData>{});
    guide->SetTargetPosition(tile->Content()->Position());
}

// Opens only the tab, not the editor screen as OpenEditorTab does. The card is looked up in the
// callback, once the tab has opened, and a tab of another type gets no arrow.
void HomeTutorialManager::BuildCardOf(const Ref<HomeGroundTile>& tile, bool showActionPanel) {
    if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
    if (!tile || !_homeEditorScreen) return;
    _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {.animate = true},
                               {this, [this, showActionPanel] {
                                    if (showActionPanel) _homeEditorScreen->ActionPanel()->SetActive(true);
                                    const auto tab = _homeEditorScreen->GetTab<HomeEditorBuildTab>();
                                    if (tab) ShowUIArrowAt(tab->BuildCard()->Rect(), CARD_ROTATION);
                                }});
}

// The screen is opened before its tab. If no editor screen was found, the callback does not run.
void HomeTutorialManager::OpenEditorTab(int tab, Action<> callback) {
    if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
    _gameUI->OpenScreen(GameScreenType::HomeEditor);
    if (_homeEditorScreen) {
        _homeEditorScreen->OpenTab(static_cast<HomeEditorTabType>(tab), {.animate = true}, std::move(callback));
    }
}

void HomeTutorialManager::OpenPrestige(Action<> onOpen) {
    _gameUI->OpenScreen(GameScreenType::Prestige, {}, std::move(onOpen));
}

// Brings the last seen prestige level with the current one: at level 2 with 30 experience both
// pairs read 2 and 30, so no gain is left between them.
void HomeTutorialManager::PrestigeSeen() {
    const Shared<PrestigeSave> prestige = SaveManager::I->Prestige();
    prestige->SetLastPrestigeLevel(prestige->PrestigeLevel());
    prestige->SetLastPrestigeExperience(prestige->PrestigeExperience());
    prestige->Save(true);
}

void HomeTutorialManager::SetInput(bool enabled) {
    if (ControlsManager::I) ControlsManager::I->Toggle(enabled);
}

void HomeTutorialManager::OpenGameplay() {
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

// May be null; ShowUIArrowAt then shows no arrow.
Ref<RectTransform> HomeTutorialManager::PrestigeBar() const {
    return _characterPanel ? _characterPanel->FlyPivot() : nullptr;
}

// Waits in unscaled time, so a paused or slowed game does not hold the rename screen back.
Routine HomeTutorialManager::RenameSequence() {
    co_yield Wait::UnscaledSeconds(RENAME_DELAY);
    _gameUI->OpenScreen(GameScreenType::PlanetRename);
}

// Turns input off for the whole sequence and does not turn it on again, so a later step has to.
// The quest panel makes room during the delay.
Routine HomeTutorialManager::PrestigeSequence() {
    SetInput(false);
    const Ref<HomeQuestPanel> panel = _gameplayScreen ? _gameplayScreen->GetHomeQuestPanel() : nullptr;
    if (panel) panel->Hide();
    co_yield Wait::UnscaledSeconds(PRESTIGE_DELAY);
    // The panel returns only when there is a quest to show, else it stays hidden.
    if (panel && panel->CurrentQuest()) panel->Show();
    if (const Ref<HomeGroundTile> flag = _homePlanet->TutorialTileFlag()) {
        // The prestige is granted before the arrow points at the bar that displays it.
        flag->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RENAME);
    }
    ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_AFTER_NAME_ROTATION);
}
