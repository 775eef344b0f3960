/*
 * Requests for screens wait in a queue whose head stays in place while its screen shows, and a
 * routine works through them in order. Play screens and the main menu skip the queue and take over
 * at once. A takeover or an abandoned request raises the generation number, which makes the
 * running routine end at its next check and leave the queue alone.
 */
#include "ui/core/screen_manager.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(ScreenManager);

namespace {

bool IsPlayScreen(GameScreenType type) {
    return type == GameScreenType::Gameplay || type == GameScreenType::HomeEditor;
}

bool IsSpecialScreen(GameScreenType type) {
    return IsPlayScreen(type) || type == GameScreenType::MainMenu;
}

}  // namespace

void ScreenManager::AddScreenToSequence(ScreenData screen) {
    if (IsSpecialScreen(screen.screenType)) {
        PreEmpt(screen);
        return;
    }
    // The head counts too, so an unforced request for the screen now showing is dropped.
    const bool queued = std::ranges::count(_currentScreenSequence, screen.screenType, &ScreenData::screenType) > 0;
    if (queued && !screen.forced) return;
    _currentScreenSequence.push_back(std::move(screen));
    ScreenSequence();
}

void ScreenManager::Abandon(GameScreenType type) {
    if (_currentScreenSequence.empty() || _currentScreenSequence.front().screenType != type) return;
    StopSequence();
    RemoveScreen();
    ScreenSequence();
}

void ScreenManager::PreEmpt(const ScreenData& screen) {
    StopSequence();
    GameUI::I->CloseCurrentScreen(true);
    // The ended routine no longer pops its own request, so the head goes here; otherwise the
    // interrupted screen would open again.
    RemoveScreen();
    GameUI::I->OpenNextScreen(screen);
    ScreenSequence();
}

void ScreenManager::StopSequence() {
    ++_generation;
    _sequenceRunning = false;
}

void ScreenManager::RemoveScreen() {
    if (!_currentScreenSequence.empty()) _currentScreenSequence.pop_front();
}

void ScreenManager::ScreenSequence() {
    if (_sequenceRunning || _currentScreenSequence.empty()) return;
    _sequenceRunning = true;
    GameUI::I->StartRoutine(ShowQueuedScreens(_generation));
}

Routine ScreenManager::ShowQueuedScreens(int generation) {
    const Ref<GameUI> ui = GameUI::I;
    const auto wanted = [&] { return generation == _generation; };
    while (!_currentScreenSequence.empty()) {
        // A copy, because the head may be popped during the waits below while their conditions
        // still read it.
        const ScreenData request = _currentScreenSequence.front();
        if (ui->CurrentScreen() && IsPlayScreen(ui->CurrentScreen()->Type())) ui->CloseCurrentScreen(true);
        Guarded("Opening a screen", [&] { ui->OpenNextScreen(request); });

        co_yield Wait::While([&] { return wanted() && !ui->CurrentScreenIs(request.screenType); });
        co_yield Wait::While(
            [&] { return wanted() && ui->CurrentScreenIs(request.screenType) && ui->CurrentScreen()->Opened(); });
        // Whoever raised the generation has already popped the head, so popping here would lose
        // the next request. The running flag may belong to a newer routine by now and is left as
        // it is.
        if (!wanted()) co_return;
        RemoveScreen();
    }
    _sequenceRunning = false;
}
