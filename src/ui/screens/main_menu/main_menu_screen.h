/*
 * Declares the main menu screen. The button handlers are private because they are bound by name
 * through Describe, while the delayed pop-ups are public routines for other code to start.
 */
#pragma once

#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"

class Text;
namespace UI::Elements {
class ZonePanel;
}

/// The first screen: it names the planet and starts play.
class MainMenuScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void RefreshNoAdsButton();

    /// Each waits for the loading screen to go.
    Routine ShowNoAdsDelay();
    Routine ShowDailyRewardsDelay();

    void Describe(Fields& fields) override;

private:
    void StartGameButton();
    void SettingsButton();
    void NoAdsButton();
    void DailyRewardsButton();
    Wait WhileLoading() const;
    void OnDeactivated() override;
    void SetUpZonePanel();
    Routine RefreshZonePanelLayout();

    Ref<Text> levelText;
    // These three buttons and the zone panel are registered as optional, so each may be null in a
    // given scene.
    Ref<SceneObject> noAdsButtonObject;
    Ref<SceneObject> iapButton;
    Ref<SceneObject> dailyRewardsButton;
    Ref<UI::Elements::ZonePanel> zonePanel;
    ProcessHandle _refreshZonePanelLayout{"MainMenuScreen/RefreshZonePanelLayout"};
};
