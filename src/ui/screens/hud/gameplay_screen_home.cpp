/*
 * Adapts the HUD to the home planet: CheckHomePlanet reads the current level, the save and the
 * tutorial step, then decides which panels show. It hands the panel switching to ToggleHomePanel
 * and ShowHomeControls, while the two button handlers act on the planet itself. Off the home
 * planet it forces the home panel off, and during the home tutorial it leaves before that panel is
 * touched.
 */
#include "audio_input/joystick/joystick.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/object_ext.h"
#include "home/planet/home_planet.h"
#include "home/quests/home_quest_panel.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

namespace {

constexpr Vector2 DAILY_PANEL_HOME_OFFSET{0, 220};

}  // namespace

Ref<SceneObject> GameplayScreen::DailyPanel() const {
    return dailyPanel->GetObject();
}

void GameplayScreen::CheckHomePlanet() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level->GetHomePlanet()) {
        _homePlanetActive = false;
        ToggleHomePanel(false, true);
        if (_homeQuestPanel) _homeQuestPanel->Hide();
        _gameUI->resourcePanel->Show(true);
        return;
    }
    const auto& seenCutscenes = SaveManager::I->Game()->CutscenesPlayed();
    // Until the cutscene has been played this leaves everything as it was, including
    // _homePlanetActive.
    if (!CollectionExt::Contains(seenCutscenes, AssetManager::Assets().homePlanetCutsceneKey)) return;

    _homePlanetActive = true;
    // Adds the offset to the authored position, not to the current one, so repeated checks do not
    // push the panel further: an authored y of 100 gives 320 each time.
    dailyPanel->SetAnchoredPosition(_dailyPanelPosition + DAILY_PANEL_HOME_OFFSET);
    if (_homeQuestPanel) {
        if (AssetManager::Assets().AllHomePlanetQuestsComplete()) {
            _homeQuestPanel->Hide();
        } else if (_homeQuestPanel->CurrentQuest()) {
            _homeQuestPanel->Show();
        }
    }
    if (SaveManager::I->Home()->IsTutorial()) {
        _joystick->DisableTutorial();
        using Step = HomeTutorialSteps;
        // The chain stops at the first Advance that returns true, so the order of the pairs
        // matters. Only the last pair hands over the target for the arrow.
        HomeTutorialManager::Advance(Step::Resources, Step::ReachFirstTreeTile) ||
            HomeTutorialManager::Advance(Step::PrestigeAfterNamePlanet, Step::ClaimPortal) ||
            HomeTutorialManager::Advance(Step::Initial, Step::ShowBuildButtonArrow, homeEditorButtonIconRect);
        ShowHomeControls(false);
        return;
    }
    // At any other step the controls keep the state they had.
    if (HomeTutorialManager::CurrentStep == HomeTutorialSteps::Completed) ShowHomeControls(true);
    // A hub room's flat floor has no tiles to edit.
    ToggleHomePanel(level->SphericalSurface(), false);
}

// Uses questPanel and the four rects without a null check, so the layout has to supply them.
void GameplayScreen::ShowHomeControls(bool show) {
    if (show) {
        _gameUI->resourcePanel->Show(false);
    } else {
        _gameUI->resourcePanel->Hide(false);
    }
    questPanel->GetObject()->SetActive(show);
    // Each equipment panel shows in one orientation only; hidden through its listener, neither comes back with a turn
    // or with the screen's reopening after a pause.
    for (const auto& rect : {inventoryItemPanelRect, inventoryItemPanelRectLandscape}) {
        if (const auto listener = rect->GetComponent<UI::OrientationSwitch::ActivityOrientationListener>()) {
            listener->SetShown(show);
        } else {
            rect->SetActive(show);
        }
    }
    inventoryButtonRect->SetActive(show);
    controlPanelRect->SetActive(show);
}

void GameplayScreen::HomeEditButton() {
    const Ref<HomePlanet> planet = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetHomePlanet() : nullptr;
    // Build mode starts only from no edit mode, so a second press while editing changes nothing.
    if (!planet || planet->EditMode() != HomePlanet::EditModeType::None || _gameUI->ScreenLoading()) return;
    planet->SetEditMode(HomePlanet::EditModeType::Build);
}

void GameplayScreen::HomeMoreButton() {
    const Ref<HomePlanet> planet = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetHomePlanet() : nullptr;
    if (!planet || planet->EditMode() != HomePlanet::EditModeType::None) return;
    _gameUI->ShowHomeShopScreen(nullptr);
}

void GameplayScreen::ToggleHomePanel(bool enable, bool force) {
    // The flag starts as false whatever the authored state of the panel, so an unforced request to
    // hide could return here without touching it; force skips that shortcut.
    if (enable == _homePanelActive && !force) return;
    _homePanelActive = enable;
    SceneObjectExt::TrySetActive(homePanel, enable);
}

void GameplayScreen::HomePlanetWelcome() {
    const auto save = SaveManager::I->Game();
    // Read before the flag is set below, or the pop-up would never open. The flag is saved before
    // the pop-up opens, so a session that ends in between does not show it again.
    const bool welcomed = save->HomeWelcomeShowed();
    save->SetHomeWelcomeShowed(true);
    save->Save(true);
    if (!welcomed) _gameUI->popPopUpManager->OpenPopUp(PopUpType::HomePlanetReleasedPopUp, {}, {});
}
