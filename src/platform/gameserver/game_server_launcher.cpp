/*
 * Makes sure that a game server accepts connections on this machine: it probes the port, and when
 * nothing accepts there it spawns the server program that lies beside the running executable, then
 * probes until that one does. The child takes its options as arguments, its key over a pipe on
 * standard input, and appends its output to a log. One mutex is held through probe, spawn and
 * wait.
 */
#include "platform/gameserver/game_server_launcher.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"

extern char** environ;

namespace Platform {

namespace {

constexpr auto ANSWER_WAIT = std::chrono::seconds(4);
constexpr auto POLL = std::chrono::milliseconds(100);

std::mutex launching;
// The last child spawned, or -1 before the first; read and set only with `launching` held.
pid_t launched = -1;

// A completed TCP connect counts as an answer; no request is sent. Apart from "localhost" the host
// must be a dotted IPv4 address, since `inet_pton` resolves no names.
bool Answers(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address.sin_addr) != 1) return false;
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    const bool answered = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return answered;
}

// True means spawned and handed its key, not yet listening: the caller has to poll for that.
bool Start(const BuildSettings::GameServer& server, const std::filesystem::path& folder, const std::string& bundleId) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "oravine-server";
    if (error || !std::filesystem::exists(program)) return false;
    const int log = open((folder / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int input[2];
    if (log < 0 || pipe2(input, O_CLOEXEC) != 0) {
        if (log >= 0) close(log);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made here stay open across the exec, while the originals close by O_CLOEXEC. Were
    // the pipe's write end to stay open in the child, its standard input would never end.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    const std::string port = std::to_string(server.port);
    const std::string data = folder.string();
    const std::string key = (folder / "platform-key.pub").string();
    std::vector<const char*> arguments{program.c_str(),     "serve",          "--data",     data.c_str(),   "--host",
                                       server.host.c_str(), "--port",         port.c_str(), "--public-key", key.c_str(),
                                       "--bundle-id",       bundleId.c_str(), nullptr};
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(log);
    if (spawned != 0) {
        close(input[1]);
        return false;
    }
    // Sent through the pipe, the key does not show among the process's arguments.
    const std::string line = server.key + "\n";
    const bool written = write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(input[1]);
    // Kept even when the write failed, so that the next launch can still reap this child.
    launched = child;
    return written;
}

}  // namespace

bool EnsureGameServer(const BuildSettings::GameServer& server, const std::filesystem::path& userFolder,
                      std::string_view platformPublicKey, const std::string& bundleId) {
    if (server.host != "127.0.0.1" && server.host != "localhost") return true;
    if (server.port <= 0) return false;
    const std::lock_guard lock(launching);
    // Probed under the lock: a thread that waited here finds the server that another has just
    // started.
    if (Answers(server.host, server.port)) return true;
    // One that ended for want of requests is gathered before another starts.
    if (launched > 0) waitpid(launched, nullptr, WNOHANG);

    const std::filesystem::path folder = userFolder / "oravine-server";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    try {
        Files::ReplaceAtomically(folder / "platform-key.pub", platformPublicKey);
    } catch (const std::exception& failure) {
        Log::Warning("The game server gets no platform key: {}", failure.what());
    }
    if (!Start(server, folder, bundleId)) {
        Log::Warning("The game server could not be started");
        return false;
    }
    // Up to 40 probes, 4000 ms by steps of 100; time spent connecting is not counted.
    for (auto waited = std::chrono::milliseconds(0); waited < ANSWER_WAIT; waited += POLL) {
        std::this_thread::sleep_for(POLL);
        if (Answers(server.host, server.port)) return true;
    }
    Log::Warning("The game server that was started does not answer");
    return false;
}

}  // namespace Platform
