/*
 * Runs the application frame by frame on a clock that moves only with the steps. The constructor
 * fixes folders, seed, clock and lock step before it creates the application; Advance and RunUntil
 * then turn seconds into frames for Step.
 */
#include "app/simulation.h"

#include "engine/core/task.h"
#include "engine/scene/engine.h"
#include "shell/game/game_manager.h"

namespace {

constexpr int USUAL_SEED = 1;
// The cast drops the fraction of a tick and the 1 rounds up, so the clock never falls behind the
// engine's frame time.
constexpr TimeSpan FRAME{static_cast<std::int64_t>(Simulation::FRAME_SECONDS * TimeSpan::TICKS_PER_SECOND) + 1};

int FramesIn(double seconds) {
    return static_cast<int>(std::round(seconds / Simulation::FRAME_SECONDS));
}

}  // namespace

Simulation::Simulation(LaunchOptions options, DateTime start) {
    // The temporary folders are declared before `_application` and so outlive it, which lets the
    // game save as it quits.
    if (options.dataFolder.empty()) options.dataFolder = _temporaryData.emplace().Path();
    if (options.userFolder.empty()) options.userFolder = _temporaryUser.emplace().Path();
    options.seed = options.seed.value_or(USUAL_SEED);
    // The simulated clock starts at the date itself, so the application has nothing left to move.
    DeviceClock::Simulate(options.date.value_or(start));
    options.date.reset();
    Task::SetLockStep(true);
    _application.emplace(options, Platform::DesktopDevice::SimulatedFacts());
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        DeviceClock::Advance(FRAME);
        Engine::Step(FRAME_SECONDS);
        AfterFrame();
    }
}

void Simulation::Advance(double seconds) {
    Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before the first step and again after the last; 0 seconds tests once without
    // stepping.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

bool Simulation::GameStarted() {
    return GameManager::I && GameManager::I->Ready() && !GameManager::I->Restarting();
}
