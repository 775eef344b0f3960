/*
 * Runs the game for a script while collecting what it logs. Warnings and errors move from the
 * capture into one list at each check, after every frame and again in Finish, and an error that no
 * allowed text matches ends the run as a Failure.
 */
#include "playtest/session.h"

#include "engine/render/window.h"
#include "playtest/script.h"

namespace Playtest {

Session::Session(LaunchOptions options, DateTime start, std::filesystem::path shotsFolder)
    : Simulation(options, start), _gameServerFolder(options.gameServerFolder), _shotsFolder(std::move(shotsFolder)) {}

Session::~Session() {
    // The game's objects go before the window that drew them.
    Quit();
}

void Session::CheckErrors() {
    std::ranges::move(Take(Log::Severity::Warning), std::back_inserter(_logged));
    for (const std::string& error : Take(Log::Severity::Error)) {
        _logged.push_back(error);
        // Recorded and counted before the check, so expected errors show up in both as well.
        ++_errorCount;
        const auto allows = [&](const std::string& text) { return ContainsText(error, text); };
        if (std::ranges::none_of(_allowedErrors, allows)) throw Failure("an error was logged: " + error);
    }
}

int Session::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_logged, [&](const std::string& line) { return ContainsText(line, text); }));
}

void Session::Finish() {
    // Logged as errors before the check below, so AllowError can excuse a missing text too.
    for (const std::string& key : Services().texts.MissingKeys()) Log::Error("No text for the key '{}'", key);
    Quit();
    CheckErrors();
}

Window& Session::GetWindow() {
    if (!_window) _window = std::make_unique<Window>(WindowOptions{.title = "playtest", .offscreen = true});
    return *_window;
}

}  // namespace Playtest
