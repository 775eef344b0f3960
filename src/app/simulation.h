#pragma once

#include <functional>
#include <optional>

#include "app/application.h"
#include "engine/core/date_time.h"
#include "engine/core/temporary_folder.h"

/// The real game without a window, on a simulated clock. The same options and input give the same run.
/// The game keeps process-wide state, so a process holds one run only.
class Simulation {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    /// A Monday at noon, far from any midnight reset.
    static constexpr DateTime USUAL_START{DateTime::UNIX_EPOCH.Ticks() + 1'772'452'800 * TimeSpan::TICKS_PER_SECOND};

    explicit Simulation(LaunchOptions options = {}, DateTime start = USUAL_START);
    virtual ~Simulation() = default;

    Platform::LocalServices& Services() { return _application->Services(); }

    void Step(int frames = 1);
    /// Lets real time pass.
    void Advance(double seconds);
    /// Steps until the condition holds, and answers false if it does not within the time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Steps until the start-up sequence has ended.
    bool RunUntilStarted() { return RunUntil(&GameStarted); }
    static bool GameStarted();
    /// Quits as the player would. Nothing else may be called afterwards.
    void Quit() { _application.reset(); }

private:
    virtual void AfterFrame() {}

    std::optional<TemporaryFolder> _temporaryData;
    std::optional<TemporaryFolder> _temporaryUser;
    std::optional<Application> _application;
};
