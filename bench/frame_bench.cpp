// What the game costs on the benchmark's planet: frames with and without drawing, the physics step alone, a save,
// the start, level changes and memory. The game keeps process-wide state, so each scenario runs in a process of
// its own; `--scenario=NAME` runs one of them in this one. The figures and their targets are in
// docs/performance.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/simulation.h"
#include "characters/workers/slave.h"
#include "engine/core/date_time.h"
#include "engine/core/huge_page_heap.h"
#include "engine/core/task.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "full_home.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/home_save.h"
#include "persistence/save_base.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point PROCESS_START = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- The figures of the whole run ---------------------------------------------------------------------------------
// Each scenario runs in a process of its own, so each writes its figures to a file that the first process names and
// reads back at the end, to set each ratio beside its goal.

constexpr const char* FIGURES_VARIABLE = "ORAVINE_BENCH_FIGURES";

void Note(std::string_view key, double value) {
    const char* path = std::getenv(FIGURES_VARIABLE);
    if (!path) return;
    std::ofstream(path, std::ios::app) << key << ' ' << fmt::format("{:.6f}", value) << '\n';
}

/// The last value noted for each key: the library runs a benchmark more than once before the run that it reports.
std::map<std::string, double> ReadFigures(const std::string& path) {
    std::map<std::string, double> figures;
    std::ifstream file(path);
    std::string key;
    double value = 0;
    while (file >> key >> value) figures[key] = value;
    return figures;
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

/// The means of consecutive rounds of this many values, in the order in which they were taken.
std::vector<double> RoundMeans(const std::vector<double>& values, std::size_t round) {
    std::vector<double> means;
    for (std::size_t first = 0; round > 0 && first + round <= values.size(); first += round) {
        const auto begin = values.begin() + static_cast<std::ptrdiff_t>(first);
        means.push_back(std::accumulate(begin, begin + static_cast<std::ptrdiff_t>(round), 0.0) /
                        static_cast<double>(round));
    }
    return means;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Records each iteration's wall time, for the percentiles that the library does not give.
struct FrameTimes {
    std::vector<double> milliseconds;

    /// Also notes the mean and the 99th percentile under the name, for the summary. The counters of a name with a
    /// part after its dot take that part before their own.
    void Report(benchmark::State& state, std::string_view name) {
        if (milliseconds.empty()) return;
        std::ranges::sort(milliseconds);
        const auto at = [&](double share) {
            return milliseconds[std::min(milliseconds.size() - 1,
                                         static_cast<std::size_t>(share * milliseconds.size()))];
        };
        const double mean =
            std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(milliseconds.size());
        const std::size_t dot = name.rfind('.');
        const std::string prefix = dot == std::string_view::npos ? "" : fmt::format("{}_", name.substr(dot + 1));
        state.counters[prefix + "mean_ms"] = mean;
        state.counters[prefix + "p50_ms"] = at(0.5);
        state.counters[prefix + "p99_ms"] = at(0.99);
        state.counters[prefix + "max_ms"] = milliseconds.back();
        Note(fmt::format("{}.mean", name), mean);
        Note(fmt::format("{}.p99", name), at(0.99));
    }
};

template <class Work>
void TimeFrames(benchmark::State& state, std::string_view name, Work work) {
    FrameTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        work();
        times.milliseconds.push_back(MillisecondsSince(start));
    }
    times.Report(state, name);
}

/// The game's own order of planets, without the main menu: a start goes on with the saved planet.
constexpr std::string_view MENU_OFF = R"({"mainMenuActive": 0})";

std::string RemoteFor(std::string_view level) {
    return fmt::format(R"({{"mainMenuActive": 0, "levelSequence": {{"sequence": ["{}"]}}}})", level);
}

long ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

int ActiveWorkers() {
    const Ref<HomeLevel> level = HomeLevel::Current();
    if (!level || !level->GetHomePlanet()) return 0;
    int workers = 0;
    for (const Ref<HomeGroundTile>& tile : level->GetHomePlanet()->HomeGroundTiles())
        workers += tile->CurrentSlave() && tile->CurrentSlave()->IsActive() ? 1 : 0;
    return workers;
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

/// With `ORAVINE_BENCH_FRAMES` naming a folder, every frame of a scenario's level changes, to find which frames and
/// which changes make the max: for each, the change and the frame within it, its time, the part of it that the lock
/// step waited for background work (the save that the change starts among it), whether a save ran before and after
/// it, and when it started by the monotonic clock, in seconds, as `perf record -k mono` stamps its samples.
class ChangeFrames {
public:
    explicit ChangeFrames(std::string_view name) {
        const char* folder = std::getenv("ORAVINE_BENCH_FRAMES");
        if (!folder) return;
        std::string file(name);
        std::ranges::replace(file, '/', '_');
        _out.open(fmt::format("{}/{}.txt", folder, file));
        _out << "change frame ms waited_ms saving_before saving_after start_s\n";
    }

    bool Recording() const { return _out.is_open(); }

    /// One frame of the change under way.
    void Step(Simulation& game) {
        const bool saving = SaveManager::I && SaveManager::I->Saving();
        const double waited = Task::LockStepWaited();
        const Clock::time_point start = Clock::now();
        game.Step();
        _out << fmt::format("{} {} {:.3f} {:.3f} {:d} {:d} {:.6f}\n", _change, _frame++, MillisecondsSince(start),
                            (Task::LockStepWaited() - waited) * 1000, saving,
                            SaveManager::I && SaveManager::I->Saving(),
                            std::chrono::duration<double>(start.time_since_epoch()).count());
    }

    void EndChange() {
        ++_change;
        _frame = 0;
    }

private:
    std::ofstream _out;
    int _change = 0;
    int _frame = 0;
};

bool ChangeLevel(Simulation& game, const std::string& level, ChangeFrames* record = nullptr) {
    const Ref<GameManager> before = GameManager::I;
    before->ChangeLevel(level, -1);
    const auto started = [&] { return !before && Simulation::GameStarted(); };
    if (!record || !record->Recording()) return game.RunUntil(started) && LevelManager::CurrentLevelId() == level;
    // As `RunUntil` steps, with each frame recorded.
    bool ended = started();
    for (int framesLeft = static_cast<int>(std::round(30 / Simulation::FRAME_SECONDS)); !ended && framesLeft > 0;
         --framesLeft) {
        record->Step(game);
        ended = started();
    }
    record->EndChange();
    return ended && LevelManager::CurrentLevelId() == level;
}

/// The wall time of a level change, or nothing with a line on the error stream when it does not end.
std::optional<double> TimedChange(Simulation& game, const std::string& level, ChangeFrames* record = nullptr) {
    const Clock::time_point start = Clock::now();
    if (ChangeLevel(game, level, record)) return MillisecondsSince(start);
    fmt::print(stderr, "bench: the change to {} does not end\n", level);
    return std::nullopt;
}

void Run() {
    benchmark::RunSpecifiedBenchmarks();
}

// --- Scenarios -----------------------------------------------------------------------------------------------------

/// With `ORAVINE_BENCH_FRAMES` naming a folder, every frame of a run in the order of the run, to find which frames
/// make its tail: its time, and whether a save started or ended in it.
struct FrameRecord {
    double milliseconds;
    bool saveStarted;
    bool saveEnded;
};

void WriteFrameRecord(std::string_view name, const std::vector<FrameRecord>& frames) {
    const char* folder = std::getenv("ORAVINE_BENCH_FRAMES");
    if (!folder) return;
    std::string file(name);
    std::ranges::replace(file, '/', '_');
    std::ofstream out(fmt::format("{}/{}.txt", folder, file));
    out << "frame ms save_started save_ended\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameRecord& frame = frames[i];
        out << fmt::format("{} {:.4f} {:d} {:d}\n", i, frame.milliseconds, frame.saveStarted, frame.saveEnded);
    }
}

/// A frame of logic, physics, animation and layout without drawing, and where its time goes.
void RegisterSimulate(Simulation& game, std::string_view level) {
    const std::string name = fmt::format("Frame/Simulate/{}", level);
    const auto simulate = [&game, name](benchmark::State& state) {
        stages.totals = {};
        std::vector<FrameRecord> frames;
        // The frames run as on a device: the main thread goes on while the save writer flushes a file or a request
        // waits for its answer, where the simulated clock's lock step would wait for them at the end of each frame.
        // Nothing is decided from the timed frames, so their background work may end a frame later than in a replay.
        Task::SetLockStep(false);
        TimeFrames(state, name, [&] {
            const bool saving = SaveManager::I->Saving();
            const Clock::time_point start = Clock::now();
            stages.recording = true;
            stages.current = Physics;
            stages.last = start;
            game.Step();
            stages.Stamp(Physics);
            stages.recording = false;
            frames.push_back(
                {MillisecondsSince(start), !saving && SaveManager::I->Saving(), saving && !SaveManager::I->Saving()});
        });
        Task::SetLockStep(true);
        WriteFrameRecord(name, frames);
        for (int stage = 0; stage < STAGES; ++stage)
            state.counters[STAGE_NAMES[stage]] = stages.totals[stage] / static_cast<double>(state.iterations());
        state.counters["characters"] = ActivePawns();
    };
    benchmark::RegisterBenchmark(name.c_str(), simulate)->Unit(benchmark::kMillisecond)->MinTime(3);
}

/// A frame without drawing, and the physics step of the same bodies alone.
int Frames(std::string_view level, bool withPhysicsAndSave) {
    Simulation game({.remote = RemoteFor(level)});
    if (!StartOn(game, level)) return 1;
    RegisterSimulate(game, level);
    if (withPhysicsAndSave) {
        // The world's step alone, after a frame has moved the characters as usual. A step takes a tenth of a
        // millisecond, so that 1,000 of them pass in a tenth of a second, and what the shared machine does beside
        // them, and what the characters do, moved their mean by half between two runs: the summary takes the median of
        // the means of 15 rounds of 200.
        constexpr int STEP_ROUNDS = 15;
        constexpr int STEPS_IN_ROUND = 200;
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
            const double rounds = Median(RoundMeans(times.milliseconds, STEPS_IN_ROUND));
            times.Report(state, "Physics/Step");
            state.counters["rounds_ms"] = rounds;
            Note("Physics/Step.rounds", rounds);
        };
        benchmark::RegisterBenchmark("Physics/Step", physics)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(STEP_ROUNDS * STEPS_IN_ROUND);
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
            times.Report(state, "Save/MainThread");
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
                                     TimeFrames(state, "Frame/Draw/TestBench", [&] { window.DrawFrame(); });
                                     state.counters["draws"] = window.Stats().draws;
                                     state.counters["triangles"] = window.Stats().triangles;
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(3);
    benchmark::RegisterBenchmark("Frame/SimulateAndDraw/TestBench",
                                 [&](benchmark::State& state) {
                                     TimeFrames(state, "Frame/SimulateAndDraw/TestBench", [&] {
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
    Note("Start/MainMenu", milliseconds);
    return 0;
}

/// The same with a window, as the game starts on a device: the first frame that comes once the window and its device
/// are made, which shows the loading screen, and the main menu's first frame are drawn, and with them every picture
/// that they show is painted. The window is made beside the game's start, which goes on without drawing the frames
/// that come meanwhile, as the game's does: they have nowhere to be shown.
int MainMenuDrawn(const char* dataFolder) {
    Window window({.title = "bench", .offscreen = true});
    const double opened = MillisecondsSince(PROCESS_START);
    Simulation game({.dataFolder = dataFolder});
    const auto inMenu = [] {
        return Simulation::GameStarted() && GameManager::I->CurrentGameState() == GameState::MainMenu;
    };
    int frames = 0;
    int firstDrawn = 0;
    double first = 0;
    double firstTook = 0;
    const auto step = [&] {
        game.Step();
        ++frames;
        if (firstDrawn > 0 || inMenu() || !window.Ready()) return;
        const double began = MillisecondsSince(PROCESS_START);
        window.DrawFrame();
        first = MillisecondsSince(PROCESS_START);
        firstTook = first - began;
        firstDrawn = frames;
    };
    step();
    const double stepped = MillisecondsSince(PROCESS_START);
    // RunUntil's 30 seconds of frames.
    constexpr int MOST_FRAMES = 30 * 60;
    while (!inMenu() && frames < MOST_FRAMES) step();
    if (!inMenu()) {
        fmt::print(stderr, "bench: the main menu does not come up\n");
        return 1;
    }
    const double undrawn = MillisecondsSince(PROCESS_START);
    window.DrawFrame();
    const double milliseconds = MillisecondsSince(PROCESS_START);
    fmt::print(
        "Start/MainMenuDrawn: {:.0f} ms from the process start to the main menu's first frame drawn, {:.0f} ms of "
        "it that frame (the window begun {:.0f} ms, the game's first frame {:.0f} ms, the first frame drawn, "
        "frame {} of {}, at {:.0f} ms, {:.0f} ms of it drawing, the menu come up at {:.0f} ms)\n",
        milliseconds, milliseconds - undrawn, opened, stepped - opened, firstDrawn, frames, first, firstTook, undrawn);
    // The menu as it came up and three seconds on, to hold a change of the drawing to the same pixels.
    if (const char* shots = std::getenv("ORAVINE_BENCH_SHOTS")) {
        const std::filesystem::path folder(shots);
        if (!window.SaveScreenshot(folder / "menu_drawn.png")) return 1;
        game.Advance(3);
        if (!window.SaveScreenshot(folder / "menu_drawn_3s.png")) return 1;
    }
    Note("Start/MainMenuDrawn", milliseconds);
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
    const auto start = [&](const char* scenario) {
        return InChild([&] {
            execl("/proc/self/exe", "bench", scenario, folder, static_cast<char*>(nullptr));
            return 1;
        });
    };
    const bool menu = ready && start("--scenario=menu") && start("--scenario=menudrawn");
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
    ChangeFrames record("Level/Change");
    for (int change = 0; change < CHANGES; ++change) {
        const std::string level = change % 2 == 0 ? "Level1" : "TestBench";
        const std::optional<double> milliseconds = TimedChange(game, level, &record);
        if (!milliseconds) return 1;
        changes.push_back(*milliseconds);
        game.Advance(1);
        if (change == 1) afterFirstRound = ResidentMegabytes();
    }
    const long ended = ResidentMegabytes();
    std::string inOrder;
    for (const double milliseconds : changes) inOrder += fmt::format(" {:.0f}", milliseconds);
    fmt::print("Level/Change: in order, to Level1 first, then TestBench and so on, ms:{}\n", inOrder);
    std::ranges::sort(changes);
    Note("Level/Change.mean", std::accumulate(changes.begin(), changes.end(), 0.0) / CHANGES);
    Note("Level/Change.max", changes.back());
    Note("Memory/TestBench", static_cast<double>(started));
    Note("Memory/AfterTwo", static_cast<double>(afterFirstRound));
    Note("Memory/AfterAll", static_cast<double>(ended));
    fmt::print("Level/Change: mean {:.0f} ms, median {:.0f} ms, max {:.0f} ms over {} changes\n",
               std::accumulate(changes.begin(), changes.end(), 0.0) / CHANGES, changes[CHANGES / 2], changes.back(),
               CHANGES);
    fmt::print("Memory/Resident: {} MB on TestBench, {} MB after the first two changes, {} MB after {} ({:+.1f} %)\n",
               started, afterFirstRound, ended, CHANGES,
               100.0 * static_cast<double>(ended - afterFirstRound) / static_cast<double>(afterFirstRound));
    return 0;
}

// --- The full home planet ------------------------------------------------------------------------------------------

/// A data folder whose save holds the full home planet, built in a process of its own: a new save that finished
/// the home tutorial goes home, and every tile is built there.
bool MakeFullHomeFolder(const char* folder) {
    return InChild([&] {
        Simulation game({.dataFolder = folder, .remote = RemoteFor("Level1")});
        if (!game.RunUntilStarted()) return 1;
        SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_COMPLETED);
        if (!TimedChange(game, "LevelHome")) return 1;
        const std::optional<FullHome> home = BuildFullHome(game);
        if (!home) return 1;
        fmt::print("LevelHome: {} tiles built, {} worker bases, {} decorations, {} resource nodes\n", home->tiles,
                   home->workers, home->decorations, home->resources);
        game.Quit();
        return 0;
    });
}

/// What the workers' piles hold, over all of them.
long DeliveredOnHome() {
    long delivered = 0;
    const Ref<HomeLevel> level = HomeLevel::Current();
    if (!level || !level->GetHomePlanet()) return 0;
    for (const Ref<HomeGroundTile>& tile : level->GetHomePlanet()->HomeGroundTiles()) {
        if (tile->CurrentSlave() && tile->CurrentSlave()->Home())
            delivered += tile->CurrentSlave()->Home()->ResourcesDeliveredSaved();
    }
    return delivered;
}

/// The workers' output over 30 days away: the computation that the start makes, given 30 days since every worker
/// was last simulated.
void AwayOutput(Simulation& game) {
    constexpr int DAYS = 30;
    const int before = GameManager::I->ServerEpochTime();
    DeviceClock::Advance(TimeSpan::FromDays(DAYS));
    game.RunUntil([&] { return GameManager::I->ServerEpochTime() >= before + DAYS * 86400; }, 5);
    const long delivered = DeliveredOnHome();
    const Clock::time_point start = Clock::now();
    HomeLevel::Current()->GetHomePlanet()->SynchronizeHomeResources();
    const double milliseconds = MillisecondsSince(start);
    fmt::print("Home/AwayOutput: {:.2f} ms for {} days of {} workers, whose piles grew by {} to {}\n", milliseconds,
               DAYS, ActiveWorkers(), DeliveredOnHome() - delivered, DeliveredOnHome());
}

/// Opens a screen as its button does and times it to the first frame after its opening; then goes back to play.
std::optional<double> OpenScreen(Simulation& game, GameScreenType type, ScreenOpening how) {
    auto opened = MakeShared<bool>(false);
    const Clock::time_point start = Clock::now();
    GameUI::I->OpenScreen(type, how, Action<>::Unowned([opened] { *opened = true; }));
    if (!game.RunUntil([&] { return *opened; }, 10)) return std::nullopt;
    game.Step();
    const double milliseconds = MillisecondsSince(start);
    game.Advance(1);
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
    if (!game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Gameplay); }, 10)) return std::nullopt;
    game.Advance(1);
    return milliseconds;
}

/// The shop (as it opens once its cloud warning is answered), the home shop and the season event's screen, each
/// five times, the first of which loads it.
bool Openings(Simulation& game) {
    struct Opened {
        GameScreenType type;
        ScreenOpening how;
    };
    constexpr int TIMES = 5;
    for (const Opened& screen : {Opened{GameScreenType::IAPShop, {.forced = true}},
                                 Opened{GameScreenType::HomeShop, {}}, Opened{GameScreenType::SeasonEventScreen, {}}}) {
        const bool preloaded = GameUI::I->FindScreen(screen.type) != nullptr;
        std::vector<double> times;
        for (int time = 0; time < TIMES; ++time) {
            const std::optional<double> milliseconds = OpenScreen(game, screen.type, screen.how);
            if (!milliseconds) {
                fmt::print(stderr, "bench: the screen {} does not open\n", EnumName(screen.type));
                return false;
            }
            times.push_back(*milliseconds);
        }
        fmt::print("Open/{}: first {:.0f} ms{}, then mean {:.1f} ms, max {:.1f} ms over {}\n", EnumName(screen.type),
                   times.front(), preloaded ? " (loaded with the level)" : "",
                   std::accumulate(times.begin() + 1, times.end(), 0.0) / (TIMES - 1),
                   *std::max_element(times.begin() + 1, times.end()), TIMES - 1);
    }
    return true;
}

/// The full home planet after a restart: memory, frames, the workers' output over a long absence and three screens.
int FullHomeRun(const char* folder) {
    Simulation game({.dataFolder = folder, .remote = std::string(MENU_OFF)});
    if (!game.RunUntilStarted() || !game.RunUntil(FullHomeSpawned, 30)) {
        fmt::print(stderr, "bench: the full home planet does not load\n");
        return 1;
    }
    game.Advance(2);
    fmt::print("LevelHome: {} objects, {} active characters, {} workers\n", Scenes::ObjectCount(), ActivePawns(),
               ActiveWorkers());
    fmt::print("Memory/Resident: {} MB on the full home planet\n", ResidentMegabytes());
    RegisterSimulate(game, "LevelHome");
    Run();
    AwayOutput(game);
    return Openings(game) ? 0 : 1;
}

/// Level changes between a planet and the full home planet, back and forth.
int HomeLevels(const char* folder) {
    constexpr int CHANGES = 20;
    Simulation game({.dataFolder = folder, .remote = std::string(MENU_OFF)});
    if (!game.RunUntilStarted() || !game.RunUntil(FullHomeSpawned, 30)) return 1;
    std::vector<double> changes;
    ChangeFrames record("Level/HomeChange");
    for (int change = 0; change < CHANGES; ++change) {
        const std::string level = change % 2 == 0 ? "Level1" : "LevelHome";
        const std::optional<double> milliseconds = TimedChange(game, level, &record);
        if (!milliseconds) return 1;
        changes.push_back(*milliseconds);
        game.Advance(1);
    }
    const auto summary = [&](int first) {
        std::vector<double> some;
        for (int change = first; change < CHANGES; change += 2) some.push_back(changes[change]);
        return fmt::format("mean {:.0f} ms, max {:.0f} ms",
                           std::accumulate(some.begin(), some.end(), 0.0) / some.size(),
                           *std::max_element(some.begin(), some.end()));
    };
    fmt::print("Level/HomeChange: to Level1 {}, to the full LevelHome {}, over {} changes\n", summary(0), summary(1),
               CHANGES);
    return 0;
}

int Home() {
    char folder[] = "/tmp/bench_home_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const bool built = MakeFullHomeFolder(folder);
    const auto run = [&](const char* scenario) {
        return InChild([&] {
            execl("/proc/self/exe", "bench", scenario, folder, static_cast<char*>(nullptr));
            return 1;
        });
    };
    const bool ran = built && run("--scenario=homerun") && run("--scenario=homelevels");
    std::filesystem::remove_all(folder);
    return ran ? 0 : 1;
}

int RunScenario(std::string_view scenario, const char* argument) {
    if (scenario == "frames") return Frames("TestBench", true);
    if (scenario == "crowded") return Frames("TestBenchCrowded", false);
    if (scenario == "draw") return Drawing();
    if (scenario == "start") return Start();
    if (scenario == "menu") return argument ? MainMenu(argument) : 2;
    if (scenario == "menudrawn") return argument ? MainMenuDrawn(argument) : 2;
    if (scenario == "levels") return Levels();
    if (scenario == "home") return Home();
    if (scenario == "homerun") return argument ? FullHomeRun(argument) : 2;
    if (scenario == "homelevels") return argument ? HomeLevels(argument) : 2;
    fmt::print(stderr, "bench: the scenarios are frames, crowded, draw, start, levels and home\n");
    return 2;
}

/// Each ratio of the run beside its goal; a figure that a failed scenario left out shows as missing.
void PrintSummary(const std::map<std::string, double>& figures) {
    const auto figure = [&](const std::string& key) -> std::optional<double> {
        const auto found = figures.find(key);
        return found == figures.end() ? std::nullopt : std::optional(found->second);
    };
    const std::optional<double> step = figure("Physics/Step.rounds");
    const auto ratio = [](std::optional<double> over, std::optional<double> under) -> std::optional<double> {
        if (!over || !under || *under <= 0) return std::nullopt;
        return *over / *under;
    };
    struct Row {
        std::string what;
        std::optional<double> value;
        double goal;
        bool most;  ///< The goal is an upper bound; otherwise a lower one.
        const char* unit;
    };
    const std::optional<double> frame = figure("Frame/Simulate/TestBench.mean");
    const std::optional<double> home = figure("Frame/Simulate/LevelHome.mean");
    const std::optional<double> drawn = figure("Frame/SimulateAndDraw/TestBench.mean");
    const std::optional<double> afterTwo = figure("Memory/AfterTwo");
    const std::optional<double> afterAll = figure("Memory/AfterAll");
    const std::vector<Row> rows{
        {"a frame without drawing, TestBench, over the physics step", ratio(frame, step), 4, true, " times"},
        {"TestBenchCrowded over TestBench", ratio(figure("Frame/Simulate/TestBenchCrowded.mean"), frame), 1.5, true,
         " times"},
        {"the full home planet: frame mean over the physics step", ratio(home, step), 4, true, " times"},
        {"the full home planet: p99 over mean", ratio(figure("Frame/Simulate/LevelHome.p99"), home), 3, true, " times"},
        {"process start to main menu, in physics steps", ratio(figure("Start/MainMenu"), step), 3000, true, ""},
        {"the menu's first frame drawn over the start to the menu",
         ratio(figure("Start/MainMenuDrawn"), figure("Start/MainMenu")), 1.5, true, " times"},
        {"a level change, TestBench and Level1: mean in physics steps", ratio(figure("Level/Change.mean"), step), 2000,
         true, ""},
        {"a level change: max over mean", ratio(figure("Level/Change.max"), figure("Level/Change.mean")), 1.3, true,
         " times"},
        {"a save's main-thread time, p99, in physics steps", ratio(figure("Save/MainThread.p99"), step), 8, true, ""},
        {"drawing TestBench on the software renderer, frames a second", ratio(std::optional(1000.0), drawn), 30, false,
         ""},
        {"memory without a window, MB", afterTwo, 200, true, ""},
        {"growth over 50 level changes, %",
         afterTwo && afterAll ? std::optional(100 * (*afterAll - *afterTwo) / *afterTwo) : std::nullopt, 5, true, ""},
    };
    fmt::print("\nThis run beside the goals (the physics step alone, the median of its rounds: {})\n",
               step ? fmt::format("{:.3f} ms", *step) : std::string("missing"));
    for (const Row& row : rows) {
        const std::string value = row.value ? fmt::format("{:.2f}{}", *row.value, row.unit) : "missing";
        const bool met = row.value && (row.most ? *row.value <= row.goal : *row.value >= row.goal);
        fmt::print("  {:<66} {:>14}   goal {} {:g}{}   {}\n", row.what, value, row.most ? "at most" : "at least",
                   row.goal, row.unit, row.value ? (met ? "met" : "missed") : "");
    }
}

}  // namespace

int main(int count, char** arguments) {
    // As the game starts: every scenario, and the processes that it starts, on the same heap.
    RestartWithHugePageHeap(arguments);
    benchmark::Initialize(&count, arguments);
    constexpr std::string_view OPTION = "--scenario=";
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with(OPTION))
            return RunScenario(argument.substr(OPTION.size()), i + 1 < count ? arguments[i + 1] : nullptr);
    }
    char figures[] = "/tmp/bench_figures_XXXXXX";
    const int file = mkstemp(figures);
    if (file < 0) return 1;
    close(file);
    setenv(FIGURES_VARIABLE, figures, 1);
    int failures = 0;
    for (const char* scenario : {"start", "frames", "crowded", "draw", "levels", "home"})
        failures += InChild([&] { return RunScenario(scenario, nullptr); }) ? 0 : 1;
    PrintSummary(ReadFigures(figures));
    std::filesystem::remove(figures);
    return failures == 0 ? 0 : 1;
}
