#include "playtest/game_server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/files.h"
#include "platform/signin/local_sign_in.h"

extern char** environ;

namespace Playtest {

GameServerProcess::GameServerProcess(const std::filesystem::path& folder, const std::string& serverKey,
                                     const std::filesystem::path& userFolder) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "oravine-server";
    if (error || !std::filesystem::exists(program)) return;
    std::filesystem::create_directories(folder);
    const std::filesystem::path publicKey = folder / "platform-key.pub";
    Files::ReplaceAtomically(publicKey, Platform::LocalSignIn::PublicKeyIn(userFolder));

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0) return;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string data = folder.string();
    const std::string key = publicKey.string();
    std::vector<const char*> arguments{program.c_str(), "serve",     "--data",       data.c_str(), "--idle", "0",
                                       "--public-key",  key.c_str(), "--test-clock", nullptr};
    const int spawned =
        posix_spawn(&_pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (spawned != 0) {
        _pid = -1;
        close(input[1]);
        close(output[0]);
        return;
    }
    const std::string line = serverKey + "\n";
    const bool written = write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(input[1]);
    std::string port;
    char character = 0;
    while (written && read(output[0], &character, 1) == 1 && character != '\n') port += character;
    close(output[0]);
    _port = port.empty() ? 0 : std::stoi(port);
}

GameServerProcess::~GameServerProcess() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

}  // namespace Playtest
