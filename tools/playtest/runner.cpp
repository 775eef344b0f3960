#include "playtest/runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <map>

#include "engine/assets/content_folders.h"
#include "engine/core/text.h"
#include "engine/render/window.h"
#include "engine/ui/ui_inspector.h"
#include "persistence/store/save_batch.h"
#include "platform/settings.h"
#include "playtest/game_server_process.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// The game is out of the way for this long between two processes.
constexpr TimeSpan RESTART_GAP(0, 0, 1);

/// `device N`: the number of the device that the game goes on as, from 1.
std::optional<int> DeviceNumber(const Line& line) {
    if (line.Command() != "device" || line.ArgumentCount() != 1) return std::nullopt;
    const std::optional<int> number = ParseInt(line.Text(0));
    return number && *number >= 1 ? number : std::nullopt;
}

/// These describe the world outside the game, or the content that the build supplies, so they still hold after a
/// restart.
bool OutlastsProcess(const Line& line) {
    // How the store answers is the store's, but what waits in it for delivery is this process's.
    if (line.Command() == "store") {
        static constexpr std::array ONCE{"settle", "hold", "release", "init-fail"};
        return line.ArgumentCount() == 0 || std::ranges::find(ONCE, line.Text(0)) == ONCE.end();
    }
    return line.Command() == "network" || line.Command() == "ads" || line.Command() == "allow-error" ||
           line.Command() == "content";
}

void Report(const Line& line, std::string_view found) {
    fmt::print(stderr, "{}: {}\n    {}\n", line.place, line.source, found);
}

bool IsWellFormed(const Line& line) {
    if (line.Command() == "device" && !DeviceNumber(line)) {
        Report(line, "usage: device N, a number from 1");
        return false;
    }
    if (line.Command() == "kill" && line.ArgumentCount() != 0 &&
        (line.ArgumentCount() != 2 || line.Text(0) != "replacing" || !ParseInt(line.Text(1)))) {
        Report(line, "usage: kill [replacing STEP]");
        return false;
    }
    if (EndsProcess(line)) return true;
    if (line.Command() == "remote" && line.ArgumentCount() == 2) return true;
    const Command* command = Command::Find(line.Command());
    if (command && command->Accepts(line)) return true;
    Report(line, command ? "usage: " + command->usage : "there is no such command; see playtest --help");
    return false;
}

/// The part of a script that one process plays.
struct Stretch {
    std::span<const Line> before;
    std::span<const Line> lines;
    LaunchOptions options;
    std::filesystem::path shotsFolder;
    DateTime start = Simulation::USUAL_START;
    bool drawBeforeTouches = false;
};

/// The lines that touch the screen or press keys.
bool IsTouch(const Line& line) {
    static constexpr std::array TOUCHES{"tap", "taps", "hold", "drag", "pinch", "walk-to", "type", "key"};
    return std::ranges::find(TOUCHES, line.Command()) != TOUCHES.end();
}

bool PlayLine(Session& session, const Line& line) {
    try {
        Command::Find(line.Command())->run(session, line);
        session.CheckErrors();
        return true;
    } catch (const std::exception& error) {
        Report(line, error.what());
        fmt::print(stderr, "The visible interface:\n{}", UiInspector::DescribeTree());
        return false;
    }
}

/// `onPlayed` runs after the last line, before the game quits.
bool PlayStretch(const Stretch& stretch, const std::function<void(Session&)>& onPlayed) try {
    Session session(stretch.options, stretch.start, stretch.shotsFolder);
    for (const Line& line : stretch.before) {
        if (OutlastsProcess(line)) PlayLine(session, line);
    }
    for (const Line& line : stretch.lines) {
        // Laid before the process started.
        if (line.Command() == "remote") continue;
        // A drawn frame, as a screenshot takes, must leave everything that the game decides as it was.
        if (stretch.drawBeforeTouches && IsTouch(line)) session.GetWindow().DrawFrame();
        if (!PlayLine(session, line)) return false;
    }
    onPlayed(session);
    session.Finish();
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return false;
}

/// Tells the parent the simulated time at which this process ends.
bool HandOverClock(int clockPipe) {
    const std::int64_t ticks = DateTime::UtcNow().Ticks();
    const bool handedOver = write(clockPipe, &ticks, sizeof ticks) == sizeof ticks;
    std::fflush(nullptr);
    return handedOver;
}

/// `kill replacing STEP`: plays on until the next replacement of the save set reaches that step, and dies there.
constexpr TimeSpan LONGEST_WAIT_FOR_REPLACEMENT(0, 0, 30);

[[noreturn]] void PlayAsChild(const Stretch& stretch, const Line& ending, int clockPipe) {
    const bool killed = ending.Command() == "kill";
    const bool held = PlayStretch(stretch, [&](Session& session) {
        if (killed && ending.ArgumentCount() == 2) {
            SaveBatch::SetReplacementStepHook([step = ending.Integer(1), clockPipe](int reached) {
                if (reached == step) _exit(HandOverClock(clockPipe) ? 0 : 1);
            });
            session.Advance(static_cast<float>(LONGEST_WAIT_FOR_REPLACEMENT.TotalSeconds()));
            Report(ending, "no replacement of the save files reached that step");
            _exit(1);
        }
        const bool handedOver = HandOverClock(clockPipe);
        if (killed) _exit(handedOver ? 0 : 1);
    });
    std::exit(held ? 0 : 1);
}

/// Answers the simulated time at which the stretch ended; none when it failed.
std::optional<DateTime> PlayInChildProcess(const Stretch& stretch, const Line& ending) {
    int clockPipe[2];
    std::fflush(nullptr);
    // Close-on-exec, so that a game server that the child starts again cannot hold the pipe open after the child.
    const pid_t child = pipe2(clockPipe, O_CLOEXEC) == 0 ? fork() : -1;
    if (child < 0) throw Failure("cannot start a process");
    if (child == 0) PlayAsChild(stretch, ending, clockPipe[1]);

    close(clockPipe[1]);
    std::int64_t ticks = 0;
    const bool handedOver = read(clockPipe[0], &ticks, sizeof ticks) == sizeof ticks;
    close(clockPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        Report(ending, Format("the game crashed before this line: {0}", strsignal(WTERMSIG(status))));
    return handedOver && status == 0 ? std::optional(DateTime(ticks)) : std::nullopt;
}

}  // namespace

bool EndsProcess(const Line& line) {
    return line.Command() == "restart" || line.Command() == "kill" || line.Command() == "device";
}

void LayRemoteValue(DataNode& remote, const Line& line) {
    const std::string& value = line.Text(1);
    const bool yaml = value.starts_with('{') || value.starts_with('[');
    const auto parsed = ParseYaml(value);
    remote.Set(line.Text(0), yaml && parsed ? parsed->front() : DataNode::Scalar(value));
}

bool RunScript(std::span<const Line> script, LaunchOptions options, const std::filesystem::path& shotsFolder,
               int postgresServers, bool drawBeforeTouches) {
    if (!std::ranges::all_of(script, IsWellFormed)) return false;

    std::optional<TemporaryFolder> temporaryData;
    std::optional<TemporaryFolder> temporaryUser;
    if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
    if (options.userFolder.empty()) options.userFolder = temporaryUser.emplace().Path();
    // Device 1 plays on the first data folder, every other one on a folder of its own beside the same user folder.
    std::map<int, std::filesystem::path> deviceFolders{{1, options.dataFolder}};
    std::optional<TemporaryFolder> otherDevices;
    // The first process starts on the date; each later one where the one before it ended.
    const DateTime start = options.date.value_or(Simulation::USUAL_START);
    options.date.reset();
    // One game server for all the devices of the run, on a database of its own.
    const Platform::BuildSettings settings =
        Platform::BuildSettings::Load(ContentFolders::Project() / "settings.yaml", options.dataFolder);
    const GameServers servers(postgresServers, settings, options.userFolder);
    options.gameServerPort = servers.PortFor(1);
    options.gameServerFolder = servers.FirstFolder();
    Stretch stretch{.options = std::move(options),
                    .shotsFolder = shotsFolder,
                    .start = start,
                    .drawBeforeTouches = drawBeforeTouches};

    for (auto first = script.begin();;) {
        const auto ending = std::find_if(first, script.end(), EndsProcess);
        stretch.before = {script.begin(), first};
        stretch.lines = {first, ending};
        for (const Line& line : stretch.lines) {
            if (line.Command() != "remote") continue;
            DataNode remote = ParseJson(stretch.options.remote).value.value_or(DataNode::Map());
            LayRemoteValue(remote, line);
            stretch.options.remote = WriteJson(remote);
        }
        if (ending == script.end()) return PlayStretch(stretch, [](Session&) {});

        const std::optional<DateTime> endedAt = PlayInChildProcess(stretch, *ending);
        if (!endedAt) return false;
        stretch.start = *endedAt + RESTART_GAP;
        if (const std::optional<int> device = DeviceNumber(*ending)) {
            if (!deviceFolders.contains(*device)) {
                if (!otherDevices) otherDevices.emplace();
                deviceFolders[*device] = otherDevices->Path() / Format("device-{0}", *device);
            }
            stretch.options.dataFolder = deviceFolders[*device];
            stretch.options.gameServerPort = servers.PortFor(*device);
        }
        // With the same seed the new process would hand out the same identifiers again. The seed follows the place of
        // the line that ends this process, so any line added before it, a screenshot as well, moves the draws of
        // every later process.
        stretch.options.seed = stretch.options.seed.value_or(1) ^ static_cast<int>(ending - script.begin() + 1) << 16;
        first = ending + 1;
    }
}

}  // namespace Playtest
