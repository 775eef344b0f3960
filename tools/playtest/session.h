#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/simulation.h"
#include "engine/core/log.h"

class Window;

namespace Playtest {

/// The game that a script plays, from one start to the next. A frame that logs an unexpected error fails.
class Session final : private Log::Capture, public Simulation {
public:
    Session(LaunchOptions options, DateTime start, std::filesystem::path shotsFolder);
    ~Session() override;

    /// Errors that hold this text are expected from now on.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    void CheckErrors();
    /// The errors and warnings logged since the game started that hold this text.
    int CountLogged(std::string_view text) const;
    /// The errors and warnings logged since the game started.
    const std::vector<std::string>& Logged() const { return _logged; }
    int ErrorCount() const { return _errorCount; }
    /// Quits the game, and fails if that logs an error or if a text was missing during the run.
    void Finish();

    /// The offscreen window, opened when it is first needed.
    Window& GetWindow();
    const std::filesystem::path& ShotsFolder() const { return _shotsFolder; }
    /// The folder of the run's game server; empty when none runs.
    const std::filesystem::path& GameServerFolder() const { return _gameServerFolder; }

private:
    void AfterFrame() override { CheckErrors(); }

    std::filesystem::path _gameServerFolder;
    std::filesystem::path _shotsFolder;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _logged;
    int _errorCount = 0;
    std::unique_ptr<Window> _window;
};

}  // namespace Playtest
