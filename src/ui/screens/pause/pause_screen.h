/*
 * Declares the pause screen, whose panels and buttons are bound through Describe and which keeps
 * the earlier controls type from Open until Close.
 */
#pragma once

#include "audio_input/controls/controls_types.h"
#include "ui/core/game_screen.h"
#include "ui/screens/pause/pause_screen_module_type.h"

class Image;
class ScrollView;
namespace Data::Repositories::PauseScreenRepository {
class PauseScreenCategoryEntity;
}

namespace UI::Screens::PauseScreen {

class PauseScreenAvatar;
class PauseScreenLogin;
class PauseScreenNavigationPanel;
class PauseScreenSettingPanel;
namespace Modules {
class PauseScreenModule;
}

/// The player's profile and options, over the paused game.
class PauseScreen : public GameScreen {
public:
    void Setup(GameScreenType resumeScreenType) { _resumeScreenType = resumeScreenType; }
    void Open(bool animate) override;
    void Close(bool animate) override;

    void ResumeButton();
    void RestartButton();
    /// Leaves a challenge, after asking.
    void ExitButton();
    void OpenDebugPanel();

    // Replaces the shown modules with those of the given category, and clears their dots.
    void OnCategoryChanged(const Data::Repositories::PauseScreenRepository::PauseScreenCategoryEntity& entity);
    Ref<PauseScreenNavigationPanel> NavigationPanel() const { return navigationPanel; }

    void Describe(Fields& fields) override;

private:
    // An empty list hides all modules.
    void RefreshModules(const std::vector<Modules::PauseScreenModuleType>& types);
    void ScrollToTop();

    // Matched by type against a category's module types; their order matters only for which
    // background wins.
    std::vector<Ref<Modules::PauseScreenModule>> modules;
    Ref<ScrollView> scrollRect;
    // Open shows either this button, in a challenge, or the reload button, at any other level.
    Ref<SceneObject> exitButton;
    Ref<SceneObject> reloadButton;
    /// Shown only while a developer panel is registered.
    Ref<SceneObject> debugButton;
    Ref<PauseScreenNavigationPanel> navigationPanel;
    Ref<PauseScreenAvatar> avatar;
    Ref<PauseScreenSettingPanel> settingPanel;
    Ref<PauseScreenLogin> login;
    Ref<Image> modulePanelBackground;

    GameScreenType _resumeScreenType = GameScreenType::Gameplay;
    // Written by Open before it switches the controls, and read by Close.
    ControlsType _previousControlsType = ControlsType::Touch;
};

}  // namespace UI::Screens::PauseScreen
