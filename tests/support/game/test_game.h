#pragma once

#include <string>
#include <vector>

#include "app/simulation.h"
#include "engine/core/log.h"

/// The real game, booted without a window on a temporary data folder. An error that is logged and not taken fails the
/// test. One to a process: run such tests through ctest, or one at a time with `--gtest_filter`.
///
///     TestGame game({.remote = R"({"mainMenuActive": 0})"});
///     ASSERT_TRUE(game.RunUntilStarted());
///     game.Advance(2.5);
class TestGame : private Log::Capture, public Simulation {
public:
    explicit TestGame(LaunchOptions options = {}) : Simulation(std::move(options)) {}
    ~TestGame() override;

    std::vector<std::string> TakeErrors() { return Take(Log::Severity::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Log::Severity::Warning); }
};
