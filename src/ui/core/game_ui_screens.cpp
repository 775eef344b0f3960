/*
 * Opens, loads, closes and unloads the screens and sets the header to suit the one shown.
 * OpenScreen queues a request with the screen manager; OpenNextScreen carries one out, at once if
 * the screen is in `_screens`, otherwise after LoadScreen and OnScreenLoaded. `_awaitedScreen`
 * holds the request during that load, and `_screenLoading` turns other requests away meanwhile.
 * `_loadingScreens` also covers preloads, which block nothing.
 */
#include "ui/core/game_ui.h"

#include "audio_input/music/music_system.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_data.h"
#include "ui/core/screen_manager.h"
#include "ui/header/resource_panel.h"

void GameUI::OpenScreen(GameScreenType type, ScreenOpening how, Action<> onOpen, Action<> onPreOpen) {
    // A request turned away here is dropped along with its callbacks, not kept for later.
    if (_screenLoading || (CurrentScreenIs(type) && !how.forced)) return;
    screenManager->AddScreenToSequence(
        {type, how.forced, how.onTopOfCurrent, how.animate, std::move(onOpen), std::move(onPreOpen)});
}

void GameUI::OpenNextScreen(const ScreenData& request) {
    const GameScreenType type = request.screenType;
    // Checked again, because the current screen may have changed while the request waited in the
    // queue.
    if (_screenLoading || (CurrentScreenIs(type) && !request.forced)) return;

    if (const Ref<GameScreen> screen = FindScreen(type)) {
        ShowScreen(screen, request);
    } else {
        // Both are set before loading starts, so that OnScreenLoaded finds them even if the asset
        // arrives at once. The request is copied because the reference need not last that long.
        _screenLoading = true;
        _awaitedScreen = MakeShared<ScreenData>(request);
        LoadScreen(type);
    }
    if (MusicSystem::I) MusicSystem::I->MusicSystemUpdate(type);
}

void GameUI::CloseCurrentScreen(bool animate) {
    const Ref<GameScreen> screen = _currentScreen;
    if (!screen) return;
    screen->Close(animate);
    _previousScreen = screen;
    // Closing may already have made another screen current, and that one must stay.
    if (_currentScreen == screen) _currentScreen = nullptr;
}

void GameUI::PreLoadUI(GameScreenType type) {
    if (!_screens.contains(type)) LoadScreen(type);
}

void GameUI::UnloadScreen(GameScreenType type) {
    const Ref<GameScreen> screen = FindScreen(type);
    if (!screen) return;
    screen->StopAllRoutines();
    Destroy(screen->GetObject());
    _screens.erase(type);
    AssetManager::UnloadAsset(EnumName(type));
}

void GameUI::LoadScreen(GameScreenType type) {
    // One load per type at a time. If a screen is opened while its preload is under way, no second
    // load starts: the preload's callback finds the awaited request and shows the screen.
    if (!_loadingScreens.insert(type).second) return;
    AssetManager::LoadTemplate<GameScreen>(
        EnumName(type), {this, [this, type](Template<GameScreen> original) { OnScreenLoaded(type, original); }}, false);
}

void GameUI::OnScreenLoaded(GameScreenType type, Template<GameScreen> original) {
    _loadingScreens.erase(type);
    const bool awaited = _awaitedScreen && _awaitedScreen->screenType == type;
    // The request is taken out and the lock lifted before the screen is shown, so that its
    // callbacks can open further screens.
    const Shared<ScreenData> request = awaited ? std::exchange(_awaitedScreen, nullptr) : nullptr;
    if (awaited) _screenLoading = false;

    if (!original) {
        Log::Error("Failed to load the screen {}", type);
        if (awaited) GiveUpScreen(type);
        return;
    }
    const Ref<GameScreen> screen = Instantiate<GameScreen>(original, screenHolder);
    // A preloaded screen stays hidden until it is asked for.
    if (!awaited) screen->SetActive(false);
    RegisterScreen(type, screen);
    if (awaited) ShowScreen(screen, *request);
}

void GameUI::GiveUpScreen(GameScreenType type) {
    screenManager->Abandon(type);
    // The screen that made way comes back, so that the player is not left without any.
    if (!_currentScreen && _previousScreen) OpenScreen(_previousScreen->Type());
}

void GameUI::RegisterScreen(GameScreenType type, Ref<GameScreen> screen) {
    _screens[type] = screen;
    screen->Initialize(this);
}

// The new screen is current and in front of its siblings before `onPreOpen` runs, and that runs
// before Open, so callers can hand the screen its data there. `onOpen` follows once Open has
// returned.
void GameUI::ShowScreen(Ref<GameScreen> screen, const ScreenData& request) {
    ShowHeaderFor(screen->Type(), request.animate);
    _previousScreen = std::exchange(_currentScreen, screen);
    screen->GetTransform()->SetAsLastSibling();
    request.onPreOpen();
    screen->Open(request.animate);
    request.onOpen();
}

void GameUI::DockResourceCounters(GameScreenType type) {
    // The play screens keep the counters in their usual place with no drop; over other screens
    // they are lowered by what the screen asks for, or by 0 if it is not loaded.
    const bool overScreen = type != GameScreenType::Gameplay && type != GameScreenType::HomeEditor;
    const Ref<GameScreen> screen = FindScreen<GameScreen>(type);
    resourcePanel->Dock(overScreen, overScreen && screen ? screen->ResourceCountersDrop() : 0);
}

void GameUI::DockResourceCountersOnTurn(Screen::Orientation) {
    // Docked again after a turn, since the drop a screen asks for may differ between orientations.
    if (_currentScreen) DockResourceCounters(_currentScreen->Type());
}

void GameUI::ShowHeaderFor(GameScreenType type, bool animate) {
    DockResourceCounters(type);
    switch (type) {
        case GameScreenType::MainMenu:
            // The main menu sets its header without animation, whatever `animate` says.
            characterPanel->Show(false, false);
            resourcePanel->Hide(false);
            ticketPanel->Hide(false);
            return;
        case GameScreenType::Gameplay:
        case GameScreenType::HomeEditor:
            ticketPanel->Dock(false);
            ShowPlayHeader(animate);
            return;
        case GameScreenType::Pause:
        case GameScreenType::InventoryScreen:
        case GameScreenType::PlanetRename:
        case GameScreenType::PortalHub:
        case GameScreenType::QuestScreen: ticketPanel->Hide(animate); break;
        // Hidden until a ticket purchase shows it, beside the title rather than over the close button.
        case GameScreenType::DailyActivityScreen:
            ticketPanel->Dock(true);
            ticketPanel->Hide(animate);
            break;
        // Other screens move the ticket panel but leave it shown or hidden as it was.
        default: ticketPanel->Dock(true);
    }
    characterPanel->Hide(animate);
    resourcePanel->Hide(animate);
}

void GameUI::ShowPlayHeader(bool animate) {
    characterPanel->Show(animate, true);
    // On the home planet, once its tutorial is done, the resource and ticket panels are left as
    // they are.
    if (_currentLevelData->Type() == LevelType::Home && HomePlanetTutorialCompleted()) return;
    resourcePanel->Show(animate);
    if (!SaveManager::I->Game()->CurrentLevelSaveId().empty()) ticketPanel->Show(animate);
}
