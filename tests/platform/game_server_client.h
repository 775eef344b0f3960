#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "platform/runtime/http_client.h"

/// What the tests of the game server send it, as the game's own client does.
namespace GameServerClient {

using json = nlohmann::json;

constexpr const char* KEY = "test-server-key";

/// A time header is heeded only by a server that follows the test clock; none is sent for a negative time.
inline Platform::RuntimeResponse PostTo(int port, std::string_view route, const json& body, std::string token = "",
                                        bool withKey = false, std::int64_t time = -1) {
    Platform::HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                                  .bearerToken = std::move(token)};
    if (withKey) request.headers.push_back(std::string("X-Server-Key: ") + KEY);
    if (time >= 0) request.headers.push_back(fmt::format("X-Test-Time: {}", time));
    return Platform::HttpPostJson(request, body.dump());
}

inline json SignInTo(int port, const std::string& id, std::int64_t time = -1) {
    const Platform::RuntimeResponse answer =
        PostTo(port, "auth/custom", {{"id", id}, {"create", true}}, "", true, time);
    EXPECT_EQ(answer.status, 200) << answer.body;
    return json::parse(answer.body, nullptr, false);
}

inline json Saved(std::string_view key, int number) {
    return {{"collection", "saves"}, {"key", key}, {"value", json{{"n", number}}.dump()}};
}

/// The `oravine-server` program beside the tests, serving with the test key on a free port until it is killed or this
/// object ends it.
class ServerProcess {
public:
    /// `storage` is "--data DIR" or "--database ADDRESS"; the port is 0 when it did not start.
    explicit ServerProcess(const std::vector<std::string>& storage) {
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "oravine-server";
        std::vector<std::string> arguments{program.string(), "serve", "--idle", "0"};
        arguments.insert(arguments.end(), storage.begin(), storage.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return;
        // Only calls that are safe in the child of a process with threads run between the fork and the exec. The
        // server dies with the test, even one that crashes, so that no server holds the test's output open after it.
        const pid_t parent = getpid();
        _pid = fork();
        if (_pid == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(126);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        const int spawned = _pid > 0 ? 0 : -1;
        close(input[0]);
        close(output[1]);
        const std::string line = std::string(KEY) + "\n";
        if (spawned == 0 && write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
            std::string answer;
            char character = 0;
            while (read(output[0], &character, 1) == 1 && character != '\n') answer += character;
            _port = ParseInt(answer).value_or(0);
        }
        if (spawned != 0) _pid = -1;
        close(input[1]);
        close(output[0]);
    }
    ~ServerProcess() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }

    /// Ends it at once, as a crash or a power cut would; true when it died of it.
    bool KillAtOnce() {
        kill(_pid, SIGKILL);
        int status = 0;
        const bool died = waitpid(_pid, &status, 0) == _pid && WIFSIGNALED(status);
        _pid = -1;
        return died;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace GameServerClient
