#include "playtest/game_server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "platform/signin/local_sign_in.h"

extern char** environ;

namespace Playtest {

namespace {

constexpr const char* PID_FILE = "server.pid";
constexpr const char* PORT_FILE = "server.port";
constexpr auto LONGEST_STOP = std::chrono::seconds(10);
constexpr auto POLL = std::chrono::milliseconds(20);
/// The ports that a run's servers take: below the system's range for outgoing connections (from 32768).
constexpr int FIRST_OWN_PORT = 20000;
constexpr int LAST_OWN_PORT = 32000;
constexpr int PORT_ATTEMPTS = 20;

struct Spawned {
    pid_t pid = -1;
    int port = 0;
};

/// Runs `oravine-server serve` on `port` (0 for a free one), hands it the key and reads the port that it listens on.
std::optional<Spawned> Spawn(const std::filesystem::path& folder, const Platform::BuildSettings& settings, int port) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "oravine-server";
    if (error || !std::filesystem::exists(program)) return std::nullopt;

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0) return std::nullopt;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::optional<std::string> address = Files::Read(folder / GameServerProcess::ADDRESS_FILE);
    const std::string data = address ? *address : folder.string();
    const std::string key = (folder / "platform-key.pub").string();
    const std::string portText = std::to_string(port);
    std::vector<const char*> arguments{program.c_str(), "serve",          address ? "--database" : "--data",
                                       data.c_str(),    "--idle",         "0",
                                       "--port",        portText.c_str(), "--public-key",
                                       key.c_str(),     "--bundle-id",    settings.applicationIdentifier.c_str(),
                                       "--test-clock",  nullptr};
    Spawned spawned;
    const int started = posix_spawn(&spawned.pid, program.c_str(), &actions, nullptr,
                                    const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (started != 0) {
        close(input[1]);
        close(output[0]);
        return std::nullopt;
    }
    const std::string line = settings.gameServer.key + "\n";
    const bool written = write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(input[1]);
    std::string answer;
    char character = 0;
    while (written && read(output[0], &character, 1) == 1 && character != '\n') answer += character;
    close(output[0]);
    const std::optional<int> bound = ParseInt(answer);
    if (!bound || *bound <= 0) {
        // It could not listen and has ended, or is ending.
        kill(spawned.pid, SIGTERM);
        waitpid(spawned.pid, nullptr, 0);
        return std::nullopt;
    }
    spawned.port = *bound;
    Files::ReplaceAtomically(folder / PID_FILE, std::to_string(spawned.pid));
    Files::ReplaceAtomically(folder / PORT_FILE, std::to_string(spawned.port));
    return spawned;
}

std::optional<pid_t> Serving(const std::filesystem::path& folder) {
    const std::optional<std::string> text = Files::Read(folder / PID_FILE);
    const std::optional<int> pid = text ? ParseInt(*text) : std::nullopt;
    return pid && *pid > 0 ? std::optional<pid_t>(*pid) : std::nullopt;
}

bool Answers(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    const bool answered = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return answered;
}

/// Ends a server and gathers it when it is a child of this process; one started by another process of the run is
/// gone once it no longer exists or, while its parent has not gathered it, once its port refuses.
void End(pid_t pid, int port) {
    kill(pid, SIGTERM);
    if (waitpid(pid, nullptr, 0) == pid) return;
    for (auto waited = std::chrono::milliseconds(0); waited < LONGEST_STOP; waited += POLL) {
        if (kill(pid, 0) != 0 || (port > 0 && !Answers(port))) return;
        std::this_thread::sleep_for(POLL);
    }
    kill(pid, SIGKILL);
}

}  // namespace

GameServerProcess::GameServerProcess(const std::filesystem::path& folder, const Platform::BuildSettings& settings,
                                     const std::filesystem::path& userFolder) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "oravine-server";
    if (error || !std::filesystem::exists(program)) return;
    std::filesystem::create_directories(folder);
    Files::ReplaceAtomically(folder / "platform-key.pub", Platform::LocalSignIn::PublicKeyIn(userFolder));
    // A server that a later process of the run starts again outlives that process; it is handed to this one, which
    // ends it with the run.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // A port below the range that the system hands out for outgoing connections and for servers that ask for any
    // port, so that no other connection of the run takes it while a script has stopped the server and means to start
    // it again on it.
    std::random_device seed;
    std::mt19937 draw(seed());
    std::uniform_int_distribution<int> ports(FIRST_OWN_PORT, LAST_OWN_PORT);
    std::optional<Spawned> spawned;
    for (int attempt = 0; attempt < PORT_ATTEMPTS && !spawned; ++attempt) {
        const int port = ports(draw);
        if (!Answers(port)) spawned = Spawn(folder, settings, port);
    }
    if (!spawned) spawned = Spawn(folder, settings, 0);
    if (spawned) {
        _pid = spawned->pid;
        _port = spawned->port;
        _folder = folder;
    }
}

GameServerProcess::~GameServerProcess() {
    if (_pid <= 0) return;
    if (const std::optional<pid_t> serving = Serving(_folder); serving && *serving != _pid) End(*serving, 0);
    // The first one is still this process's child unless it was gathered when a script stopped it here.
    if (waitpid(_pid, nullptr, WNOHANG) == 0) End(_pid, 0);
}

int GameServerProcess::PortOf(const std::filesystem::path& folder) {
    const std::optional<std::string> text = Files::Read(folder / PORT_FILE);
    return text ? ParseInt(*text).value_or(0) : 0;
}

bool GameServerProcess::Stop(const std::filesystem::path& folder, int port) {
    const std::optional<pid_t> serving = Serving(folder);
    if (!serving || !Answers(port)) return false;
    End(*serving, port);
    std::filesystem::remove(folder / PID_FILE);
    return !Answers(port);
}

bool GameServerProcess::Start(const std::filesystem::path& folder, const Platform::BuildSettings& settings, int port) {
    if (Answers(port)) return false;
    return Spawn(folder, settings, port).has_value();
}

GameServers::GameServers(int postgresProcesses, const Platform::BuildSettings& settings,
                         const std::filesystem::path& userFolder) {
    std::string address;
    if (postgresProcesses > 0) {
        _cluster.emplace();
        address = _cluster->NewDatabase();
    }
    for (int process = 0; process < std::max(postgresProcesses, 1); ++process) {
        const std::filesystem::path& folder = _folders.emplace_back(std::make_unique<TemporaryFolder>())->Path();
        if (!address.empty()) Files::ReplaceAtomically(folder / GameServerProcess::ADDRESS_FILE, address);
        _processes.push_back(std::make_unique<GameServerProcess>(folder, settings, userFolder));
    }
}

int GameServers::PortFor(int device) const {
    return _processes[static_cast<std::size_t>(device - 1) % _processes.size()]->Port();
}

}  // namespace Playtest
