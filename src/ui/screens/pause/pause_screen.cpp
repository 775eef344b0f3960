/*
 * Shows the pause screen and swaps the modules in its scrolling area. Open saves the current
 * controls, fills the panels and picks the buttons that suit the level; Close puts the controls
 * back and unpauses the game. A change of category comes in through OnCategoryChanged, which shows
 * the matching modules, records them as seen and scrolls back up.
 */
#include "ui/screens/pause/pause_screen.h"
#include "foundation/utilities/developer_hook.h"

#include "online/popups/login_pop_up.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "ui/core/game_ui.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/screens/pause/pause_screen_module.h"
#include "ui/screens/pause/pause_screen_navigation_panel.h"
#include "ui/screens/pause/pause_screen_panels.h"
#include "ui/screens/play_screen.h"

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreen);

void PauseScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("modules", modules);
    fields("scrollRect", scrollRect);
    fields("exitButton", exitButton);
    fields("reloadButton", reloadButton);
    fields("debugButton", debugButton);
    fields("navigationPanel", navigationPanel);
    fields("avatar", avatar);
    fields("settingPanel", settingPanel);
    fields("login", login);
    fields("modulePanelBackground", modulePanelBackground);
    fields.Method("ResumeButton", &PauseScreen::ResumeButton);
    // Both names lead to one handler, so going back is the same as resuming.
    fields.Method("BackButton", &PauseScreen::ResumeButton);
    fields.Method("RestartButton", &PauseScreen::RestartButton);
    fields.Method("OpenDebugPanel", &PauseScreen::OpenDebugPanel);
    fields.Method("ExitButton", &PauseScreen::ExitButton);
}

void PauseScreen::OpenDebugPanel() {
    _gameUI->OpenDebug();
}

void PauseScreen::Open(bool animate) {
    // A second pass would save the pause screen's own controls as the previous ones, and Close
    // would then restore those.
    if (Opened()) return;
    _previousControlsType = ControlsManager::I->CurrentControlsType();
    ControlsManager::I->SetControlType(ControlsType::PauseScreen);
    // The default category fills the module area; a locked one leaves it empty.
    RefreshModules({});
    // Has to follow the clearing above, which would otherwise hide the default category's modules
    // again.
    navigationPanel->Initialize();
    avatar->UpdateAvatarIcon();
    login->Setup();
    settingPanel->Setup();
    const bool inChallenge = _gameUI->CurrentLevelData()->Type() == LevelType::Challenge;
    exitButton->SetActive(inChallenge);
    reloadButton->SetActive(!inChallenge);
    debugButton->SetActive(DeveloperHook::Tools().PanelAvailable());
    ScrollToTop();
    _gameUI->CoverTutorialArrow(true);
    GameScreen::Open(animate);
}

void PauseScreen::Close(bool animate) {
    // Without a matching Open there are no saved controls to restore and no pause to end.
    if (!Opened()) return;
    ControlsManager::I->SetControlType(_previousControlsType);
    _gameUI->CoverTutorialArrow(false);
    GameScreen::Close(animate);
    GameManager::I->Unpause();
}

void PauseScreen::ResumeButton() {
    ReturnToPlayScreen();
}

void PauseScreen::RestartButton() {
    GameManager::I->RestartScene();
}

void PauseScreen::ExitButton() {
    ResumeButton();
    ConfirmLeavingChallenge();
}

void PauseScreen::OnCategoryChanged(const PauseScreenCategoryEntity& entity) {
    // The modules are set up before the breadcrumbs are updated, so new ones are not yet recorded
    // as seen while their Setup runs.
    RefreshModules(entity.moduleTypes);
    PauseScreenManager::I->UpdateCategoryBreadcrumbs(entity.Id());
    ScrollToTop();
}

void PauseScreen::RefreshModules(const std::vector<Modules::PauseScreenModuleType>& types) {
    // Hiding everything first means that modules of the previous category need no tracking.
    for (const auto& module : modules) module->SetActive(false);
    for (const auto& module : modules) {
        if (!CollectionExt::Contains(types, module->Type())) continue;
        module->SetActive(true);
        module->Setup();
        // If several modules match, the last one in the list decides the background; if none does,
        // the old background stays.
        modulePanelBackground->SetSprite(module->Background());
    }
}

void PauseScreen::ScrollToTop() {
    scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace UI::Screens::PauseScreen
