#pragma once

#include "ui/core/game_screen.h"

class Text;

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

    Ref<Text> levelText;
    Ref<SceneObject> noAdsButtonObject;
    Ref<SceneObject> iapButton;
    Ref<SceneObject> dailyRewardsButton;
};
