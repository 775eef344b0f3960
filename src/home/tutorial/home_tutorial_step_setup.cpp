/*
 * Puts the scene into the state a tutorial step waits in. SetUpStep picks one of six group methods
 * by the step's place in HomeTutorialSteps, and that method's switch then sets panels, edit mode,
 * tile selection, quests and arrows. Steps lean on what earlier ones left behind, such as the
 * selected tile, a hidden panel or a disabled card, so their order matters. Some also read an
 * argument, which has to hold exactly the type the step asks for. The interface arrow and the
 * planet arrow are separate objects, and several steps hide one before showing the other.
 */
#include "home/tutorial/home_tutorial_manager.h"

#include "characters/player/player.h"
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
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/tutorial_arrow.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_screen.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/resources/resource_guide.h"

// What each step of the home tutorial sets up as it is entered.

namespace {

using Step = HomeTutorialSteps;

// The pointer form of any_cast gives null instead of throwing when the argument is empty or holds
// another type. The match is exact, with no conversion between related Ref or Asset types, so a
// caller that passes the wrong one ends up with an empty T{} here.
template <class T>
T ArgumentAs(const std::any& argument) {
    const T* value = std::any_cast<T>(&argument);
    return value ? *value : T{};
}

/// The card of an add tab that the arrow points at: the first, which shows the tutorial's one item.
Ref<RectTransform> FirstCardRect(const Ref<HomeEditorAddTab>& tab) {
    // A missing tab or an empty card list gives a null rect. The empty check has to come before
    // front(), which needs at least one card.
    return tab && !tab->Cards().empty() ? tab->Cards().front()->Rect() : nullptr;
}

}  // namespace

// The upper bounds rise, so each test relies on the earlier ones having returned: NamePlanet lies
// past BuildTileSecond but not past Resources, and so goes to SetUpFlagAndPortal. A step added to
// the enum lands in the group whose range surrounds it, where the default branch ignores it until
// it gets a case.
void HomeTutorialManager::SetUpStep(HomeTutorialSteps step, const std::any& argument) {
    const int number = static_cast<int>(step);
    if (number <= static_cast<int>(Step::BuildTileSecond)) return SetUpFirstTiles(step, argument);
    if (number <= static_cast<int>(Step::Resources)) return SetUpFlagAndPortal(step, argument);
    if (number <= static_cast<int>(Step::BuildSecondTreeTile)) return SetUpTreeTiles(step, argument);
    // The prestige steps lie on both sides of this range: PrestigeClaimOak comes before it and
    // PrestigeClaimTile after it. It therefore needs a lower bound too, and must be tested before
    // the prestige bound below, which would otherwise also take steps such as
    // LoadFirstTreeResource.
    if (number >= static_cast<int>(Step::SelectFirstTreeCategory) &&
        number <= static_cast<int>(Step::UpgradeSecondTreeResource)) {
        return SetUpTreeResources(step, argument);
    }
    if (number <= static_cast<int>(Step::PrestigeClaimLumberWorkerPopup)) return SetUpPrestigeClaims(step);
    SetUpLumberWorker(step, argument);
}

void HomeTutorialManager::SetUpFirstTiles(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    switch (step) {
        case Step::Initial: return;
        // What is switched off here comes back at different steps: the action panel in
        // ReachTileFlag, and the daily, resource and ticket panels in Completed. The argument is
        // the rect that the arrow points at.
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
            // The tile can be null, so it is checked before the camera override is set on it.
            if (_homePlanet->TutorialTileFirst()) _homePlanet->TutorialTileFirst()->SetSelectionCameraOverride();
            _homeLevel->SetTutorialBuildTwoTilesQuest();
            return;
        // Both build steps expect a Ref<HomeGroundTile> as the argument; only the first one passes
        // the extra true.
        case Step::BuildTileFirst: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument), true);
        case Step::SelectTileSecond:
            _homeEditorScreen->OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            return PointAtTile(_homePlanet->TutorialTileSecond());
        case Step::BuildTileSecond: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument));
        default: return;
    }
}

void HomeTutorialManager::SetUpFlagAndPortal(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    switch (step) {
        case Step::ReachTileFlag:
            _gameplayScreen->ToggleHomePanel(false, true);
            _gameplayScreen->ActionPanel()->SetActive(true);
            // This trigger ends the step. When the player touches it, TutorialTrigger moves the
            // tutorial on to LoadFlagDecoration, provided that CurrentStep is still ReachTileFlag.
            _homePlanet->ActivateTutorialFlagTrigger();
            if (uiArrow) uiArrow->Hide();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            return GuideToTile(_homePlanet->TutorialTileFlag());
        case Step::LoadFlagDecoration:
            if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
            // The walk is over, so its guide goes as well as the arrow. Both the player and the
            // guide may be absent.
            if (_player && _player->GetResourceGuide()) _player->GetResourceGuide()->Deactivate();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::Build);
            // The tile built last would still answer a tap and open tabs that no step waits for, with no way back.
            Isolate(_homePlanet->TutorialTileFlag());
            // NamePlanet later builds and decorates whatever tile the editor reports as selected,
            // so this selection has to hold until then.
            _homePlanet->SelectGroundTile(_homePlanet->TutorialTileFlag());
            // The tab is set up for the flag before it opens; the next step points the arrow at
            // its first card.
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
            // A stage of -1 is passed when there is no flag tile. The order below matters: the
            // tile is built, then the selected tile gets the decoration and its prestige, and only
            // after that is the selection dropped.
            _homeEditorScreen->BuildSelectedTile(_homeEditorScreen->DecorationTileData(), false,
                                                 flag ? flag->Stage() : -1);
            if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
                tile->AddDecoration(ArgumentAs<Asset<HomeDecorationData>>(argument), true, false);
                tile->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_FLAG);
            }
            _homePlanet->DeselectGroundTile();
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            // The token goes into the same field that ClaimPortal uses for its own routine, so it
            // refers to one of the two at a time.
            _sequence = StartRoutine(RenameSequence());
            return;
        }
        case Step::PrestigeAfterNamePlanet: return _gameplayScreen->CheckHomePlanet();
        case Step::ClaimPortal: _sequence = StartRoutine(PrestigeSequence()); return;
        case Step::OpenPrestigeAfterClaimPortal:
            // The screen is looked up when the callback runs, not when the step is entered. If it
            // isn't found, the whole callback is skipped, PrestigeSeen included. The close button
            // turned off here is turned on again in Completed.
            return OpenPrestige({this, [this] {
                                     const auto screen = FindPrestigeScreen();
                                     if (!screen) return;
                                     screen->TutorialPortalSetup();
                                     screen->CloseButtonSetActive(false, false);
                                     ShowUIArrowAt(screen->TutorialArrowPortalPivot(), std::nullopt);
                                     PrestigeSeen();
                                 }});
        case Step::Resources:
            // TutorialTrigger ignores touches once the saved stage is greater than this value.
            // Being equal to it still passes, which the coming walk to the first tree tile depends
            // on.
            SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_RESOURCES);
            if (uiArrow) uiArrow->Hide();
            _gameUI->resourcePanel->Hide(true);
            _gameUI->ticketPanel->Hide(true);
            return _gameplayScreen->CheckHomePlanet();
        default: return;
    }
}

void HomeTutorialManager::SetUpTreeTiles(HomeTutorialSteps step, const std::any& argument) {
    switch (step) {
        case Step::ReachFirstTreeTile:
            _gameplayScreen->ToggleHomePanel(false, true);
            // The player's touch on this trigger leads to OpenFirstTreeTileBuildTab. Here the tile
            // is isolated as the walk starts, whereas the flag tile is isolated on arrival.
            _homePlanet->ActivateTutorialResourceTrigger();
            Isolate(_homePlanet->TutorialTileResource());
            return GuideToTile(_homePlanet->TutorialTileResource());
        case Step::OpenFirstTreeTileBuildTab:
            _homePlanet->SetEditMode(HomePlanet::EditModeType::Build);
            // The tile is selected by code, as with the flag, so the player doesn't have to tap it
            // after walking there.
            _homePlanet->SelectGroundTile(_homePlanet->TutorialTileResource());
            if (const Ref<TutorialArrow> arrow = TutorialArrowWorld()) arrow->Hide();
            if (_player && _player->GetResourceGuide()) _player->GetResourceGuide()->Deactivate();
            return;
        case Step::BuildFirstTreeTile: {
            const auto tab = _homeEditorScreen->GetTab<HomeEditorBuildTab>();
            // Without the tab a null rect is passed on, so ShowUIArrowAt has to cope with null, as
            // it must for FirstCardRect.
            return ShowUIArrowAt(tab ? tab->BuildCard()->Rect() : nullptr, CARD_ROTATION);
        }
        case Step::SelectSecondTreeTile:
            _homeEditorScreen->OpenTab(HomeEditorTabType::Main, {.animate = true}, {});
            return PointAtTile(_homePlanet->TutorialTileResourceSecond());
        case Step::BuildSecondTreeTile: return BuildCardOf(ArgumentAs<Ref<HomeGroundTile>>(argument));
        default: return;
    }
}

void HomeTutorialManager::SetUpPrestigeClaims(HomeTutorialSteps step) {
    switch (step) {
        case Step::OpenPrestigeTwo:
            // OpenPrestigeTwo and OpenPrestigeThree both return to the gameplay screen, turn input
            // off and point at the prestige bar. The screen itself is opened by the claim step
            // that follows each of them.
            OpenGameplay();
            SetInput(false);
            ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_ROTATION);
            _homeLevel->SetTutorialBuildTwoTreesQuest();
            if (_homePlanet->TutorialTileResourceSecond()) {
                _homePlanet->TutorialTileResourceSecond()->UpdateNeighbourStates();
            }
            return;
        case Step::PrestigeClaimOak:
            // This works like the portal claim, but prepares the tree reward and gives the arrow a
            // rotation of its own.
            return OpenPrestige({this, [this] {
                                     const auto screen = FindPrestigeScreen();
                                     if (!screen) return;
                                     screen->TutorialTreeSetup();
                                     screen->CloseButtonSetActive(false, false);
                                     ShowUIArrowAt(screen->TutorialArrowOakRewardPivot(), OAK_REWARD_ROTATION);
                                     PrestigeSeen();
                                 }});
        case Step::PrestigeClaimOakPopup:
        case Step::PrestigeClaimTilePopup:
        case Step::PrestigeClaimLumberWorkerPopup:
            // The three popup steps change nothing except that the interface arrow goes away, if
            // there is one.
            if (const Ref<TutorialArrow> uiArrow = TutorialArrowUI()) uiArrow->Hide();
            return;
        case Step::OpenPrestigeThree:
            OpenGameplay();
            SetInput(false);
            _homePlanet->DeselectGroundTile();
            ShowUIArrowAt(PrestigeBar(), PRESTIGE_BAR_ROTATION);
            _homeLevel->SetTutorialBuildLumberWorkerTileQuest();
            return;
        case Step::PrestigeClaimTile:
            // Unlike the portal and oak claims, this one leaves the close button as it is and
            // doesn't call PrestigeSeen. That call comes in PrestigeClaimLumberWorker.
            return OpenPrestige({this, [this] {
                                     const auto screen = FindPrestigeScreen();
                                     if (!screen) return;
                                     screen->TutorialTileSetup();
                                     ShowUIArrowAt(screen->TutorialArrowPlusTilesPivot(), TILES_REWARD_ROTATION);
                                 }});
        case Step::PrestigeClaimLumberWorker:
            // No OpenPrestige call is made here: the step goes on with the screen that
            // PrestigeClaimTile asked for. PrestigeSeen runs even if the screen isn't found,
            // unlike in the portal and oak claims.
            if (const auto screen = FindPrestigeScreen()) {
                screen->PlayLumberWorkerTutorial();
                ShowUIArrowAt(screen->TutorialArrowLumberWorkerPivot(), LUMBER_WORKER_ROTATION);
            }
            PrestigeSeen();
            return;
        default: return;
    }
}

void HomeTutorialManager::SetUpTreeResources(HomeTutorialSteps step, const std::any& argument) {
    switch (step) {
        case Step::SelectFirstTreeCategory:
            if (const auto build = _homeEditorScreen->GetTab<HomeEditorBuildTab>()) {
                // The build card stays off during the tree steps. SelectLumberWorkerTile turns it
                // on again, before BuildLumberWorkerTile has to point at a build card.
                build->BuildCard()->GetObject()->SetActive(false);
            }
            _homeEditorScreen->OpenTab(HomeEditorTabType::Category, {.animate = true}, {});
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>()) tab->SetResourceTutorial();
            return PointAtCategoryCard(1);
        case Step::LoadFirstTreeResource:
        // Both trees share the load and build cases. Loading prepares the resource tab, and the
        // build step then points at its first card, so the arrow finds a target only if the tab
        // has cards by then.
        case Step::LoadSecondTreeResource:
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorResourceAddTab>()) tab->TutorialTreeSetup();
            return;
        case Step::BuildFirstTreeResource:
        case Step::BuildSecondTreeResource:
            return ShowUIArrowAt(FirstCardRect(_homeEditorScreen->GetTab<HomeEditorResourceAddTab>()),
                                 RESOURCE_CARD_ROTATION);
        case Step::SelectSecondTreeResourceTile:
            // The trees go in the reverse order of the tiles. The second tile was chosen last, so
            // it is planted here while the arrow moves to the first;
            // SelectFirstTreeResourceTileForUpgrade then plants the first and moves back to the
            // second. The upgrades follow the same order, second tile and then first.
            return PlantTreeAndMoveTo(_homePlanet->TutorialTileResource(), argument);
        case Step::SelectSecondTreeCategory:
            // Here the pointing is left to the callback given to OpenEditorTab, while
            // SelectFirstTreeCategory opens the tab itself and points straight away.
            return OpenEditorTab(static_cast<int>(HomeEditorTabType::Category),
                                 {this, [this] { PointAtCategoryCard(1); }});
        case Step::SelectFirstTreeResourceTileForUpgrade:
            PlantTreeAndMoveTo(_homePlanet->TutorialTileResourceSecond(), argument);
            _homeLevel->SetTutorialUpgradeTwoTreesQuest();
            return;
        case Step::UpgradeFirstTreeResource:
        case Step::UpgradeSecondTreeResource: return PointAtResourceUpgradeCard();
        case Step::SelectSecondTreeResourceTileForUpgrade:
            // Nothing is left to plant at this point, so the step does without PlantTreeAndMoveTo
            // and only sends the player back to the first tile.
            OpenGameplay();
            return PointAtTile(_homePlanet->TutorialTileResource());
        default: return;
    }
}

void HomeTutorialManager::SetUpLumberWorker(HomeTutorialSteps step, const std::any& argument) {
    const Ref<TutorialArrow> uiArrow = TutorialArrowUI();
    switch (step) {
        case Step::SelectLumberWorkerTile: {
            if (const auto screen = FindPrestigeScreen()) {
                // The prestige screen is closed from code, so the step doesn't depend on the
                // player finding a button that earlier claims turned off.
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
        // The tile comes from the editor's selection and not from the argument, unlike in the
        // other tile building steps.
        case Step::BuildLumberWorkerTile: return BuildCardOf(_homeEditorScreen->SelectedTile());
        case Step::SelectLumberWorkerCategory:
            if (const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>()) {
                tab->SetSlaveTutorial();
                // Index 2 is the third card, so the list must hold at least three. With fewer the
                // arrow stays as it was, but the quest below is still set.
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
            // The stage goes into the save before Save is called, so that the call already covers
            // the finished tutorial.
            SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_COMPLETED);
            SaveManager::I->Home()->Save(true);
            if (uiArrow) uiArrow->Hide();
            // The argument is the worker's asset. It is added to the selected tile before edit
            // mode ends, while the prestige further down goes to the tutorial's worker tile,
            // looked up separately.
            if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
                tile->AddSlave(ArgumentAs<Asset<HomeSlaveData>>(argument), true, false);
            }
            _homePlanet->SetEditMode(HomePlanet::EditModeType::None);
            if (const auto screen = FindPrestigeScreen()) {
                screen->CloseButtonSetActive(true, false);
            }
            _homePlanet->OpenTileSelection();
            if (const Ref<HomeGroundTile> slave = _homePlanet->TutorialTileSlave()) {
                slave->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_SLAVE);
            }
            // These two panels were hidden in the first steps and again in Resources, and are
            // brought back here.
            _gameUI->resourcePanel->Show(true, 3);
            _gameUI->ticketPanel->Show(true);
            // The daily buttons, the booster's among them, went away with the build button's arrow.
            _gameplayScreen->DailyPanel()->SetActive(true);
            // Listeners are told last but for the planet check, when the stage is saved, the
            // panels are back and the worker has been added.
            EventManager::Events.OnTutorialCompleted.Raise();
            return _gameplayScreen->CheckHomePlanet();
        }
        default: return;
    }
}

// Building blocks of the tree and prestige steps

Ref<Qivra::Prestige::PrestigeScreen> HomeTutorialManager::FindPrestigeScreen() const {
    // The screen is looked up on each call and not stored, so each caller checks the result for
    // null.
    return _gameUI->FindScreen<Qivra::Prestige::PrestigeScreen>(GameScreenType::Prestige);
}

// The index counts from zero, so 1 means the second card. If the list holds just one card, 1 < 1
// fails and the arrow stays as it was.
void HomeTutorialManager::PointAtCategoryCard(int card) {
    const auto tab = _homeEditorScreen->GetTab<HomeEditorCategoryTab>();
    if (tab && card < static_cast<int>(tab->Cards().size())) {
        ShowUIArrowAt(tab->Cards().at(static_cast<std::size_t>(card))->Rect(), CATEGORY_ROTATION);
    }
}

// Both upgrade steps use this. The tab is fetched again inside the callback, and nothing is shown
// if it isn't there.
void HomeTutorialManager::PointAtResourceUpgradeCard() {
    OpenEditorTab(static_cast<int>(HomeEditorTabType::ResourceUpgrade),
                  {this, [this] {
                       const auto tab = _homeEditorScreen->GetTab<HomeEditorResourceUpgradeTab>();
                       if (tab) ShowUIArrowAt(tab->UpgradeCardRect(), UPGRADE_CARD_ROTATION);
                   }});
}

// The argument's tree goes on the tile that is still selected, so this has to run before the
// selection moves to the next tile. A null next still hides the interface arrow and opens the
// gameplay screen.
void HomeTutorialManager::PlantTreeAndMoveTo(const Ref<HomeGroundTile>& next, const std::any& argument) {
    if (const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile()) {
        tile->AddResource(ArgumentAs<Asset<HomeResourceData>>(argument), true, false);
    }
    if (const Ref<TutorialArrow> arrow = TutorialArrowUI()) arrow->Hide();
    Isolate(next);
    if (next) {
        next->SetSelectionCameraOverride();
        // The prestige goes to the tile the player is sent to, not to the one just planted. As the
        // two calls swap the tiles, each tree tile receives it once.
        next->AddPrestige(HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RESOURCE);
    }
    ShowWorldArrowAt(next);
    OpenGameplay();
}
