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
#include "home/editor/home_editor_add_tabs.h"
#include "home/editor/home_editor_build_tab.h"
#include "home/editor/home_editor_resource_upgrade_tab.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_simple_tabs.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/quests/home_quest_panel.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/tutorial_arrow.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/character_panel.h"
#include "progression/prestige/prestige_screen.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(HomeTutorialManager, LevelElement);

namespace {

using Step = HomeTutorialSteps;

/// The rotations of the arrow, in Euler degrees, for what it points at.
constexpr Vector3 BUILD_BUTTON_ROTATION{0, 90, 30};
constexpr Vector3 CARD_ROTATION{270, 235, 0};
constexpr Vector3 PRESTIGE_BAR_ROTATION{280, 115, 0};
constexpr Vector3 PRESTIGE_BAR_AFTER_NAME_ROTATION{310, 265, 210};
constexpr Vector3 CATEGORY_ROTATION{45, 90, 30};
constexpr Vector3 RESOURCE_CARD_ROTATION{50, 290, 0};
constexpr Vector3 UPGRADE_CARD_ROTATION{305, 90, 30};
constexpr Vector3 OAK_REWARD_ROTATION{47, 94, 30};
constexpr Vector3 TILES_REWARD_ROTATION{55, 90, 30};
constexpr Vector3 LUMBER_WORKER_ROTATION{45, 90, 15};

constexpr float RENAME_DELAY = 1.5f;  ///< Unscaled seconds.
constexpr float ARROW_SETTLED_DISTANCE = 1e-4f;
constexpr float PRESTIGE_DELAY = 1.0f;  ///< Unscaled seconds.
constexpr int LAST_STEP = static_cast<int>(Step::Completed);

template <class T>
T ArgumentAs(const std::any& argument) {
    const T* value = std::any_cast<T>(&argument);
    return value ? *value : T{};
}

/// The card of an add tab that the arrow points at: the first, which shows the tutorial's one item.
Ref<RectTransform> FirstCardRect(const Ref<HomeEditorAddTab>& tab) {
    return tab && !tab->Cards().empty() ? tab->Cards().front()->Rect() : nullptr;
}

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
    return SaveManager::I->Home()->IsTutorial() && CurrentStep == step && HomeLevel::Current();
}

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
    _gameUI = GameUI::I;
    _gameplayScreen = _gameUI ? _gameUI->GetGameplayScreen() : nullptr;
    _homeEditorScreen = _gameUI ? _gameUI->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor) : nullptr;
    _characterPanel = _gameUI ? _gameUI->characterPanel : nullptr;
    int stage = SaveManager::I->Home()->TutorialStage();
    if (stage < HomeSave::TUTORIAL_STAGE_INITIAL || stage > HomeSave::TUTORIAL_STAGE_COMPLETED) {
        Log::Warning("The saved home tutorial stage {} is none of 0 to 2; the tutorial starts from its beginning",
                     stage);
        stage = HomeSave::TUTORIAL_STAGE_INITIAL;
    }
    CurrentStep = StepOfStage(stage);
}

Ref<TutorialArrow> HomeTutorialManager::TutorialArrowWorld() const {
    return _homePlanet ? _homePlanet->GetTutorialArrow() : nullptr;
}

Ref<TutorialArrow> HomeTutorialManager::TutorialArrowUI() const {
    return _gameUI ? _gameUI->GetTutorialArrow() : nullptr;
}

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
    arrow->Show(std::nullopt, rotation, true);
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
        if (!rect || !arrow || !arrow->Visible()) co_return;
        const Vector3 now = rect->Position();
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
    guide->Activate(_player->Skin() ? _player->Skin()->GetTransform() : _player->GetTransform(), Asset<ResourceData>{});
    guide->SetTargetPosition(tile->Content()->Position());
}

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

Ref<RectTransform> HomeTutorialManager::PrestigeBar() const {
    return _characterPanel ? _characterPanel->FlyPivot() : nullptr;
}

Routine HomeTutorialManager::RenameSequence() {
    co_yield Wait::UnscaledSeconds(RENAME_DELAY);
    _gameUI->OpenScreen(GameScreenType::PlanetRename);
}

Routine HomeTutorialManager::PrestigeSequence() {
    SetInput(false);
    const Ref<HomeQuestPanel> panel = _gameplayScreen ? _gameplayScreen->GetHomeQuestPanel() : nullptr;
    if (panel) panel->Hide();
    co_yield Wait::UnscaledSeconds(PRESTIGE_DELAY);
    if (panel && panel->CurrentQuest()) panel->Show();
    if (const Ref<HomeGroundTile> flag = _homePlanet->TutorialTileFlag()) {
        flag->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RENAME);
    }
    ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_AFTER_NAME_ROTATION);
}

// The steps

void HomeTutorialManager::SetUpStep(HomeTutorialSteps step, const std::any& argument) {
    const int number = static_cast<int>(step);
    if (number <= static_cast<int>(Step::Resources)) return SetUpStageZero(step, argument);
    if (number <= static_cast<int>(Step::BuildSecondTreeTile)) return SetUpStageOne(step, argument);
    if (number <= static_cast<int>(Step::PrestigeClaimLumberWorkerPopup)) return SetUpPrestigeClaims(step, argument);
    SetUpLumberWorker(step, argument);
}

void HomeTutorialManager::SetUpStageZero(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    switch (step) {
        case Step::Initial: return;
        case Step::ShowBuildButtonArrow: {
            SetInput(false);
            _gameUI->resourcePanel->Hide(true);
            _gameUI->ticketPanel->Hide(true);
            _gameplayScreen->ToggleHomePanel(true, false);
            _gameplayScreen->ActionPanel()->SetActive(false);
            _gameplayScreen->DailyPanel()->SetActive(false);
            return ShowUIArrowAt(ArgumentAs<Ref<RectTransform>>(argument), BUILD_BUTTON_ROTATION);
        }
        case Step::ShowFirstTileArrow:
            if (uiArrow) uiArrow->Hide();
            ShowWorldArrowAt(_homePlanet->TutorialTileFirst());
            if (_homePlanet->TutorialTileFirst()) _homePlanet->TutorialTileFirst()->SetSelectionCameraOverride();
            _homeLevel->SetTutorialBuildTwoTilesQuest();
            return;
        case Step::BuildTileFirst: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument), true);
        case Step::SelectTileSecond:
            _homeEditorScreen->OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            return PointAtTile(_homePlanet->TutorialTileSecond());
        case Step::BuildTileSecond: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument));
        case Step::ReachTileFlag:
            _gameplayScreen->ToggleHomePanel(false, true);
            _gameplayScreen->ActionPanel()->SetActive(true);
            _homePlanet->ActivateTutorialFlagTrigger();
            if (uiArrow) uiArrow->Hide();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            return GuideToTile(_homePlanet->TutorialTileFlag());
        case Step::LoadFlagDecoration:
            if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
            if (_player && _player->GetResourceGuide()) _player->GetResourceGuide()->Deactivate();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::Build);
            // The tile built last would still answer a tap and open tabs that no step waits for, with no way back.
            Isolate(_homePlanet->TutorialTileFlag());
            _homePlanet->SelectGroundTile(_homePlanet->TutorialTileFlag());
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorDecorationAddTab>()) tab->TutorialFlagSetup();
            _homeEditorScreen->OpenTab(HomeEditorTabType::DecorationAdd, {.animate = true}, {});
            return;
        case Step::BuildFlagDecoration: {
            return ShowUIArrowAt(FirstCardRect(_homeEditorScreen->GetTab<HomeEditorDecorationAddTab>()), CARD_ROTATION);
        }
        case Step::NamePlanet: {
            SetInput(false);
            if (uiArrow) uiArrow->Hide();
            const Ref<HomeGroundTile> flag = _homePlanet->TutorialTileFlag();
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->DecorationTileData(), false,
                                                 flag ? flag->Stage() : -1);
            if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
                tile->AddDecoration(ArgumentAs<Asset<HomeDecorationData>>(argument), true, false);
                tile->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_FLAG);
            }
            _homePlanet->DeselectGroundTile();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            _sequence = StartRoutine(RenameSequence());
            return;
        }
        case Step::PrestigeAfterNamePlanet: return _gameplayScreen->CheckHomePlanet();
        case Step::ClaimPortal: _sequence = StartRoutine(PrestigeSequence()); return;
        case Step::OpenPrestigeAfterClaimPortal:
            return OpenPrestige({this, [this] {
                                     const auto screen =
                                         _gameUI->FindScreen<Qivra::Prestige::PrestigeScreen>(GameScreenType::Prestige);
                                     if (!screen) return;
                                     screen->TutorialPortalSetup();
                                     screen->CloseButtonSetActive(false, false);
                                     ShowUIArrowAt(screen->TutorialArrowPortalPivot(), std::nullopt);
                                     PrestigeSeen();
                                 }});
        case Step::Resources:
            SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_RESOURCES);
            if (uiArrow) uiArrow->Hide();
            _gameUI->resourcePanel->Hide(true);
            _gameUI->ticketPanel->Hide(true);
            return _gameplayScreen->CheckHomePlanet();
        default: return;
    }
}

void HomeTutorialManager::SetUpStageOne(HomeTutorialSteps step, const std::any& argument) {
    switch (step) {
        case Step::ReachFirstTreeTile:
            _gameplayScreen->ToggleHomePanel(false, true);
            _homePlanet->ActivateTutorialResourceTrigger();
            Isolate(_homePlanet->TutorialTileResource());
            return GuideToTile(_homePlanet->TutorialTileResource());
        case Step::OpenFirstTreeTileBuildTab:
            _homePlanet->SetEditMode(HomePlanet::EditModeType::Build);
            _homePlanet->SelectGroundTile(_homePlanet->TutorialTileResource());
            if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
            if (_player && _player->GetResourceGuide()) _player->GetResourceGuide()->Deactivate();
            return;
        case Step::BuildFirstTreeTile: {
            const auto tab = _homeEditorScreen->GetTab<HomeEditorBuildTab>();
            return ShowUIArrowAt(tab ? tab->BuildCard()->Rect() : nullptr, CARD_ROTATION);
        }
        case Step::SelectSecondTreeTile:
            _homeEditorScreen->OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            return PointAtTile(_homePlanet->TutorialTileResourceSecond());
        case Step::BuildSecondTreeTile: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument));
        default: return;
    }
}

void HomeTutorialManager::SetUpPrestigeClaims(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    const auto prestigeScreen = [this] {
        return _gameUI->FindScreen<Qivra::Prestige::PrestigeScreen>(GameScreenType::Prestige);
    };
    const auto categoryArrow = [this](int card) {
        const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>();
        if (tab && card < static_cast<int>(tab->Cards().size())) {
            ShowUIArrowAt(tab->Cards().at(static_cast<std::size_t>(card))->Rect(), CATEGORY_ROTATION);
        }
    };
    const auto plantTree = [this, &argument](const Ref<HomeGroundTile>& next) {
        if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
            tile->AddResource(ArgumentAs<Asset<HomeResourceData>>(argument), true, false);
        }
        if (const Ref<TutorialArrow> arrow = TutorialArrowUI()) arrow->Hide();
        Isolate(next);
        if (next) {
            next->SetSelectionCameraOverride();
            next->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RESOURCE);
        }
        ShowWorldArrowAt(next);
        OpenGameplay();
    };
    const auto upgradeArrow = [this] {
        OpenEditorTab(static_cast<int>(HomeEditorTabType::ResourceUpgrade),
                      {this, [this] {
                           const auto tab = _homeEditorScreen->GetTab<HomeEditorResourceUpgradeTab>();
                           if (tab) ShowUIArrowAt(tab->UpgradeCardRect(), UPGRADE_CARD_ROTATION);
                       }});
    };
    const auto resourceCardArrow = [this] {
        ShowUIArrowAt(FirstCardRect(_homeEditorScreen->GetTab<HomeEditorResourceAddTab>()), RESOURCE_CARD_ROTATION);
    };
    switch (step) {
        case Step::OpenPrestigeTwo:
            OpenGameplay();
            SetInput(false);
            ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_ROTATION);
            _homeLevel->SetTutorialBuildTwoTreesQuest();
            if (_homePlanet->TutorialTileResourceSecond()) {
                _homePlanet->TutorialTileResourceSecond()->UpdateNeighbourStates();
            }
            return;
        case Step::PrestigeClaimOak:
            return OpenPrestige({this, [this, prestigeScreen] {
                                     const auto screen = prestigeScreen();
                                     if (!screen) return;
                                     screen->TutorialTreeSetup();
                                     screen->CloseButtonSetActive(false, false);
                                     ShowUIArrowAt(screen->TutorialArrowOakRewardPivot(), OAK_REWARD_ROTATION);
                                     PrestigeSeen();
                                 }});
        case Step::PrestigeClaimOakPopup:
        case Step::PrestigeClaimTilePopup:
        case Step::PrestigeClaimLumberWorkerPopup:
            if (uiArrow) uiArrow->Hide();
            return;
        case Step::SelectFirstTreeCategory:
            if (const auto build = _homeEditorScreen->GetTab<HomeEditorBuildTab>()) {
                build->BuildCard()->GetObject()->SetActive(false);
            }
            _homeEditorScreen->OpenTab(HomeEditorTabType::Category, {.animate = true}, {});
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>()) tab->SetResourceTutorial();
            return categoryArrow(1);
        case Step::LoadFirstTreeResource:
        case Step::LoadSecondTreeResource:
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorResourceAddTab>()) tab->TutorialTreeSetup();
            return;
        case Step::BuildFirstTreeResource:
        case Step::BuildSecondTreeResource: return resourceCardArrow();
        case Step::SelectSecondTreeResourceTile: return plantTree(_homePlanet->TutorialTileResource());
        case Step::SelectSecondTreeCategory:
            return OpenEditorTab(static_cast<int>(HomeEditorTabType::Category),
                                 {this, [categoryArrow] { categoryArrow(1); }});
        case Step::SelectFirstTreeResourceTileForUpgrade:
            plantTree(_homePlanet->TutorialTileResourceSecond());
            _homeLevel->SetTutorialUpgradeTwoTreesQuest();
            return;
        case Step::UpgradeFirstTreeResource:
        case Step::UpgradeSecondTreeResource: return upgradeArrow();
        case Step::SelectSecondTreeResourceTileForUpgrade:
            OpenGameplay();
            return PointAtTile(_homePlanet->TutorialTileResource());
        case Step::OpenPrestigeThree:
            OpenGameplay();
            SetInput(false);
            _homePlanet->DeselectGroundTile();
            ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_ROTATION);
            _homeLevel->SetTutorialBuildLumberWorkerTileQuest();
            return;
        case Step::PrestigeClaimTile:
            return OpenPrestige({this, [this, prestigeScreen] {
                                     const auto screen = prestigeScreen();
                                     if (!screen) return;
                                     screen->TutorialTileSetup();
                                     ShowUIArrowAt(screen->TutorialArrowPlusTilesPivot(), TILES_REWARD_ROTATION);
                                 }});
        case Step::PrestigeClaimLumberWorker:
            if (const auto screen = prestigeScreen()) {
                screen->PlayLumberWorkerTutorial();
                ShowUIArrowAt(screen->TutorialArrowLumberWorkerPivot(), LUMBER_WORKER_ROTATION);
            }
            PrestigeSeen();
            return;
        default: return;
    }
}

void HomeTutorialManager::SetUpLumberWorker(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    switch (step) {
        case Step::SelectLumberWorkerTile: {
            if (const auto screen = _gameUI->FindScreen<Qivra::Prestige::PrestigeScreen>(GameScreenType::Prestige)) {
                screen->CloseButton();
            }
            if (const auto build = _homeEditorScreen->GetTab<HomeEditorBuildTab>()) {
                build->BuildCard()->GetObject()->SetActive(true);
            }
            _homeEditorScreen->OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            const Ref<HomeGroundTile> tile = _homePlanet->TutorialTileSlave();
            Isolate(tile);
            if (tile) tile->SetSelectionCameraOverride();
            if (uiArrow) uiArrow->Hide();
            return ShowWorldArrowAt(tile);
        }
        case Step::BuildLumberWorkerTile: return BuildCardOf(_homeEditorScreen->SelectedTile());
        case Step::SelectLumberWorkerCategory:
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>()) {
                tab->SetSlaveTutorial();
                if (tab->Cards().size() > 2) ShowUIArrowAt(tab->Cards().at(2)->Rect(), CATEGORY_ROTATION);
            }
            _homeLevel->SetTutorialBuildLumberWorkerQuest();
            return;
        case Step::LoadLumberWorker:
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorSlaveAddTab>()) tab->TutorialLumberWorkerSetup();
            return;
        case Step::BuildLumberWorker: {
            return ShowUIArrowAt(FirstCardRect(_homeEditorScreen->GetTab<HomeEditorSlaveAddTab>()), CARD_ROTATION);
        }
        case Step::Completed: {
            SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_COMPLETED);
            SaveManager::I->Home()->Save(true);
            if (uiArrow) uiArrow->Hide();
            if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
                tile->AddSlave(ArgumentAs<Asset<HomeSlaveData>>(argument), true, false);
            }
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            if (const auto screen = _gameUI->FindScreen<Qivra::Prestige::PrestigeScreen>(GameScreenType::Prestige)) {
                screen->CloseButtonSetActive(true, false);
            }
            _homePlanet->OpenTileSelection();
            if (const Ref<HomeGroundTile> slave = _homePlanet->TutorialTileSlave()) {
                slave->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_SLAVE);
            }
            _gameUI->resourcePanel->Show(true, 3);
            _gameUI->ticketPanel->Show(true);
            // The daily buttons, the booster's among them, went away with the build button's arrow.
            _gameplayScreen->DailyPanel()->SetActive(true);
            EventManager::Events.OnTutorialCompleted.Raise();
            return _gameplayScreen->CheckHomePlanet();
        }
        default: return;
    }
}
