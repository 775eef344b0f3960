/*
 * Runs the main menu: it names the current place, decides which offer buttons show, and hands over
 * to the game on a tap. Open fills the title and buttons and then prepares the zone panel, whose
 * layout is finished by a routine that waits for the loading screen to stop blocking. The two
 * delayed pop-up routines share that same wait. Several scene references are optional, so the code
 * that uses them has to cope with their absence.
 */
#include "ui/screens/main_menu/main_menu_screen.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/object_ext.h"
#include "persistence/preference_keys.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"
#include "platform/texts/texts.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/panels/zone_panel.h"
#include "ui/core/game_ui.h"
#include "ui/screens/loading/loading_screen.h"

REGISTER_COMPONENT(MainMenuScreen);

void MainMenuScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("levelText", levelText);
    fields.Optional("zonePanel", zonePanel);
    fields.Optional("noAdsButtonObject", noAdsButtonObject);
    fields.Optional("iapButton", iapButton);
    fields.Optional("dailyRewardsButton", dailyRewardsButton);
    fields.Method("StartGameButton", &MainMenuScreen::StartGameButton);
    fields.Method("SettingsButton", &MainMenuScreen::SettingsButton);
    fields.Method("NoAdsButton", &MainMenuScreen::NoAdsButton);
    fields.Method("DailyRewardsButton", &MainMenuScreen::DailyRewardsButton);
}

void MainMenuScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    RefreshNoAdsButton();
}

// The button shows only if the purchase flag isn't 1, the save says that the no-ads offer was
// shown before, and reviewButtons isn't 1. Call it again when one of these changes, as Open
// doesn't refresh it.
void MainMenuScreen::RefreshNoAdsButton() {
    const bool purchased = Platform::Preferences().GetInt(PreferenceKeys::NO_ADS_PURCHASED) == 1;
    SceneObjectExt::TrySetActive(
        noAdsButtonObject, !purchased && SaveManager::I->Game()->ShowedNoAds() && Remotes::Config().reviewButtons != 1);
}

void MainMenuScreen::Open(bool animate) {
    // A repeated call on an open screen would otherwise restart the zone panel's hide and show.
    if (Opened()) return;
    GameScreen::Open(animate);
    const bool atHome = _gameUI->CurrentLevelData()->Type() == LevelType::Home;
    if (atHome) {
        levelText->SetText(SaveManager::I->Home()->PlanetName());
    } else {
        // A planet's title is a text key where its name differs between languages, as a challenge's does.
        const std::string& title = LevelManager::CurrentPlanetData()->title;
        if (Platform::Texts().Has(title)) {
            levelText->SetKey(title);
        } else {
            levelText->SetText(title);
        }
    }
    // The same remote value works in opposite ways: 1 shows this button and hides the no-ads one.
    SceneObjectExt::TrySetActive(iapButton, Remotes::Config().reviewButtons == 1);
    SceneObjectExt::TrySetActive(
        dailyRewardsButton, Remotes::Config().rewardDailyEnabled == 1 && SaveManager::I->Game()->DailyRewardUnlocked());
    SetUpZonePanel();
}

void MainMenuScreen::StartGameButton() {
    // Taps count only while the screen is open, and it is closed before the game starts.
    if (!Opened()) return;
    Close(true);
    GameUI::ClickFeedback(SoundManager::ButtonType::TapToStart);
    GameManager::I->StartGame(true);
}

void MainMenuScreen::SettingsButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Settings);
    _gameUI->OpenScreen(GameScreenType::Settings);
}

void MainMenuScreen::NoAdsButton() {
    _gameUI->ShowNoAds();
}

void MainMenuScreen::DailyRewardsButton() {
    _gameUI->ShowDailyRewards();
}

void MainMenuScreen::OnDeactivated() {
    // The layout routine uses the zone panel and the loading screen, so it is ended before the
    // base class deactivates the screen.
    _refreshZonePanelLayout.Kill();
    GameScreen::OnDeactivated();
}

void MainMenuScreen::SetUpZonePanel() {
    // The panel is optional in the scene; without it the rest of the menu still works.
    if (!zonePanel) return Log::Warning("Can't setup zone panel, reference not found.");
    zonePanel->Initialize();
    zonePanel->Setup();
    zonePanel->DungeonPickupTrackerSetup(LevelManager::CurrentPlanetData()->dungeonPickupTrackerData);
    _refreshZonePanelLayout.Run(RefreshZonePanelLayout());
}

Routine MainMenuScreen::RefreshZonePanelLayout() {
    // The panel stays hidden until the loading screen lets touches through. Its layout is then
    // rebuilt and the canvases are updated before it shows, so that it appears with its final
    // sizes.
    zonePanel->Hide(false, true);
    co_yield WhileLoading();
    zonePanel->RebuildLayoutGroup();
    Canvas::UpdateAll();
    zonePanel->Show(true, false);
}

Wait MainMenuScreen::WhileLoading() const {
    // The condition reads the screen through this, so the screen has to outlive the wait.
    return Wait::While([this] { return _gameUI->loadingScreen->IsBlocking(); });
}

Routine MainMenuScreen::ShowNoAdsDelay() {
    co_yield WhileLoading();
    _gameUI->ShowNoAds();
}

Routine MainMenuScreen::ShowDailyRewardsDelay() {
    co_yield WhileLoading();
    _gameUI->ShowDailyRewards();
}
