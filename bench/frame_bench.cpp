// What the game costs on the benchmark's planet: frames with and without drawing, the physics step alone, a save,
// the start, level changes and memory. The game keeps process-wide state, so each scenario runs in a process of
// its own; `--scenario=NAME` runs one of them in this one. The figures and their targets are in
// docs/performance.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/simulation.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "persistence/save_base.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point PROCESS_START = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- Where a frame's time goes -----------------------------------------------------------------------------------
// A hook in each phase stamps the clock; the time up to the next stamp belongs to the stage that the stamp opens.

/// Physics: input, scene loads and starts, and every physics step with the components' physics hooks. Frame: pointer
/// events, the components' frame hooks and routines. Animation: with the components' late hooks. End: the render
/// phase (no drawing without a window), end-of-frame routines and destruction.
enum Stage { Physics, Frame, Animation, Tweens, Layout, Effects, Audio, End, STAGES };
constexpr std::array<const char*, STAGES> STAGE_NAMES{"physics", "frame",   "animation", "tweens",
                                                      "layout",  "effects", "audio",     "end"};

struct StageClock {
    bool recording = false;
    Clock::time_point last;
    Stage current = Physics;
    std::array<double, STAGES> totals{};

    void Stamp(Stage next) {
        if (!recording) return;
        const Clock::time_point now = Clock::now();
        totals[current] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        current = next;
    }
};

StageClock stages;

const FrameHook STAMP_POINTER(FramePhase::Pointer, [] { stages.Stamp(Frame); });
const FrameHook STAMP_ANIMATION(FramePhase::Animation, [] { stages.Stamp(Animation); });
const FrameHook STAMP_TWEENS(FramePhase::Tweens, [] { stages.Stamp(Tweens); });
const FrameHook STAMP_LAYOUT(FramePhase::Layout, [] { stages.Stamp(Layout); });
const FrameHook STAMP_EFFECTS(FramePhase::Effects, [] { stages.Stamp(Effects); });
const FrameHook STAMP_AUDIO(FramePhase::Audio, [] { stages.Stamp(Audio); });
const FrameHook STAMP_RENDER(FramePhase::Render, [] { stages.Stamp(End); });

// --- Frame times ---------------------------------------------------------------------------------------------------

/// Records each iteration's wall time, for the percentiles that the library does not give.
struct FrameTimes {
    std::vector<double> milliseconds;

    void Report(benchmark::State& state) {
        if (milliseconds.empty()) return;
        std::ranges::sort(milliseconds);
        const auto at = [&](double share) {
            return milliseconds[std::min(milliseconds.size() - 1,
                                         static_cast<std::size_t>(share * milliseconds.size()))];
        };
        state.counters["mean_ms"] =
            std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(milliseconds.size());
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = milliseconds.back();
    }
};

template <class Work>
void TimeFrames(benchmark::State& state, Work work) {
    FrameTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        work();
        times.milliseconds.push_back(MillisecondsSince(start));
    }
    times.Report(state);
}

std::string RemoteFor(std::string_view level) {
    return fmt::format(R"({{"mainMenuActive": 0, "levelSequence": {{"sequence": ["{}"]}}}})", level);
}

long ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

int ActivePawns() {
    return LevelManager::CurrentLevel ? static_cast<int>(LevelManager::CurrentLevel->ActivePawns().size()) : 0;
}

constexpr int CHARACTERS = 50;

/// Starts on the level and lets its camps send out their villagers.
bool StartOn(Simulation& game, std::string_view level) {
    if (!game.RunUntilStarted()) {
        fmt::print(stderr, "bench: {} does not start\n", level);
        return false;
    }
    // The player counts among the active characters.
    game.RunUntil([] { return ActivePawns() > CHARACTERS; }, 30);
    game.Advance(2);
    fmt::print("{}: {} objects, {} active characters\n", level, Scenes::ObjectCount(), ActivePawns());
    return true;
}

bool ChangeLevel(Simulation& game, const std::string& level) {
    const Ref<GameManager> before = GameManager::I;
    before->ChangeLevel(level, -1);
    return game.RunUntil([&] { return !before && Simulation::GameStarted(); }) &&
           LevelManager::CurrentLevelId() == level;
}

void Run() {
    benchmark::RunSpecifiedBenchmarks();
}

// --- Scenarios -----------------------------------------------------------------------------------------------------

/// A frame of logic, physics, animation and layout without drawing, where its time goes, and the physics step of the
/// same bodies alone.
int Frames(std::string_view level, bool withPhysicsAndSave) {
    Simulation game({.remote = RemoteFor(level)});
    if (!StartOn(game, level)) return 1;
    const std::string name = fmt::format("Frame/Simulate/{}", level);
    const auto simulate = [&](benchmark::State& state) {
        stages.totals = {};
        TimeFrames(state, [&] {
            stages.recording = true;
            stages.current = Physics;
            stages.last = Clock::now();
            game.Step();
            stages.Stamp(Physics);
            stages.recording = false;
        });
        for (int stage = 0; stage < STAGES; ++stage)
            state.counters[STAGE_NAMES[stage]] = stages.totals[stage] / static_cast<double>(state.iterations());
        state.counters["characters"] = ActivePawns();
    };
    benchmark::RegisterBenchmark(name.c_str(), simulate)->Unit(benchmark::kMillisecond)->MinTime(3);
    if (withPhysicsAndSave) {
        // The world's step alone, after a frame has moved the characters as usual.
        const auto physics = [&](benchmark::State& state) {
            FrameTimes times;
            for (auto _ : state) {
                state.PauseTiming();
                game.Step();
                state.ResumeTiming();
                const Clock::time_point start = Clock::now();
                PhysicsWorld::Instance().Step(static_cast<float>(Simulation::FRAME_SECONDS));
                times.milliseconds.push_back(MillisecondsSince(start));
            }
            times.Report(state);
        };
        benchmark::RegisterBenchmark("Physics/Step", physics)->Unit(benchmark::kMillisecond)->Iterations(1000);
        // Everything marked, as after a busy minute: the main thread gathers the records, a worker writes them.
        // A frame between saves lets the main thread learn that the last one ended.
        const auto save = [&](benchmark::State& state) {
            FrameTimes times;
            int started = 0;
            for (auto _ : state) {
                state.PauseTiming();
                SaveManager::I->WaitForFiles();
                game.Step();
                for (SaveBase* record : SaveManager::I->Records()) record->Save(false);
                state.ResumeTiming();
                const Clock::time_point start = Clock::now();
                SaveManager::I->CheckSave();
                times.milliseconds.push_back(MillisecondsSince(start));
                started += SaveManager::I->Saving() ? 1 : 0;
            }
            SaveManager::I->WaitForFiles();
            times.Report(state);
            state.counters["started"] = started;
        };
        benchmark::RegisterBenchmark("Save/MainThread", save)->Unit(benchmark::kMillisecond)->Iterations(200);
    }
    Run();
    return 0;
}

/// Drawing the gameplay view at 540 x 1170.
int Drawing() {
    Window window({.title = "bench", .offscreen = true});
    Simulation game({.screenSize = Vector2Int{540, 1170}, .remote = RemoteFor("TestBench")});
    if (!StartOn(game, "TestBench")) return 1;
    fmt::print("device: {}\n", window.DeviceName());
    benchmark::RegisterBenchmark("Frame/Draw/TestBench",
                                 [&](benchmark::State& state) {
                                     TimeFrames(state, [&] { window.DrawFrame(); });
                                     state.counters["draws"] = window.Stats().draws;
                                     state.counters["triangles"] = window.Stats().triangles;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(3);
    benchmark::RegisterBenchmark("Frame/SimulateAndDraw/TestBench",
                                 [&](benchmark::State& state) {
                                     TimeFrames(state, [&] {
                                         game.Step();
                                         window.DrawFrame();
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(3);
    Run();
    return 0;
}

/// Runs a scenario in a process of its own, and answers whether it ended well.
template <class Work>
bool InChild(Work work) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int result = work();
        std::fflush(stdout);
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// From the start of the process to the main menu, on a data folder that has seen the opening, as on every start but
/// the first. The authored waits pass on the simulated clock, and so cost only the frames that they take.
int MainMenu(const char* dataFolder) {
    Simulation game({.dataFolder = dataFolder});
    const bool menu = game.RunUntil(
        [] { return Simulation::GameStarted() && GameManager::I->CurrentGameState() == GameState::MainMenu; });
    const double milliseconds = MillisecondsSince(PROCESS_START);
    if (!menu) {
        fmt::print(stderr, "bench: the main menu does not come up\n");
        return 1;
    }
    fmt::print("Start/MainMenu: {:.0f} ms from the process start\n", milliseconds);
    return 0;
}

int Start() {
    char folder[] = "/tmp/bench_data_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const bool ready = InChild([&] {
        const Clock::time_point start = Clock::now();
        Simulation game({.dataFolder = folder});
        if (!game.RunUntilStarted()) return 1;
        fmt::print("Start/FirstRun: {:.0f} ms to play on a new save, with the opening\n", MillisecondsSince(start));
        // The rocket's crash plays out; the next start is a usual one.
        game.Advance(60);
        game.Quit();
        return 0;
    });
    const bool menu = ready && InChild([&] {
                          execl("/proc/self/exe", "bench", "--scenario=menu", folder, static_cast<char*>(nullptr));
                          return 1;
                      });
    std::filesystem::remove_all(folder);
    return menu ? 0 : 1;
}

/// Memory without a window, level changes back and forth, and the growth over 50 of them.
int Levels() {
    constexpr int CHANGES = 50;
    Simulation game({.remote = RemoteFor("TestBench")});
    if (!StartOn(game, "TestBench")) return 1;
    const long started = ResidentMegabytes();
    std::vector<double> changes;
    long afterFirstRound = 0;
    for (int change = 0; change < CHANGES; ++change) {
        const std::string level = change % 2 == 0 ? "Level1" : "TestBench";
        const Clock::time_point start = Clock::now();
        if (!ChangeLevel(game, level)) {
            fmt::print(stderr, "bench: the change to {} does not end\n", level);
            return 1;
        }
        changes.push_back(MillisecondsSince(start));
        game.Advance(1);
        if (change == 1) afterFirstRound = ResidentMegabytes();
    }
    const long ended = ResidentMegabytes();
    std::ranges::sort(changes);
    fmt::print("Level/Change: mean {:.0f} ms, median {:.0f} ms, max {:.0f} ms over {} changes\n",
               std::accumulate(changes.begin(), changes.end(), 0.0) / CHANGES, changes[CHANGES / 2], changes.back(),
               CHANGES);
    fmt::print("Memory/Resident: {} MB on TestBench, {} MB after the first two changes, {} MB after {} ({:+.1f} %)\n",
               started, afterFirstRound, ended, CHANGES,
               100.0 * static_cast<double>(ended - afterFirstRound) / static_cast<double>(afterFirstRound));
    return 0;
}

int RunScenario(std::string_view scenario, const char* argument) {
    if (scenario == "frames") return Frames("TestBench", true);
    if (scenario == "crowded") return Frames("TestBenchCrowded", false);
    if (scenario == "draw") return Drawing();
    if (scenario == "start") return Start();
    if (scenario == "menu") return argument ? MainMenu(argument) : 2;
    if (scenario == "levels") return Levels();
    fmt::print(stderr, "bench: the scenarios are frames, crowded, draw, start and levels\n");
    return 2;
}

}  // namespace

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    constexpr std::string_view OPTION = "--scenario=";
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with(OPTION))
            return RunScenario(argument.substr(OPTION.size()), i + 1 < count ? arguments[i + 1] : nullptr);
    }
    int failures = 0;
    for (const char* scenario : {"start", "frames", "crowded", "draw", "levels"})
        failures += InChild([&] { return RunScenario(scenario, nullptr); }) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
