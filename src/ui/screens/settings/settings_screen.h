#pragma once

#include "ui/core/game_screen.h"

/// The screen around `SettingsContent` and `SettingButtonContent`.
class SettingsScreen : public GameScreen {
public:
    /// To the pause screen, or to the main menu while play has not started.
    void BackButton();
    void MainMenuButton();
    void WithdrawConsent();
    void OpenDebugPanel();

    void Open(bool animate) override;
    void Close(bool animate) override;
    void Describe(Fields& fields) override;

private:
    /// Shown only while a developer panel is registered.
    Ref<SceneObject> debugButton;
};
