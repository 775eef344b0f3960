#pragma once

#include <string>
#include <vector>

#include "app/simulation.h"
#include "engine/core/log.h"

/// The real game, booted without a window on a temporary data folder. An error that is logged and not taken fails the
/// test. Once it has quit it takes back the texts that the test added to the content and clears the templates, so that
/// the next game in the process starts on the content as shipped.
///
///     TestGame game({.remote = R"({"mainMenuActive": 0})"});
///     ASSERT_TRUE(game.RunUntilStarted());
///     game.Advance(2.5);
class TestGame : private Log::Capture, public Simulation {
public:
    /// With `Seen` the crash that opens the first planet on a new save counts as already watched, so that a test starts
    /// where a returning player does: in the main menu.
    enum class Opening { Seen, New };

    explicit TestGame(LaunchOptions options = {}, Opening opening = Opening::Seen)
        : Simulation(std::move(options)), _started(opening == Opening::New) {}
    ~TestGame() override;

    std::vector<std::string> TakeErrors() { return Take(Log::Severity::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Log::Severity::Warning); }

private:
    void AfterFrame() override;

    bool _started;
};
