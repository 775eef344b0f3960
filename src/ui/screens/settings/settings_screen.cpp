/*
 * Opens and closes the settings screen and leads from it to the menus. Open and Close work as a
 * pair around the tutorial's arrow: one covers it, the other uncovers it. The navigation buttons
 * check that the screen is open before they act, so a late press does not move the player on.
 */
#include "ui/screens/settings/settings_screen.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(SettingsScreen);

void SettingsScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields.Method("BackButton", &SettingsScreen::BackButton);
    fields.Method("MainMenuButton", &SettingsScreen::MainMenuButton);
    fields.Method("WithdrawConsent", &SettingsScreen::WithdrawConsent);
    fields.Method("OpenDebugPanel", &SettingsScreen::OpenDebugPanel);
    fields("debugButton", debugButton);
}

void SettingsScreen::Open(bool animate) {
    // Decided at each opening, so a panel that becomes available later shows its button next time.
    debugButton->SetActive(DeveloperHook::Tools().PanelAvailable());
    // Opened from the pause screen, it keeps the tutorial's arrow and dimming off the screen as the pause screen does.
    _gameUI->CoverTutorialArrow(true);
    GameScreen::Open(animate);
}

void SettingsScreen::Close(bool animate) {
    // Closing a screen that is not open must not uncover the arrow, which another screen may be
    // keeping covered.
    if (!Opened()) return;
    _gameUI->CoverTutorialArrow(false);
    GameScreen::Close(animate);
}

void SettingsScreen::OpenDebugPanel() {
    GameUI::I->OpenDebug();
}

void SettingsScreen::BackButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    // In the main menu state there is no paused level to return to, so the way back skips the
    // pause screen.
    if (GameManager::I->CurrentGameState() == GameState::MainMenu) return _gameUI->OpenScreen(GameScreenType::MainMenu);
    _gameUI->OpenScreen(GameScreenType::Pause);
    _gameUI->CloseCurrentScreen();
}

void SettingsScreen::MainMenuButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback();
    _gameUI->OpenScreen(GameScreenType::MainMenu);
}

void SettingsScreen::WithdrawConsent() {
    Remotes::WithdrawConsent();
}
